#pragma once

#include "impl/gen/ITavinMediaPlayerSource_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IMediaPlayerSourceObserverWrapper final
    : public tavin_rtc_IMediaPlayerSourceObserverWrapperGen {
 public:
  explicit IMediaPlayerSourceObserverWrapper(int player_id) : player_id_(player_id) {}

  void onMetaData(const void* data, int length) override {
    Emit("MediaPlayerSourceObserver_onMetaData_469a01b", KALO_ARGS(data, length),
         RawBuffer(data, length));
  }

 private:
  void PreEmit(Json& data) override { data["playerId"] = player_id_; }

  const int player_id_;
};

}  // namespace tavin::kalo::rtc
