#pragma once

#include "impl/gen/ITavinMediaPlayer_wrapper_gen.h"

namespace tavin::kalo::rtc {

// The "MediaPlayerCacheManager" module. It works without an SDK engine.
class IMediaPlayerCacheManagerWrapper final : public tavin_rtc_IMediaPlayerCacheManagerWrapperGen {
 public:
  IMediaPlayerCacheManagerWrapper();

  IMediaPlayerCacheManager* GetSdkObject(int* result_code, int* return_code) override;

 private:
  IMediaPlayerCacheManager* cache_manager_ = nullptr;
};

}  // namespace tavin::kalo::rtc
