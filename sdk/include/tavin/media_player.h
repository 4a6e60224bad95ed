// Media players, their events and the cache that they share.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"
#include "tavin/media_observers.h"
#include "tavin/types.h"

// The default bodies ignore their arguments, whose names document them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavin {

enum class DualMonoMode : int32_t {};
enum class PlayerState : int32_t {};

namespace rtc {

// Called on the SDK's threads. Texts may be null; they and the bytes are valid only during the
// call.
class IMediaPlayerSourceObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }                   // slot 0
  virtual void onPlayerSourceStateChanged(int state, int reason) = 0;           // slot 1
  virtual void onPositionChanged(int64_t positionMs, int64_t timestampMs) = 0;  // slot 2
  virtual void onPlayerEvent(int eventCode, int64_t elapsedTime,
                             const char* message) = 0;             // slot 3
  virtual void onMetaData(const void* data, int length) = 0;       // slot 4
  virtual void onPlayBufferUpdated(int64_t playCachedBuffer) = 0;  // slot 5
  virtual void onPreloadEvent(const char* src, int event) = 0;     // slot 6
  virtual void onCompleted() = 0;                                  // slot 7
  virtual void onTavinCDNTokenWillExpire() = 0;                    // slot 8
  virtual void onPlayerSrcInfoChanged(const SourceBitrateEntry& from,
                                      const SourceBitrateEntry& to) = 0;  // slot 9
  virtual void onPlayerInfoUpdated(const PlayerStateUpdate& info) = 0;    // slot 10
  virtual void onPlayerCacheStats(const PlayerCacheCounters& stats) {}    // slot 11
  virtual void onPlayerPlaybackStats(const PlaybackRates& stats) {}       // slot 12
  virtual void onAudioVolumeIndication(int volume) = 0;                   // slot 13

 protected:
  ~IMediaPlayerSourceObserver() = default;
};

// Made and destroyed by the engine.
class IMediaPlayer : public IRefCounted {
 public:
  virtual void reserved4() {}

  // Stable for the player's life.
  virtual int getMediaPlayerId() = 0;  // slot 5

  // Playback.
  virtual int open(const char* url, int64_t startPos) = 0;  // slot 6
  virtual int openWithCustomSource(
      int64_t startPos, media::base::IMediaPlayerCustomDataProvider* provider) = 0;  // slot 7
  virtual int openWithMediaSource(const PlayerOpenSource& source) = 0;               // slot 8
  virtual int play() = 0;                                                            // slot 9
  virtual int pause() = 0;                                                           // slot 10
  virtual int stop() = 0;                                                            // slot 11
  virtual int resume() = 0;                                                          // slot 12
  virtual int seek(int64_t newPos) = 0;                                              // slot 13
  virtual int setAudioPitch(int pitch) = 0;                                          // slot 14
  virtual int getDuration(int64_t* duration) = 0;                                    // slot 15
  virtual int getPlayPosition(int64_t* pos) = 0;                                     // slot 16
  virtual int getStreamCount(int64_t* count) = 0;                                    // slot 17
  virtual int getStreamInfo(int64_t index, PlayerTrackInfo* info) = 0;               // slot 18
  virtual int setLoopCount(int loopCount) = 0;                                       // slot 19
  virtual int setPlaybackSpeed(int speed) = 0;                                       // slot 20

  // Tracks, options and subtitles.
  virtual int selectAudioTrack(int index) = 0;                                          // slot 21
  virtual int selectMultiAudioTrack(int playoutTrackIndex, int publishTrackIndex) = 0;  // slot 22
  virtual int setPlayerOption_1(const char* key, const char* value) = 0;                // slot 23
  virtual int setPlayerOption_2(const char* key, int value) = 0;                        // slot 24
  int setPlayerOption(const char* key, int value) { return setPlayerOption_2(key, value); }
  int setPlayerOption(const char* key, const char* value) { return setPlayerOption_1(key, value); }
  virtual int takeScreenshot(const char* filename) = 0;  // slot 25
  virtual int selectInternalSubtitle(int index) = 0;     // slot 26
  virtual int setExternalSubtitle(const char* url) = 0;  // slot 27

  // State, volume and view.
  virtual PlayerState getState() = 0;                     // slot 28
  virtual int mute(bool muted) = 0;                       // slot 29
  virtual int getMute(bool* muted) = 0;                   // slot 30
  virtual int adjustPlayoutVolume(int volume) = 0;        // slot 31
  virtual int getPlayoutVolume(int* volume) = 0;          // slot 32
  virtual int adjustPublishSignalVolume(int volume) = 0;  // slot 33
  virtual int getPublishSignalVolume(int* volume) = 0;    // slot 34
  virtual int setView(void* view) = 0;                    // slot 35
  virtual int setRenderMode(RenderMode renderMode) = 0;   // slot 36

