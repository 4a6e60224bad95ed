/*
 * Forwards media player source callbacks to the host as named events. The SDK calls an override,
 * which packs its arguments in parameter order and passes them to Emit together with the event
 * name. The overrides store and filter nothing, so each callback leads to one Emit call, made on
 * the thread the SDK calls from.
 */
#pragma once

#include "kalo_observer.h"
#include "tavin/media_player.h"

namespace tavin::kalo::rtc {

// Not final, so a derived class can override more callbacks or replace one of these.
class tavin_rtc_IMediaPlayerSourceObserverWrapperGen : public IMediaPlayerSourceObserver,
                                                       public KaloObserverBase {
 public:
  void onPlayerSourceStateChanged(int state, int reason) override {
    Emit("MediaPlayerSourceObserver_onPlayerSourceStateChanged_7fb38f1", KALO_ARGS(state, reason));
  }
  void onPositionChanged(int64_t positionMs, int64_t timestampMs) override {
    Emit("MediaPlayerSourceObserver_onPositionChanged_303b92e", KALO_ARGS(positionMs, timestampMs));
  }
  void onPlayerEvent(int eventCode, int64_t elapsedTime, const char* message) override {
    Emit("MediaPlayerSourceObserver_onPlayerEvent_50f16fa",
         KALO_ARGS(eventCode, elapsedTime, message));
  }
  void onPlayBufferUpdated(int64_t playCachedBuffer) override {
    Emit("MediaPlayerSourceObserver_onPlayBufferUpdated_f631116", KALO_ARGS(playCachedBuffer));
  }
  void onPreloadEvent(const char* src, int event) override {
    Emit("MediaPlayerSourceObserver_onPreloadEvent_a1e3596", KALO_ARGS(src, event));
  }
  // There are no arguments, so the event is sent by name alone, and the name has no suffix.
  void onCompleted() override { Emit("MediaPlayerSourceObserver_onCompleted"); }
  void onTavinCDNTokenWillExpire() override {
    Emit("MediaPlayerSourceObserver_onTavinCDNTokenWillExpire");
  }
  // Both entries go into one event, the one changed from first and the one changed to second.
  void onPlayerSrcInfoChanged(const SourceBitrateEntry& from,
                              const SourceBitrateEntry& to) override {
    Emit("MediaPlayerSourceObserver_onPlayerSrcInfoChanged_54f3e5a", KALO_ARGS(from, to));
  }
  void onPlayerInfoUpdated(const PlayerStateUpdate& info) override {
    Emit("MediaPlayerSourceObserver_onPlayerInfoUpdated_0e902a8", KALO_ARGS(info));
  }
  void onPlayerCacheStats(const PlayerCacheCounters& stats) override {
    Emit("MediaPlayerSourceObserver_onPlayerCacheStats_0145940", KALO_ARGS(stats));
  }
  void onPlayerPlaybackStats(const PlaybackRates& stats) override {
    Emit("MediaPlayerSourceObserver_onPlayerPlaybackStats_ffa466f", KALO_ARGS(stats));
  }
  void onAudioVolumeIndication(int volume) override {
    Emit("MediaPlayerSourceObserver_onAudioVolumeIndication_46f8ab7", KALO_ARGS(volume));
  }
};

}  // namespace tavin::kalo::rtc
