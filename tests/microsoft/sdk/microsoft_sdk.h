// An SDK that Microsoft's compiler built, as the test program sees it: C functions only, since
// the program is built by GCC. The SDK side is compiled for Microsoft's ABI with no library.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The engine to hand to CreateKaloApiEngine. It lives as long as the program.
void* MicrosoftSdkEngine(void);

// The calls that reached the SDK since the last time, one a line, each as
// `joinChannel_1("token","lobby",7,{...})`. Valid until the next call.
const char* MicrosoftSdkTakeNotes(void);

// Makes one call into an observer that the library registered, as the SDK would, and notes what
// it answered. A name that the SDK does not know, or an observer that is not registered, notes
// "no <name>".
void MicrosoftSdkFire(const char* callback);

// Called when the library reaches a method that this SDK does not implement. It must not return.
void MicrosoftSdkOnMissingMethod(void (*report)(void));

#ifdef __cplusplus
}
#endif
