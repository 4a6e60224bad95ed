#pragma once

#include "impl/gen/ITavinMusicContentCenter_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IMusicContentCenterEventHandlerWrapper final
    : public tavin_rtc_IMusicContentCenterEventHandlerWrapperGen {
 public:
  void onMusicChartsResult(const char* requestId, HandedRef<MusicChartCollection> handed,
                           int reason) override;
  void onMusicCollectionResult(const char* requestId, HandedRef<MusicCollection> handed,
                               int reason) override;
};

}  // namespace tavin::kalo::rtc
