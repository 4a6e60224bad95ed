/*
 * Serves the camera calls with a device manager that is queried from the given engine;
 * GetSdkObject passes on the two codes through which the holder can report why there is none.
 */
#pragma once

#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"
#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {

// The "VideoDeviceManager" module: the machine's cameras.
class IVideoDeviceManagerWrapper final : public tavin_rtc_IVideoDeviceManagerWrapperGen {
 public:
  explicit IVideoDeviceManagerWrapper(IRtcEngine* engine) : manager_(engine) {
    RegisterCustomApis();
  }

  IVideoDeviceManager* GetSdkObject(int* result_code, int* return_code) override {
    return manager_.Get(result_code, return_code);
  }

 private:
  void RegisterCustomApis();

  QueriedObject<IVideoDeviceManager, InterfaceId::kVideoDeviceManager> manager_;
};

}  // namespace tavin::kalo::rtc
