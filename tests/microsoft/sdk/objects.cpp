// The instances of the SDK's classes. The interfaces have far more methods than the tests reach,
// so the classes stay abstract, and C++ would make no object of them. Each object is therefore
// laid out by hand: its virtual table, which Microsoft's compiler emitted with the class's
// constructor, with _purecall in each slot that the class leaves out.
#include "objects.h"

#include "microsoft_sdk.h"

// This code runs without the C runtime, which would define these.
extern "C" {
int _fltused = 0;
void (*report_missing)(void) = nullptr;

int _purecall(void) {
  if (report_missing) report_missing();
  for (;;) {
  }
}
}

namespace microsoft_sdk {

Engine::Engine() {}
MediaEngine::MediaEngine() {}
Player::Player() {}
MusicPlayer::MusicPlayer() {}
Recorder::Recorder() {}
Transcoder::Transcoder() {}
MusicContentCenter::MusicContentCenter() {}
AudioDeviceManager::AudioDeviceManager() {}
SourceList::SourceList() {}
String::String() {}
Charts::Charts() {}

namespace {

struct Instance {
  const void* table;
};

}  // namespace
}  // namespace microsoft_sdk

#define MICROSOFT_SDK_OBJECT(Class)                                                       \
  extern "C" const void* const Class##Table __asm__("??_7" #Class "@microsoft_sdk@@6B@"); \
  namespace microsoft_sdk {                                                               \
  Instance the_##Class{&Class##Table};                                                    \
  Class* The##Class() { return reinterpret_cast<Class*>(&the_##Class); }                  \
  }

MICROSOFT_SDK_OBJECT(Engine)
MICROSOFT_SDK_OBJECT(MediaEngine)
MICROSOFT_SDK_OBJECT(Player)
MICROSOFT_SDK_OBJECT(MusicPlayer)
MICROSOFT_SDK_OBJECT(Recorder)
MICROSOFT_SDK_OBJECT(Transcoder)
MICROSOFT_SDK_OBJECT(MusicContentCenter)
MICROSOFT_SDK_OBJECT(AudioDeviceManager)
MICROSOFT_SDK_OBJECT(SourceList)
MICROSOFT_SDK_OBJECT(String)
MICROSOFT_SDK_OBJECT(Charts)

void* MicrosoftSdkEngine(void) {
  return static_cast<tavin::rtc::IRtcEngineEx*>(microsoft_sdk::TheEngine());
}

void MicrosoftSdkOnMissingMethod(void (*report)(void)) { report_missing = report; }
