// The parts of the program that writes the reference of names.
#pragma once

#include "kalo_observer.h"

namespace tavin::kalo::rtc {

// Hands `listener` every event that the observers emit.
void FireEveryEvent(KaloEventHandler& listener);

}  // namespace tavin::kalo::rtc
