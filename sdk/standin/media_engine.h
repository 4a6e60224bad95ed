#pragma once

#include <atomic>

#include "object.h"
#include "tavin/media_engine.h"
#include "worker.h"

namespace tavin::standin {

// Labelled "media". The attached renderers, which have the same type as the video-frame observer,
// are fired through the label "renderers".
class MediaEngine final : public Queried<media::IMediaEngine> {
 public:
  MediaEngine() : Queried("media") {}
  ~MediaEngine() override { StopPreview(); }

  // While lively, delivers colour bars as the camera's picture to the renderers.
  void StartPreview();
  void StopPreview() { ++preview_; }

  int registerAudioFrameObserver(media::IAudioFrameObserver* observer) override {
    return Replace(NOTE(observer != nullptr), observer);
  }
  int registerVideoFrameObserver(media::IVideoFrameObserver* observer) override {
    return Replace(NOTE(observer != nullptr), observer);
  }
  int registerVideoEncodedFrameObserver(media::IVideoEncodedFrameObserver* observer) override {
    return Replace(NOTE(observer != nullptr), observer);
  }
  int registerFaceInfoObserver(media::IFaceInfoObserver* observer) override {
    return Replace(NOTE(observer != nullptr), observer);
  }

  int pushAudioFrame(const RawAudioFrame& frame, uint32_t trackId) override {
    return NOTE(frame, trackId);
  }
  // With notes on, byte n of the samples becomes n % 251. A scripted out changes the frame.
  int pullAudioFrame(RawAudioFrame& frame) override;
  int setExternalVideoSource(bool enabled, bool useTexture, ExternalVideoKind sourceType,
                             SenderTuning encodedVideoOption) override {
    return NOTE(enabled, useTexture, sourceType, encodedVideoOption);
  }
  int setExternalAudioSource(bool enabled, int sampleRate, int channels, bool localPlayback,
                             bool publish) override {
    return NOTE(enabled, sampleRate, channels, localPlayback, publish);
  }
  uint32_t createCustomAudioTrack(AudioTrackKind trackType,
                                  const CustomAudioTrackSettings& config) override {
    return NOTE(trackType, config);
  }
  int destroyCustomAudioTrack(uint32_t trackId) override { return NOTE(trackId); }
  int setExternalAudioSink(bool enabled, int sampleRate, int channels) override {
    return NOTE(enabled, sampleRate, channels);
  }
  int enableCustomAudioLocalPlayback(uint32_t trackId, bool enabled) override {
    return NOTE(trackId, enabled);
  }
  int pushVideoFrame(const PushedVideoFrame& frame, uint32_t videoTrackId) override {
    return NOTE(frame, videoTrackId);
  }
  int pushEncodedVideoImage(const uint8_t* imageBuffer, int length,
                            const EncodedVideoFrameMeta& videoEncodedFrameInfo,
                            uint32_t videoTrackId) override {
    return NOTE(Bytes(imageBuffer, length), videoEncodedFrameInfo, videoTrackId);
  }

  int addVideoFrameRenderer(media::IVideoFrameObserver* renderer) override {
    return renderers_.Add(NOTE(), renderer);
  }
  int removeVideoFrameRenderer(media::IVideoFrameObserver* renderer) override {
    return renderers_.Drop(NOTE(), renderer);
  }

 private:
  struct Renderers : Object {
    using Object::Add;
    using Object::Drop;
    using Object::Object;
  };

  Renderers renderers_{"renderers"};
  // A preview runs for as long as this keeps the value that its start gave it.
  std::atomic<int> preview_ = 0;
  Worker camera_;
};

}  // namespace tavin::standin
