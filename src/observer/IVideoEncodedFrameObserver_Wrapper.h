#pragma once

#include "impl/gen/TavinMediaBase_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IVideoEncodedFrameObserver_Wrapper final
    : public tavin_media_IVideoEncodedFrameObserverWrapperGen {
 public:
  bool onEncodedVideoFrameReceived(uid_t uid, const uint8_t* imageBuffer, uint32_t length,
                                   const EncodedVideoFrameMeta& videoEncodedFrameInfo) override {
    return AskToKeep("VideoEncodedFrameObserver_onEncodedVideoFrameReceived_6922697",
                     KALO_ARGS(uid, imageBuffer, length, videoEncodedFrameInfo),
                     RawBuffer(imageBuffer, length));
  }
};

}  // namespace tavin::kalo::rtc
