/*
 * Registers the three H.265 transcoder calls. All take token, channel and uid in that order, so
 * only the method name tells them apart.
 */
#include "impl/gen/ITavinH265Transcoder_wrapper_gen.h"

namespace tavin::kalo::rtc {

void tavin_rtc_IH265TranscoderWrapperGen::InitHandlers() {
  Bind("H265Transcoder_enableTranscode_a0779eb", &IH265Transcoder::enableTranscode, "token",
       "channel", "uid");
  Bind("H265Transcoder_queryChannel_a0779eb", &IH265Transcoder::queryChannel, "token", "channel",
       "uid");
  Bind("H265Transcoder_triggerTranscode_a0779eb", &IH265Transcoder::triggerTranscode, "token",
       "channel", "uid");
}

}  // namespace tavin::kalo::rtc
