// The parts of the program that writes the reference of names.
#pragma once

#include <map>
#include <string>

#include "kalo_observer.h"

namespace tavin::kalo::rtc {

// Hands `listener` every event that the observers emit.
void FireEveryEvent(KaloEventHandler& listener);

}  // namespace tavin::kalo::rtc

namespace tavin::kalo::reference {

// Fails, naming each, for a credential that the params of a row or the data of an event can carry
// and that its log line would show, for a row that gives one back, and for an entry of the tables
// of credentials and raw buffers that names no row. `structures` holds each field list's keys.
int CheckCredentials(const std::map<std::string, Row>& rows,
                     const std::map<std::string, Keys>& events,
                     const std::map<std::string, Keys>& structures);

}  // namespace tavin::kalo::reference
