#pragma once

#include <functional>

#include "impl/gen/ITavinMediaEngine_wrapper_gen.h"
#include "kalo_sdk_object.h"
#include "observer/IAudioFrameObserver_Wrapper.h"
#include "observer/IFaceInfoObserver_Wrapper.h"
#include "observer/IVideoEncodedFrameObserver_Wrapper.h"
#include "observer/IVideoFrameObserver_Wrapper.h"

namespace tavin::kalo::rtc {

// The "MediaEngine" module: media pushed into the SDK, pulled from it or observed as events.
class IMediaEngineWrapper final : public tavin_media_IMediaEngineWrapperGen {
 public:
  explicit IMediaEngineWrapper(IRtcEngine* engine) : media_engine_(engine) { RegisterCustomApis(); }
  ~IMediaEngineWrapper() override;

  IMediaEngine* GetSdkObject(int* result_code, int* return_code) override {
    return media_engine_.Get(result_code, return_code);
  }

  // For the "RtcEngine" module, whose calls may overlap with this one's.
  void SetEarMonitoringAudioFrameParameters(const AudioCallbackFormat& format) {
    audio_frame_observer_->SetEarMonitoringFrameParameters(format);
  }
  void SetMixedAudioFrameParameters(const AudioCallbackFormat& format) {
    audio_frame_observer_->SetMixedFrameParameters(format);
  }
  void SetPlaybackAudioFrameParameters(const AudioCallbackFormat& format) {
    audio_frame_observer_->SetPlaybackFrameParameters(format);
  }
  void SetRecordingAudioFrameParameters(const AudioCallbackFormat& format) {
    audio_frame_observer_->SetRecordingFrameParameters(format);
  }

 private:
  void RegisterCustomApis();

  // The two names of one observer. `configure` takes its settings from each register call, under
  // the `keys` that it reads.
  template <class Observer, class Interface>
  void BindObserver(
      RowName register_name, RowName unregister_name, Observer& observer,
      int (IMediaEngine::*hand_over)(Interface*),
      std::function<void(Json& params)> configure = [](Json&) {}, const auto&... keys);

  OwnedObserver<IAudioFrameObserverWrapper> audio_frame_observer_;
  OwnedObserver<IVideoFrameObserverWrapper> video_frame_observer_;
  OwnedObserver<IVideoEncodedFrameObserver_Wrapper> video_encoded_frame_observer_;
  OwnedObserver<IFaceInfoObserverWrapper> face_info_observer_;
  QueriedObject<IMediaEngine, InterfaceId::kMediaEngine> media_engine_;
};

}  // namespace tavin::kalo::rtc
