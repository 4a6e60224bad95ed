/*
 * Connects the H.265 transcoder to the host in both directions: one class registers the calls that
 * go to the SDK, the other turns SDK callbacks into named events.
 */
#pragma once

#include "kalo_binding.h"
#include "kalo_observer.h"
#include "tavin/h265_transcoder.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IH265TranscoderWrapperGen : public SdkWrapper<IH265Transcoder> {
 protected:
  tavin_rtc_IH265TranscoderWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

// Final, so these three overrides are the only transcoder callbacks it can forward.
class tavin_rtc_IH265TranscoderObserverWrapperGen final : public IH265TranscoderObserver,
                                                          public KaloObserverBase {
 public:
  void onEnableTranscode(int result) override {
    Emit("H265TranscoderObserver_onEnableTranscode_6ba6646", KALO_ARGS(result));
  }
  void onQueryChannel(int result, const char* originChannel,
                      const char* transcodeChannel) override {
    Emit("H265TranscoderObserver_onQueryChannel_31ba3df",
         KALO_ARGS(result, originChannel, transcodeChannel));
  }
  void onTriggerTranscode(int result) override {
    Emit("H265TranscoderObserver_onTriggerTranscode_6ba6646", KALO_ARGS(result));
  }
};

}  // namespace tavin::kalo::rtc
