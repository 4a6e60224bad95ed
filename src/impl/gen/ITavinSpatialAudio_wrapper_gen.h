#pragma once

#include "kalo_binding.h"
#include "tavin/spatial_audio.h"

namespace tavin::kalo::rtc {

class tavin_rtc_ILocalSpatialAudioEngineWrapperGen : public SdkWrapper<ILocalSpatialAudioEngine> {
 protected:
  tavin_rtc_ILocalSpatialAudioEngineWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
