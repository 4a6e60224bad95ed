#pragma once

#include "impl/gen/TavinMediaBase_wrapper_gen.h"

namespace tavin::kalo::rtc {

class MediaBaseIVideoFrameObserverWrapper final
    : public tavin_media_base_IVideoFrameObserverWrapperGen {
 public:
  explicit MediaBaseIVideoFrameObserverWrapper(int player_id) : player_id_(player_id) {}

  // The id is not left to PreEmit, because the two query events go without it.
  void onFrame(const RawVideoFrame* frame) override {
    Emit("MediaPlayerVideoFrameObserver_onFrame", {{"playerId", player_id_}, {"frame", *frame}},
         FramePlanes(*frame));
  }

 private:
  const int player_id_;
};

}  // namespace tavin::kalo::rtc
