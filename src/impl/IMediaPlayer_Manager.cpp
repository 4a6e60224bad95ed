#include "impl/IMediaPlayer_Manager.h"

namespace tavin::kalo::rtc {

IMediaPlayerManager::IMediaPlayerManager(IRtcEngine* engine)
    : KaloManager("playerId"), engine_(engine), center_(engine) {
  RegisterApi(
      "RtcEngine_createMediaPlayer",
      [this](Json&, Json& output) { return CreateMediaPlayer(output); }, Gives<int>{"result"});
  RegisterDestroy("RtcEngine_destroyMediaPlayer_328a49b", &IMediaPlayerWrapper::DestroyMediaPlayer);
  RegisterApi(
      "MusicContentCenter_createMusicPlayer",
      [this](Json&, Json& output) { return CreateMusicPlayer(output); }, Gives<int>{"result"});
  RegisterDestroy("MusicContentCenter_destroyMusicPlayer_876d086",
                  &IMediaPlayerWrapper::DestroyMusicPlayer, &IMediaPlayerWrapper::IsMusicPlayer);
}

template <class Player>
int IMediaPlayerManager::Keep(const SdkRefPtr<Player>& player) {
  if (!player) return KALO_ERROR_FAILED;
  const int id = player->getMediaPlayerId();
  Adopt(id, player, engine_);
  return id;
}

int IMediaPlayerManager::CreateMediaPlayer(Json& output) {
  if (!RequireEngine(engine_, nullptr)) return KALO_ERROR_NOT_INITIALIZED;
  return Answer(output, Keep(engine_->createMediaPlayer()));
}

int IMediaPlayerManager::CreateMusicPlayer(Json& output) {
  if (!RequireEngine(engine_, nullptr)) return KALO_ERROR_NOT_INITIALIZED;
  int query_code = 0;
  IMusicContentCenter* const center = center_.Get(&query_code, nullptr);
  return Answer(output, center ? Keep(center->createMusicPlayer()) : query_code);
}

}  // namespace tavin::kalo::rtc
