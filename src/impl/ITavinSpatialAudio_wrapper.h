/*
 * Serves the spatial-audio calls with an SDK object queried from a borrowed engine.
 */
#pragma once

#include "impl/gen/ITavinSpatialAudio_wrapper_gen.h"
#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {

// The "LocalSpatialAudioEngine" module: where voices are and how far they carry.
class ILocalSpatialAudioEngineWrapper final : public tavin_rtc_ILocalSpatialAudioEngineWrapperGen {
 public:
  explicit ILocalSpatialAudioEngineWrapper(IRtcEngine* engine)
      : rtc_engine_(engine), spatial_engine_(engine) {
    RegisterCustomApis();
  }

  ILocalSpatialAudioEngine* GetSdkObject(int* result_code, int* return_code) override {
    return spatial_engine_.Get(result_code, return_code);
  }

 private:
  void RegisterCustomApis();

  // Kept beside the queried object because the initialize call passes it to the SDK.
  // RegisterCustomApis reads it, so it must be set before the constructor's body.
  IRtcEngine* const rtc_engine_;
  QueriedObject<ILocalSpatialAudioEngine, InterfaceId::kLocalSpatialAudioEngine> spatial_engine_;
};

}  // namespace tavin::kalo::rtc
