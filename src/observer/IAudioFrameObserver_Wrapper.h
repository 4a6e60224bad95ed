#pragma once

#include <atomic>
#include <mutex>

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class IAudioFrameObserverWrapper final : public media::IAudioFrameObserver,
                                         public KaloObserverBase {
 public:
  bool onRecordAudioFrame(const char* channelId, RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onRecordAudioFrame_4c8de15",
                     KALO_ARGS(channelId, audioFrame), Samples(audioFrame));
  }
  bool onPlaybackAudioFrame(const char* channelId, RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onPlaybackAudioFrame_4c8de15",
                     KALO_ARGS(channelId, audioFrame), Samples(audioFrame));
  }
  bool onMixedAudioFrame(const char* channelId, RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onMixedAudioFrame_4c8de15",
                     KALO_ARGS(channelId, audioFrame), Samples(audioFrame));
  }
  bool onEarMonitoringAudioFrame(RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onEarMonitoringAudioFrame_5405a47", KALO_ARGS(audioFrame),
                     Samples(audioFrame));
  }
  bool onPlaybackAudioFrameBeforeMixing(const char* channelId, const char* userId,
                                        RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onPlaybackAudioFrameBeforeMixing_9215cc7",
                     KALO_ARGS(channelId, userId, audioFrame), Samples(audioFrame));
  }
  bool onPlaybackAudioFrameBeforeMixing(const char* channelId, uid_t uid,
                                        RawAudioFrame& audioFrame) override {
    return AskToKeep("AudioFrameObserver_onPlaybackAudioFrameBeforeMixing_85ec0fc",
                     KALO_ARGS(channelId, uid, audioFrame), Samples(audioFrame));
  }

  int GetFramePositionMask() override { return position_mask_; }
  AudioCallbackFormat* GetPlaybackFrameParameters(AudioCallbackFormat* result) override {
    return ReturnThrough(result, Load(playback_));
  }
  AudioCallbackFormat* GetRecordingFrameParameters(AudioCallbackFormat* result) override {
    return ReturnThrough(result, Load(recording_));
  }
  AudioCallbackFormat* GetMixedFrameParameters(AudioCallbackFormat* result) override {
    return ReturnThrough(result, Load(mixed_));
  }
  AudioCallbackFormat* GetEarMonitoringFrameParameters(AudioCallbackFormat* result) override {
    return ReturnThrough(result, Load(ear_monitoring_));
  }

  void SetFramePositionMask(int mask) { position_mask_ = mask; }
  void SetPlaybackFrameParameters(const AudioCallbackFormat& format) { Store(playback_, format); }
  void SetRecordingFrameParameters(const AudioCallbackFormat& format) { Store(recording_, format); }
  void SetMixedFrameParameters(const AudioCallbackFormat& format) { Store(mixed_, format); }
  void SetEarMonitoringFrameParameters(const AudioCallbackFormat& format) {
    Store(ear_monitoring_, format);
  }

 private:
  static constexpr AudioCallbackFormat kDefaultFormat{
      .sample_rate = 16000, .channels = 2, .samples_per_call = 1024};

  // Multiplied as unsigned, so that a product beyond 32 bits wraps instead of being undefined.
  static RawBuffer Samples(const RawAudioFrame& frame) {
    const auto sample_size = static_cast<std::uint32_t>(frame.bytesPerSample);
    return {frame.buffer,
            frame.buffer ? sample_size * frame.samplesPerChannel * frame.channels : 0};
  }

  AudioCallbackFormat Load(const AudioCallbackFormat& stored) {
    const std::lock_guard lock(formats_mutex_);
    return stored;
  }
  void Store(AudioCallbackFormat& stored, const AudioCallbackFormat& format) {
    const std::lock_guard lock(formats_mutex_);
    stored = format;
  }

  std::atomic<int> position_mask_ = 31;
  std::mutex formats_mutex_;
  AudioCallbackFormat playback_ = kDefaultFormat;
  AudioCallbackFormat recording_ = kDefaultFormat;
  AudioCallbackFormat mixed_ = kDefaultFormat;
  AudioCallbackFormat ear_monitoring_ = kDefaultFormat;
};

}  // namespace tavin::kalo::rtc
