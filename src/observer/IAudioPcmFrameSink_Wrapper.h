#pragma once

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class IAudioPcmFrameSinkWrapper final : public media::IAudioPcmFrameSink, public KaloObserverBase {
 public:
  explicit IAudioPcmFrameSinkWrapper(int player_id) : player_id_(player_id) {}

  // The samples are 16 bits wide whatever bytes_per_sample says.
  void onFrame(PcmFrameData* frame) override {
    const uint32_t length = frame->num_channels_ * frame->samples_per_channel_ * sizeof(int16_t);
    Emit("AudioPcmFrameSink_onFrame_95f515a", {{"frame", *frame}},
         RawBuffer(frame->samples, length));
  }

 private:
  void PreEmit(Json& data) override { data["playerId"] = player_id_; }

  const int player_id_;
};

}  // namespace tavin::kalo::rtc
