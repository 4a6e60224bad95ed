#pragma once

#include "impl/gen/ITavinMediaPlayer_wrapper_gen.h"
#include "kalo_sdk_object.h"
#include "observer/IAudioPcmFrameSink_Wrapper.h"
#include "observer/IAudioSpectrumObserver_Wrapper.h"
#include "observer/IMediaPlayerCustomDataProvider_Wrapper.h"
#include "observer/IMediaPlayerSourceObserver_Wrapper.h"
#include "observer/MediaBaseIVideoFrameObserver_Wrapper.h"
#include "tavin/music_content_center.h"

namespace tavin::kalo::rtc {

// The calls and the observers of one media player or music player.
class IMediaPlayerWrapper final : public tavin_rtc_IMediaPlayerWrapperGen {
 public:
  using QueriedCenter =
      QueriedObject<IMusicContentCenter, InterfaceId::kMusicContentCenter, /*kLogsRefusal=*/false>;

  IMediaPlayerWrapper(const SdkRefPtr<IMediaPlayer>& player, IRtcEngine* engine);
  IMediaPlayerWrapper(const SdkRefPtr<IMusicPlayer>& player, IRtcEngine* engine);
  // Has the engine destroy a player that is still held.
  ~IMediaPlayerWrapper() override;

  IMediaPlayer* GetSdkObject(int*, int*) override { return player_.get(); }

  bool IsMusicPlayer() const { return is_music_player_; }

  // Each gives the SDK's code, and lets go of the player if that is 0.
  int DestroyMediaPlayer();
  int DestroyMusicPlayer();

 private:
  using Provider = IMediaPlayerCustomDataProviderWrapper;

  void RegisterCustomApis();
  void RegisterSourceApis();
  void RegisterObserverApis();

  template <class Observer, class Interface, class... Extras>
  void BindRegisterMethod(RowName name, Observer& observer,
                          int (IMediaPlayer::*method)(Interface*, Extras...), auto... extra_keys);
  template <class Observer, class Interface>
  void BindUnregisterMethod(RowName name, Observer& observer,
                            int (IMediaPlayer::*method)(Interface*));
  template <class... Params>
  void BindMusic(RowName name, int (IMusicPlayer::*method)(Params...), auto... keys);

  IRtcEngine* const engine_;
  const int id_;
  bool is_music_player_ = false;
  OwnedObserver<Provider> custom_source_provider_{id_};
  OwnedObserver<Provider> media_source_provider_{id_};
  OwnedObserver<IMediaPlayerSourceObserverWrapper> source_observer_{id_};
  OwnedObserver<IAudioPcmFrameSinkWrapper> pcm_sink_{id_};
  OwnedObserver<MediaBaseIVideoFrameObserverWrapper> video_frame_observer_{id_};
  OwnedObserver<IAudioSpectrumObserverWrapper> spectrum_observer_{id_};
  SdkRefPtr<IMediaPlayer> player_;
};

}  // namespace tavin::kalo::rtc
