#include "impl/IMediaPlayer_Wrapper.h"

#include <functional>
#include <tuple>

namespace tavin::kalo::rtc {
namespace {

// No call takes a provider back, and the SDK may keep it even when it refuses to open.
auto* HandOver(IMediaPlayerCustomDataProviderWrapper& provider, KaloEventHandler* handler) {
  provider.AddEventHandler(handler);
  provider.SetFlag(true);
  return &provider;
}

}  // namespace

IMediaPlayerWrapper::IMediaPlayerWrapper(const SdkRefPtr<IMediaPlayer>& player, IRtcEngine* engine)
    : engine_(engine), id_(player->getMediaPlayerId()), player_(player) {
  RegisterCustomApis();
}

IMediaPlayerWrapper::IMediaPlayerWrapper(const SdkRefPtr<IMusicPlayer>& player, IRtcEngine* engine)
    : IMediaPlayerWrapper(SdkRefPtr<IMediaPlayer>(player), engine) {
  is_music_player_ = true;
}

IMediaPlayerWrapper::~IMediaPlayerWrapper() {
  // A player that the SDK refuses to destroy, or throws for, may go on calling its observers.
  if (player_) GuardedExport([this] { DestroyMediaPlayer(); });
  if (!player_) return;
  custom_source_provider_.AbandonIfHeld();
  media_source_provider_.AbandonIfHeld();
  source_observer_.AbandonIfHeld();
  pcm_sink_.AbandonIfHeld();
  video_frame_observer_.AbandonIfHeld();
  spectrum_observer_.AbandonIfHeld();
}

int IMediaPlayerWrapper::DestroyMediaPlayer() {
  const int code = engine_->destroyMediaPlayer(player_);
  if (code == 0) player_.reset();
  return code;
}

int IMediaPlayerWrapper::DestroyMusicPlayer() {
  int code = 0;
  QueriedCenter center(engine_);
  if (!center.Get(&code, nullptr)) return code;
  code = center.held()->destroyMusicPlayer(SdkRefPtr(static_cast<IMusicPlayer*>(player_.get())));
  if (code == 0) player_.reset();
  return code;
}

// The handler is listed before the extra keys are read, and stays listed if one of them is bad.
template <class Observer, class Interface, class... Extras>
void IMediaPlayerWrapper::BindRegisterMethod(RowName name, Observer& observer,
                                             int (IMediaPlayer::*method)(Interface*, Extras...),
                                             auto... extra_keys) {
  BindRegister(
      name, observer,
      [method, &observer](IMediaPlayer& player, Extras... extras) {
        return (player.*method)(&observer, extras...);
      },
      [=](Json& params) {
        return std::tuple<Extras...>{Takes<Extras>{extra_keys}.Read(params)...};
      },
      Takes<Extras>{extra_keys}...);
}

// Unlike BindUnregister's row, this one reads "event" before it asks the SDK for the observer.
template <class Observer, class Interface>
void IMediaPlayerWrapper::BindUnregisterMethod(RowName name, Observer& observer,
                                               int (IMediaPlayer::*method)(Interface*)) {
  const auto unregister = [method, &observer](IMediaPlayer& player, KaloEventHandler* handler) {
    return observer.Unregister([handler] { return handler; },
                               [&] { return (player.*method)(&observer); }, OnRefusal::kKeep);
  };
  Bind(name, unregister, "event");
}

// A plain player's virtual table ends before these methods.
template <class... Params>
void IMediaPlayerWrapper::BindMusic(RowName name, int (IMusicPlayer::*method)(Params...),
                                    auto... keys) {
  const auto call = [this, method](IMediaPlayer& player, Params... arguments) -> int {
    if (!is_music_player_) return KALO_ERROR_INVALID_ARGUMENT;
    return (static_cast<IMusicPlayer&>(player).*method)(arguments...);
  };
  Bind(name, call, keys...);
}

void IMediaPlayerWrapper::RegisterCustomApis() {
  Refuse("MediaPlayer_initialize_1972bc2");
  RegisterSourceApis();
  RegisterObserverApis();
  BindMusic("MusicPlayer_open_303b92e", Overload<int64_t, int64_t>(&IMusicPlayer::open), "songCode",
            "startPos");
  BindMusic("MusicPlayer_setPlayMode_748bee0", &IMusicPlayer::setPlayMode, "mode");
}

void IMediaPlayerWrapper::RegisterSourceApis() {
  Bind(
      "MediaPlayer_openWithCustomSource_5131151",
      [this](IMediaPlayer& player, int64_t start_pos, KaloEventHandler* handler) {
        return player.openWithCustomSource(start_pos, HandOver(*custom_source_provider_, handler));
      },
      "startPos", "event");
  BindUnlisting("MediaPlayer_unOpenWithCustomSource", *custom_source_provider_);

  static constexpr Takes<PlayerOpenSource> kSource{"source"};
  static constexpr TakesIf<KaloEventHandler*> kProvider{kEventKey.key, "the source's own provider"};
  Handle(
      "MediaPlayer_openWithMediaSource_3c11499",
      [this](IMediaPlayer& player, Json& params, Json& output) {
        auto source = kSource.Read(params);
        if (kProvider.Find(params)) {
          source.provider = HandOver(*media_source_provider_, EventParam(params));
        }
        return Answer(output, player.openWithMediaSource(source));
      },
      kSource, kProvider);
  BindUnlisting("MediaPlayer_unOpenWithMediaSource", *media_source_provider_);
}

void IMediaPlayerWrapper::RegisterObserverApis() {
  using Sink = media::IAudioPcmFrameSink*;

  BindRegisterMethod("MediaPlayer_registerPlayerSourceObserver_15621d7", *source_observer_,
                     &IMediaPlayer::registerPlayerSourceObserver);
  BindUnregisterMethod("MediaPlayer_unregisterPlayerSourceObserver_15621d7", *source_observer_,
                       &IMediaPlayer::unregisterPlayerSourceObserver);

  BindRegisterMethod("MediaPlayer_registerAudioFrameObserver_89ab9b5", *pcm_sink_,
                     Overload<Sink>(&IMediaPlayer::registerAudioFrameObserver));
  BindRegisterMethod("MediaPlayer_registerAudioFrameObserver_a5b510b", *pcm_sink_,
                     Overload<Sink, RawAudioMode>(&IMediaPlayer::registerAudioFrameObserver),
                     "mode");
  BindUnregisterMethod("MediaPlayer_unregisterAudioFrameObserver_89ab9b5", *pcm_sink_,
                       &IMediaPlayer::unregisterAudioFrameObserver);

  BindRegisterMethod("MediaPlayer_registerVideoFrameObserver_833bd8d", *video_frame_observer_,
                     &IMediaPlayer::registerVideoFrameObserver);
  BindUnregisterMethod("MediaPlayer_unregisterVideoFrameObserver_5165d4c", *video_frame_observer_,
                       &IMediaPlayer::unregisterVideoFrameObserver);

  BindRegisterMethod("MediaPlayer_registerMediaPlayerAudioSpectrumObserver_226bb48",
                     *spectrum_observer_, &IMediaPlayer::registerMediaPlayerAudioSpectrumObserver,
                     "intervalInMS");
  BindUnregisterMethod("MediaPlayer_unregisterMediaPlayerAudioSpectrumObserver_09064ce",
                       *spectrum_observer_,
                       &IMediaPlayer::unregisterMediaPlayerAudioSpectrumObserver);
}

}  // namespace tavin::kalo::rtc
