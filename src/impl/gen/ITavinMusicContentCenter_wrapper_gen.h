/*
 * Pairs the music content center's call handlers with the observer that reports results. A call
 * made through the first class can hand the host a requestId, and the second class sends a
 * requestId first in its events, followed by the song code.
 */
#pragma once

#include "kalo_binding.h"
#include "kalo_observer.h"
#include "tavin/music_content_center.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IMusicContentCenterWrapperGen : public SdkWrapper<IMusicContentCenter> {
 protected:
  tavin_rtc_IMusicContentCenterWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

class tavin_rtc_IMusicContentCenterEventHandlerWrapperGen : public IMusicContentCenterEventHandler,
                                                            public KaloObserverBase {
 public:
  void onLyricResult(const char* requestId, int64_t songCode, const char* lyricUrl,
                     int reason) override {
    Emit("MusicContentCenterEventHandler_onLyricResult_9ad9c90",
         KALO_ARGS(requestId, songCode, lyricUrl, reason));
  }
  // Same parameter types and the same suffix as onLyricResult, so the part before the suffix tells
  // the events apart.
  void onSongSimpleInfoResult(const char* requestId, int64_t songCode, const char* simpleInfo,
                              int reason) override {
    Emit("MusicContentCenterEventHandler_onSongSimpleInfoResult_9ad9c90",
         KALO_ARGS(requestId, songCode, simpleInfo, reason));
  }
  void onPreLoadEvent(const char* requestId, int64_t songCode, int percent, const char* lyricUrl,
                      int state, int reason) override {
    Emit("MusicContentCenterEventHandler_onPreLoadEvent_20170bc",
         KALO_ARGS(requestId, songCode, percent, lyricUrl, state, reason));
  }
};

}  // namespace tavin::kalo::rtc
