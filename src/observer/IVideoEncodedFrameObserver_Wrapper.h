#pragma once

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class IVideoEncodedFrameObserver_Wrapper final : public media::IVideoEncodedFrameObserver,
                                                 public KaloObserverBase {
 public:
  bool onEncodedVideoFrameReceived(uid_t uid, const uint8_t* imageBuffer, uint32_t length,
                                   const EncodedVideoFrameMeta& videoEncodedFrameInfo) override {
    return AskToKeep("VideoEncodedFrameObserver_onEncodedVideoFrameReceived_6922697",
                     KALO_ARGS(uid, imageBuffer, length, videoEncodedFrameInfo),
                     RawBuffer(imageBuffer, length));
  }
};

}  // namespace tavin::kalo::rtc
