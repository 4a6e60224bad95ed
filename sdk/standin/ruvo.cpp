// Called only while a library is loaded, which the loader serializes.
#include <cstdarg>
#include <cstdio>

#include "ruvo_standin.h"

namespace {

int error_number = 0;
char last_call[256];

}  // namespace

int ruvo_so_register(const char* name, const void* address_in_module, int build) {
  std::snprintf(last_call, sizeof last_call, "register %s %d", name, build);
  return error_number == 0 && address_in_module ? 0 : -1;
}

int* ruvo_errno_ptr() { return &error_number; }

void ruvo_log(int level, const char* format, ...) {
  const int prefix = std::snprintf(last_call, sizeof last_call, "log %d ", level);
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(last_call + prefix, sizeof last_call - prefix, format, values);
  va_end(values);
}

void ruvo_standin_refuse(int error) { error_number = error; }

const char* ruvo_standin_last_call() { return last_call; }
