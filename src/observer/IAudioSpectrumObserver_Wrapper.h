#pragma once

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

// The spectrum observer of one player, or with player id 0 of the engine.
class IAudioSpectrumObserverWrapper final : public media::IAudioSpectrumObserver,
                                            public KaloObserverBase {
 public:
  explicit IAudioSpectrumObserverWrapper(int player_id) : player_id_(player_id) {}

  bool onLocalAudioSpectrum(const SpectrumData& spectrum) override;
  bool onRemoteAudioSpectrum(const UserSpectrumInfo* users, uint32_t spectrumNumber) override;

 private:
  void PreEmit(Json& data) override { data["playerId"] = player_id_; }

  const int player_id_;
};

}  // namespace tavin::kalo::rtc
