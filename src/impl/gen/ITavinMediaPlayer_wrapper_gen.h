/*
 * Two independent base classes, one for the media player and one for its cache manager. Each
 * registers its own handlers on construction, and only derived classes can construct them.
 */
#pragma once

#include "kalo_binding.h"
#include "tavin/media_player.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IMediaPlayerWrapperGen : public SdkWrapper<IMediaPlayer> {
 protected:
  tavin_rtc_IMediaPlayerWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

class tavin_rtc_IMediaPlayerCacheManagerWrapperGen : public SdkWrapper<IMediaPlayerCacheManager> {
 protected:
  tavin_rtc_IMediaPlayerCacheManagerWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
