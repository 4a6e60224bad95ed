#pragma once

#include "impl/IMediaPlayer_Wrapper.h"
#include "kalo_manager.h"

namespace tavin::kalo::rtc {

// The "MediaPlayer" module: media players and music players by their id.
class IMediaPlayerManager final : public KaloManager<int, IMediaPlayerWrapper> {
 public:
  explicit IMediaPlayerManager(IRtcEngine* engine);
  // Music players must go before their center.
  ~IMediaPlayerManager() override { DestroyAll(); }

 private:
  int CreateMediaPlayer(Json& output);
  int CreateMusicPlayer(Json& output);
  // Gives the player's id, or KALO_ERROR_FAILED for none.
  template <class Player>
  int Keep(const SdkRefPtr<Player>& player);

  IRtcEngine* const engine_;
  IMediaPlayerWrapper::QueriedCenter center_;
};

}  // namespace tavin::kalo::rtc
