#pragma once

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class IMediaPlayerCustomDataProviderWrapper final
    : public media::base::IMediaPlayerCustomDataProvider,
      public KaloObserverBase {
 public:
  explicit IMediaPlayerCustomDataProviderWrapper(int player_id) : player_id_(player_id) {}

  int onReadData(uint8_t* buffer, int bufferSize) override {
    return Ask<int>("MediaPlayerCustomDataProvider_onReadData_6e75338",
                    KALO_ARGS(buffer, bufferSize), RawBuffer(buffer, bufferSize), 0,
                    KALO_ERROR_INVALID_ARGUMENT);
  }
  int64_t onSeek(int64_t offset, int whence) override {
    return Ask<int64_t>("MediaPlayerCustomDataProvider_onSeek_624d569", KALO_ARGS(offset, whence),
                        {}, 0, KALO_ERROR_INVALID_ARGUMENT);
  }

 private:
  void PreEmit(Json& data) override { data["playerId"] = player_id_; }

  const int player_id_;
};

}  // namespace tavin::kalo::rtc
