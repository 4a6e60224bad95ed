/* What the hosts that Microsoft's tools build share. They have no C runtime: the few system
 * functions that they call come from import libraries of their own. */
#ifndef KALO_TESTS_MICROSOFT_HOST_H_
#define KALO_TESTS_MICROSOFT_HOST_H_

#include <stddef.h>

#include "kalo/kalo.h"

#ifdef __cplusplus
extern "C" {
#endif

void __stdcall ExitProcess(unsigned code);
void* __stdcall GetStdHandle(unsigned long which);
int __stdcall WriteFile(void* file, const void* bytes, unsigned long size, unsigned long* written,
                        void* overlapped);
void __stdcall Sleep(unsigned long milliseconds);
size_t strlen(const char* text);
int strcmp(const char* a, const char* b);

/* Ends the process with 1 unless `holds`, and says what went wrong. */
static inline void Check(int holds, const char* what) {
  static const char kFailed[] = "failed: ";
  unsigned long written;
  if (holds) return;
  void* const error = GetStdHandle((unsigned long)-12); /* standard error */
  WriteFile(error, kFailed, sizeof kFailed - 1, &written, NULL);
  WriteFile(error, what, (unsigned long)strlen(what), &written, NULL);
  WriteFile(error, "\n", 1, &written, NULL);
  ExitProcess(1);
}

/* For flags that an SDK thread sets and the host's thread waits for. */
static inline void Raise(int* flag) { __atomic_store_n(flag, 1, __ATOMIC_RELEASE); }
static inline int Raised(int* flag) { return __atomic_load_n(flag, __ATOMIC_ACQUIRE); }

/* Waits up to ten seconds for `flag`. */
static inline void Await(int* flag, const char* what) {
  for (int steps = 0; !Raised(flag); ++steps) {
    Check(steps < 1000, what);
    Sleep(10);
  }
}

/* Makes a call that must give `code`, and returns its output, which is in the engine's buffer. */
static inline const char* Call(KaloEngineHandle engine, const char* name, const char* params,
                               void* buffer, int code) {
  uint32_t length = 0;
  ApiCallRecord record = {name,    params,  (uint32_t)strlen(params), NULL,
                          &buffer, &length, buffer ? 1u : 0u};
  Check(CallKaloApi(engine, &record) == code, name);
  Check(record.result && length == strlen(record.result), "the output's length");
  return record.result;
}

#ifdef __cplusplus
}
#endif

#endif /* KALO_TESTS_MICROSOFT_HOST_H_ */
