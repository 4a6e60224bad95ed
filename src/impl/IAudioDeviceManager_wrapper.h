#pragma once

#include "impl/gen/IAudioDeviceManager_wrapper_gen.h"
#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {

// The "AudioDeviceManager" module: the machine's speakers and microphones.
class IAudioDeviceManagerWrapper final : public tavin_rtc_IAudioDeviceManagerWrapperGen {
 public:
  explicit IAudioDeviceManagerWrapper(IRtcEngine* engine) : manager_(engine) {
    RegisterCustomApis();
  }

  IAudioDeviceManager* GetSdkObject(int* result_code, int* return_code) override {
    return manager_.Get(result_code, return_code);
  }

 private:
  void RegisterCustomApis();

  QueriedObject<IAudioDeviceManager, InterfaceId::kAudioDeviceManager> manager_;
};

}  // namespace tavin::kalo::rtc
