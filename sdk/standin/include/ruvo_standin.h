// The controls of the stand-in support library.
#pragma once

#include "ruvo.h"

extern "C" {

// Makes registrations fail with this error number, or succeed again with 0.
RUVO_API void ruvo_standin_refuse(int error);

// The latest registration or log line, as text.
RUVO_API const char* ruvo_standin_last_call();
}
