#pragma once

#include "kalo_observer.h"
#include "tavin/engine_observers.h"

namespace tavin::kalo::rtc {

class IDirectCdnStreamingEventHandlerWrapper final : public IDirectCdnStreamingEventHandler,
                                                     public KaloObserverBase {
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
