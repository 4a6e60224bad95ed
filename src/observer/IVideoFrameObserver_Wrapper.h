#pragma once

#include <atomic>

#include "impl/gen/TavinMediaBase_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IVideoFrameObserverWrapper final : public tavin_media_IVideoFrameObserverWrapperGen {
 public:
  bool onCaptureVideoFrame(VideoSourceType sourceType, RawVideoFrame& videoFrame) override {
    return AskToKeep("VideoFrameObserver_onCaptureVideoFrame_1673590",
                     KALO_ARGS(sourceType, videoFrame), FramePlanes(videoFrame));
  }
  bool onPreEncodeVideoFrame(VideoSourceType sourceType, RawVideoFrame& videoFrame) override {
    return AskToKeep("VideoFrameObserver_onPreEncodeVideoFrame_1673590",
                     KALO_ARGS(sourceType, videoFrame), FramePlanes(videoFrame));
  }
  bool onMediaPlayerVideoFrame(RawVideoFrame& videoFrame, int mediaPlayerId) override {
    return AskToKeep("VideoFrameObserver_onMediaPlayerVideoFrame_e648e2c",
                     KALO_ARGS(videoFrame, mediaPlayerId), FramePlanes(videoFrame));
  }
  bool onRenderVideoFrame(const char* channelId, uid_t remoteUid,
                          RawVideoFrame& videoFrame) override {
    return AskToKeep("VideoFrameObserver_onRenderVideoFrame_43dcf82",
                     KALO_ARGS(channelId, remoteUid, videoFrame), FramePlanes(videoFrame));
  }
  bool onTranscodedVideoFrame(RawVideoFrame& videoFrame) override {
    return AskToKeep("VideoFrameObserver_onTranscodedVideoFrame_27754d8", KALO_ARGS(videoFrame),
                     FramePlanes(videoFrame));
  }

  int getFrameProcessMode() override { return 1; }
  PixelFormat getVideoFormatPreference() override { return formatPreference; }
  bool getMirrorFlag() override { return false; }
  uint32_t getObservedPositionMask() override { return position; }

  // The host sets these while the SDK's threads ask for them.
  std::atomic<PixelFormat> formatPreference = PixelFormat::kThreePlanes;
  std::atomic<int> position = 7;
};

}  // namespace tavin::kalo::rtc
