#pragma once

#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IDirectCdnStreamingEventHandlerWrapper final
    : public tavin_rtc_IDirectCdnStreamingEventHandlerWrapperGen {
 public:
  void onDirectCdnStreamingStateChanged(int state, int reason, const char* message) override {
    EmitByAppType("DirectCdnStreamingEventHandler_onDirectCdnStreamingStateChanged_40f1fa3",
                  KALO_ARGS(state, reason, message));
  }
  void onDirectCdnStreamingStats(const CdnPushStats& stats) override {
    EmitByAppType("DirectCdnStreamingEventHandler_onDirectCdnStreamingStats_d50595f",
                  KALO_ARGS(stats));
  }
};

}  // namespace tavin::kalo::rtc
