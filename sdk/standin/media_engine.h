#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "object.h"
#include "tavin/media_engine.h"
#include "worker.h"

namespace tavin::standin {

// Labelled "media". The attached renderers, which have the same type as the video-frame observer,
// are fired through the label "renderers".
class MediaEngine final : public Queried<media::IMediaEngine> {
 public:
  MediaEngine() : Queried("media") {}

  // While lively, colour bars go to the video-frame observer and the renderers: as the camera's
  // picture during a preview, and with video enabled in a channel, as the camera's and as that of
  // the channel's remote user.
  void Preview(bool on);
  void EnableVideo(bool on);
  // An empty channel is one that was left.
  void EnterChannel(std::string channel, uid_t remote_user);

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

  using Observer = media::IVideoFrameObserver;
  // One picture, delivered from a thread of its own.
  struct Stream {
    ~Stream() { ++run; }

    bool shown = false;
    // A stream runs for as long as this keeps the value that its start gave it.
    std::atomic<int> run = 0;
    Worker worker;
  };

  // Starts or stops `stream`, which hands each frame to `deliver` with each receiver.
  void Show(Stream& stream, bool on, std::function<void(Observer&, RawVideoFrame&)> deliver);
  void Update();

  Renderers renderers_{"renderers"};
  std::mutex mutex_;
  bool preview_ = false;
  bool video_ = false;
  std::string channel_;
  uid_t remote_user_ = 0;
  Stream camera_;
  Stream remote_;
};

}  // namespace tavin::standin