  // An observer stays the caller's, and must live until it is unregistered or the player destroyed.
  virtual int registerPlayerSourceObserver(IMediaPlayerSourceObserver* observer) = 0;    // slot 37
  virtual int unregisterPlayerSourceObserver(IMediaPlayerSourceObserver* observer) = 0;  // slot 38
  virtual int registerAudioFrameObserver_1(media::IAudioPcmFrameSink* observer,
                                           RawAudioMode mode) = 0;                    // slot 39
  virtual int registerAudioFrameObserver_2(media::IAudioPcmFrameSink* observer) = 0;  // slot 40
  int registerAudioFrameObserver(media::IAudioPcmFrameSink* observer) {
    return registerAudioFrameObserver_2(observer);
  }
  int registerAudioFrameObserver(media::IAudioPcmFrameSink* observer, RawAudioMode mode) {
    return registerAudioFrameObserver_1(observer, mode);
  }
  virtual int unregisterAudioFrameObserver(media::IAudioPcmFrameSink* observer) = 0;  // slot 41
  virtual int registerVideoFrameObserver(
      media::base::IVideoFrameObserver* observer) = 0;  // slot 42
  virtual int unregisterVideoFrameObserver(
      media::base::IVideoFrameObserver* observer) = 0;  // slot 43
  virtual int registerMediaPlayerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer,
                                                       int intervalInMS) = 0;  // slot 44
  virtual int unregisterMediaPlayerAudioSpectrumObserver(
      media::IAudioSpectrumObserver* observer) = 0;  // slot 45

  virtual int setAudioDualMonoMode(DualMonoMode mode) = 0;  // slot 46

  // The texts stay the SDK's and may be null.
  virtual const char* getPlayerSdkVersion() = 0;  // slot 47
  virtual const char* getPlaySrc() = 0;           // slot 48

  // Sources with several CDN lines.
  virtual int openWithTavinCDNSrc(const char* src, int64_t startPos) = 0;  // slot 49
  virtual int getTavinCDNLineCount() = 0;                                  // slot 50
  virtual int switchTavinCDNLineByIndex(int index) = 0;                    // slot 51
  virtual int getCurrentTavinCDNIndex() = 0;                               // slot 52
  virtual int enableAutoSwitchTavinCDN(bool enable) = 0;                   // slot 53
  virtual int renewTavinCDNSrcToken(const char* token, int64_t ts) = 0;    // slot 54
  virtual int switchTavinCDNSrc(const char* src, bool syncPts) = 0;        // slot 55

  // Switching and preloading sources.
  virtual int switchSrc(const char* src, bool syncPts) = 0;       // slot 56
  virtual int preloadSrc(const char* src, int64_t startPos) = 0;  // slot 57
  virtual int playPreloadedSrc(const char* src) = 0;              // slot 58
  virtual int unloadSrc(const char* src) = 0;                     // slot 59

  // Placing the sound.
  virtual int setSpatialAudioParams(const SpeakerSpatialParams& params) = 0;  // slot 60
  virtual int setSoundPositionParams(float pan, float gain) = 0;              // slot 61

 protected:
  ~IMediaPlayer() = default;
};

// Owned by the SDK: there is nothing to release.
class IMediaPlayerCacheManager {
 public:
  virtual int removeAllCaches() = 0;                       // slot 0
  virtual int removeOldCache() = 0;                        // slot 1
  virtual int removeCacheByUri(const char* uri) = 0;       // slot 2
  virtual int setCacheDir(const char* path) = 0;           // slot 3
  virtual int setMaxCacheFileCount(int count) = 0;         // slot 4
  virtual int setMaxCacheFileSize(int64_t cacheSize) = 0;  // slot 5
  virtual int enableAutoRemoveCache(bool enable) = 0;      // slot 6
  virtual int getCacheDir(char* path, int length) = 0;     // slot 7
  virtual int getMaxCacheFileCount() = 0;                  // slot 8
  virtual int64_t getMaxCacheFileSize() = 0;               // slot 9
  virtual int getCacheFileCount() = 0;                     // slot 10

 protected:
  ~IMediaPlayerCacheManager() = default;
};

// Null while the SDK has none; a later call may succeed.
extern "C" TAVIN_API IMediaPlayerCacheManager* getMediaPlayerCacheManager();

}  // namespace rtc
}  // namespace tavin

#pragma GCC diagnostic pop
