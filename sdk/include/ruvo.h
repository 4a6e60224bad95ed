// The support library, with which each module of the SDK's family announces itself.
#pragma once

#if !defined(_WIN32)
#define RUVO_API __attribute__((visibility("default")))
#elif defined(RUVO_BUILDING_LIBRARY)
#define RUVO_API __declspec(dllexport)
#else
#define RUVO_API __declspec(dllimport)
#endif

extern "C" {

// Negative on failure, with the reason behind ruvo_errno_ptr().
RUVO_API int ruvo_so_register(const char* name, const void* address_in_module, int build);
RUVO_API int* ruvo_errno_ptr();
RUVO_API void ruvo_log(int level, const char* format, ...);
}
