/*
 * Base class that registers the media engine handlers on construction; the using declaration
 * brings IMediaEngine in from media.
 */
#pragma once

#include "kalo_binding.h"
#include "tavin/media_engine.h"

namespace tavin::kalo::rtc {

using media::IMediaEngine;

class tavin_media_IMediaEngineWrapperGen : public SdkWrapper<IMediaEngine> {
 protected:
  tavin_media_IMediaEngineWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
