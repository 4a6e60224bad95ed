#pragma once

#include <cstdint>
#include <string>

#include "object.h"
#include "tavin/music_content_center.h"
#include "worker.h"

namespace tavin::standin {

// A media player or a music player. Its number is its id.
class Player final : public Counted<rtc::IMusicPlayer> {
  using SourceObserver = rtc::IMediaPlayerSourceObserver;
  using Provider = media::base::IMediaPlayerCustomDataProvider;

 public:
  explicit Player(int id) : Counted("player" + std::to_string(id)), id_(id) {}

  void Retire() {
    worker_.Stop();
    DropObservers();
  }

  int getMediaPlayerId() override {
    const Reply reply = NOTE();
    return reply.scripted() ? static_cast<int>(reply) : id_;
  }

  int open(const char* url, int64_t startPos) override {
    return Open(NOTE(url, startPos), nullptr);
  }
  int open(int64_t songCode, int64_t startPos) override {
    return Open(NOTE(songCode, startPos), nullptr);
  }
  int openWithCustomSource(int64_t startPos, Provider* provider) override {
    return Open(NOTE(startPos), provider);
  }
  int openWithMediaSource(const PlayerOpenSource& source) override {
    return Open(NOTE(source), source.provider);
  }
  int play() override {
    const Reply reply = NOTE();
    if (!reply.accepted()) return reply;
    worker_.Post([this] {
      Report(kPlaying);
      Pull();
    });
    return reply;
  }
  int stop() override { return Drop<Provider>(NOTE(), nullptr); }

  int pause() override { return NOTE(); }
  int resume() override { return NOTE(); }
  int seek(int64_t newPos) override { return NOTE(newPos); }
  int setAudioPitch(int pitch) override { return NOTE(pitch); }
  int getDuration(int64_t* duration) override { return NOTE().Fill(*duration); }
  int getPlayPosition(int64_t* pos) override { return NOTE().Fill(*pos); }
  int getStreamCount(int64_t* count) override { return NOTE().Fill(*count); }
  int getStreamInfo(int64_t index, PlayerTrackInfo* info) override {
    return NOTE(index).Fill(*info);
  }
  int setLoopCount(int loopCount) override { return NOTE(loopCount); }
  int setPlaybackSpeed(int speed) override { return NOTE(speed); }
  int selectAudioTrack(int index) override { return NOTE(index); }
  int selectMultiAudioTrack(int playoutTrackIndex, int publishTrackIndex) override {
    return NOTE(playoutTrackIndex, publishTrackIndex);
  }
  int setPlayerOption_2(const char* key, int value) override { return NOTE(key, value); }
  int setPlayerOption_1(const char* key, const char* value) override { return NOTE(key, value); }
  int takeScreenshot(const char* filename) override { return NOTE(filename); }
  int selectInternalSubtitle(int index) override { return NOTE(index); }
  int setExternalSubtitle(const char* url) override { return NOTE(url); }
  PlayerState getState() override { return NOTE(); }
  int mute(bool muted) override { return NOTE(muted); }
  int getMute(bool* muted) override { return NOTE().Fill(*muted); }
  int adjustPlayoutVolume(int volume) override { return NOTE(volume); }
  int getPlayoutVolume(int* volume) override { return NOTE().Fill(*volume); }
  int adjustPublishSignalVolume(int volume) override { return NOTE(volume); }
  int getPublishSignalVolume(int* volume) override { return NOTE().Fill(*volume); }
  int setView(void* view) override { return NOTE(view); }
  int setRenderMode(RenderMode renderMode) override { return NOTE(renderMode); }
  int registerPlayerSourceObserver(SourceObserver* observer) override {
    return Add(NOTE(), observer);
  }
  int unregisterPlayerSourceObserver(SourceObserver* observer) override {
    return Drop(NOTE(), observer);
  }
  int registerAudioFrameObserver_2(media::IAudioPcmFrameSink* observer) override {
    return Add(NOTE(), observer);
  }
  int registerAudioFrameObserver_1(media::IAudioPcmFrameSink* observer,
                                   RawAudioMode mode) override {
    return Add(NOTE(mode), observer);
  }
  int unregisterAudioFrameObserver(media::IAudioPcmFrameSink* observer) override {
    return Drop(NOTE(), observer);
  }
  int registerVideoFrameObserver(media::base::IVideoFrameObserver* observer) override {
    return Add(NOTE(), observer);
  }
  int unregisterVideoFrameObserver(media::base::IVideoFrameObserver* observer) override {
    return Drop(NOTE(), observer);
  }
  int registerMediaPlayerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer,
                                               int intervalInMS) override {
    return Add(NOTE(intervalInMS), observer);
  }
  int unregisterMediaPlayerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) override {
    return Drop(NOTE(), observer);
  }
  int setAudioDualMonoMode(DualMonoMode mode) override { return NOTE(mode); }
  const char* getPlayerSdkVersion() override { return NOTE(); }
  const char* getPlaySrc() override { return NOTE(); }
  int openWithTavinCDNSrc(const char* src, int64_t startPos) override {
    return NOTE(src, startPos);
  }
  int getTavinCDNLineCount() override { return NOTE(); }
  int switchTavinCDNLineByIndex(int index) override { return NOTE(index); }
  int getCurrentTavinCDNIndex() override { return NOTE(); }
  int enableAutoSwitchTavinCDN(bool enable) override { return NOTE(enable); }
  int renewTavinCDNSrcToken(const char* token, int64_t ts) override { return NOTE(token, ts); }
  int switchTavinCDNSrc(const char* src, bool syncPts) override { return NOTE(src, syncPts); }
  int switchSrc(const char* src, bool syncPts) override { return NOTE(src, syncPts); }
  int preloadSrc(const char* src, int64_t startPos) override { return NOTE(src, startPos); }
  int playPreloadedSrc(const char* src) override { return NOTE(src); }
  int unloadSrc(const char* src) override { return NOTE(src); }
  int setSpatialAudioParams(const SpeakerSpatialParams& params) override { return NOTE(params); }
  int setSoundPositionParams(float pan, float gain) override { return NOTE(pan, gain); }
  int setPlayMode(MusicPlayMode mode) override { return NOTE(mode); }

 private:
  enum State { kOpening = 1, kOpened = 2, kPlaying = 3, kCompleted = 5 };

  int Open(const Reply& reply, Provider* provider) {
    if (Replace(reply, provider) != 0) return reply;
    worker_.Post([this] {
      Report(kOpening);
      Report(kOpened);
    });
    return reply;
  }

  // One read for each task, so that an endless source does not hold up Retire. Any other source
  // than a provider's is empty.
  void Pull() {
    std::uint8_t buffer[4096];
    int count = 0;
    Notify<Provider>(
        [&](Provider& provider) { count = provider.onReadData(buffer, sizeof buffer); });
    if (count > 0) return worker_.Post([this] { Pull(); });
    Report(kCompleted);
    Notify<SourceObserver>([](SourceObserver& observer) { observer.onCompleted(); });
  }

  void Report(State state) {
    Notify<SourceObserver>(
        [state](SourceObserver& observer) { observer.onPlayerSourceStateChanged(state, 0); });
  }

  const int id_;
  Worker worker_;
};

}  // namespace tavin::standin
