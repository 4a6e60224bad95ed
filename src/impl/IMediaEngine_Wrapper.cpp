#include "impl/IMediaEngine_Wrapper.h"

namespace tavin::kalo::rtc {
namespace {

// The SDK's call that gives an observer back.
auto TakeBack(IMediaEngine* media, auto hand_over) {
  return [=] { return (media->*hand_over)(nullptr); };
}

// An SDK that refuses to let go may call the observer for as long as its engine lives.
void Retire(auto& observer, IMediaEngine* media, auto hand_over,
            SourceLocation where = SourceLocation::Here()) {
  observer.Retire([&] { return observer->DetachFromSdk(TakeBack(media, hand_over)); }, where);
}

}  // namespace

IMediaEngineWrapper::~IMediaEngineWrapper() {
  IMediaEngine* const media = media_engine_.held();
  if (!media) return;
  Retire(audio_frame_observer_, media, &IMediaEngine::registerAudioFrameObserver);
  Retire(video_frame_observer_, media, &IMediaEngine::registerVideoFrameObserver);
  Retire(video_encoded_frame_observer_, media, &IMediaEngine::registerVideoEncodedFrameObserver);
  Retire(face_info_observer_, media, &IMediaEngine::registerFaceInfoObserver);
}

template <class Observer, class Interface>
void IMediaEngineWrapper::BindObserver(RowName register_name, RowName unregister_name,
                                       Observer& observer,
                                       int (IMediaEngine::*hand_over)(Interface*),
                                       std::function<void(Json&)> configure, const auto&... keys) {
  BindRegister(
      register_name, observer,
      [hand_over, &observer](IMediaEngine& media) { return (media.*hand_over)(&observer); },
      configure, keys...);
  // Unlike the engine's observers, these drop the handler whatever the SDK answers.
  BindUnregister(
      unregister_name, observer,
      [hand_over](IMediaEngine& media) { return TakeBack(&media, hand_over)(); }, OnRefusal::kDrop);
}

namespace {

constexpr TakesIf<int> kPosition{"position", "unchanged"};
constexpr TakesIf<PixelFormat> kFormatPreference{"formatPreference", "unchanged"};

}  // namespace

void IMediaEngineWrapper::RegisterCustomApis() {
  BindObserver(
      "MediaEngine_registerAudioFrameObserver_d873a64", "MediaEngine_unregisterAudioFrameObserver",
      *audio_frame_observer_, &IMediaEngine::registerAudioFrameObserver,
      [&observer = *audio_frame_observer_](Json& params) {
        observer.SetFramePositionMask(kPosition.Read(params, observer.GetFramePositionMask()));
      },
      kPosition);
  BindObserver(
      "MediaEngine_registerVideoFrameObserver_2cc0ef1", "MediaEngine_unregisterVideoFrameObserver",
      *video_frame_observer_, &IMediaEngine::registerVideoFrameObserver,
      [&observer = *video_frame_observer_](Json& params) {
        observer.position = kPosition.Read(params, observer.position.load());
        observer.formatPreference =
            kFormatPreference.Read(params, observer.formatPreference.load());
      },
      kPosition, kFormatPreference);
  BindObserver("MediaEngine_registerVideoEncodedFrameObserver_d45d579",
               "MediaEngine_unregisterVideoEncodedFrameObserver", *video_encoded_frame_observer_,
               &IMediaEngine::registerVideoEncodedFrameObserver);
  BindObserver("MediaEngine_registerFaceInfoObserver_0303ed6",
               "MediaEngine_unregisterFaceInfoObserver", *face_info_observer_,
               &IMediaEngine::registerFaceInfoObserver);

  Bind("MediaEngine_pullAudioFrame_2c74a9c", &IMediaEngine::pullAudioFrame, InOut("frame"));
  Bind("MediaEngine_pushEncodedVideoImage_e71452b", &IMediaEngine::pushEncodedVideoImage,
       "imageBuffer", "length", "videoEncodedFrameInfo", Default("videoTrackId", 0));

  // Renderers are the rendering's affair, and the media engine is held until this module goes.
  Refuse("MediaEngine_addVideoFrameRenderer_2cc0ef1");
  Refuse("MediaEngine_removeVideoFrameRenderer_2cc0ef1");
  Refuse("MediaEngine_release");
}

}  // namespace tavin::kalo::rtc
