#pragma once

#include "impl/gen/ITavinMusicContentCenter_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IMusicContentCenterEventHandlerWrapper final
    : public tavin_rtc_IMusicContentCenterEventHandlerWrapperGen {
 public:
  void onMusicChartsResult(const char* requestId, SdkRefPtr<MusicChartCollection> charts,
                           int reason) override;
  void onMusicCollectionResult(const char* requestId, SdkRefPtr<MusicCollection> tracks,
                               int reason) override;
};

}  // namespace tavin::kalo::rtc
