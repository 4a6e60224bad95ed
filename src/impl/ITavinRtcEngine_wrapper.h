#pragma once

#include <memory>
#include <optional>

#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"
#include "kalo_async.h"
#include "observer/IAudioEncodedFrameObserver_Wrapper.h"
#include "observer/IAudioSpectrumObserver_Wrapper.h"
#include "observer/IDirectCdnStreamingEventHandler_Wrapper.h"
#include "observer/IMetadataObserver_Wrapper.h"
#include "observer/IRtcEngineEventHandler_wrapper.h"
#include "rendering/kalo_rtc_rendering_impl.h"

namespace tavin::kalo::rtc {

class IMediaEngineWrapper;

// The "RtcEngine" module: the SDK engine's life, its observers, and the calls with bookkeeping.
class IRtcEngineWrapper final : public VideoFrameRendererObserver,
                                public tavin_rtc_IRtcEngineWrapperGen {
 public:
  // Shares `engine` with the host, or creates and owns one when it is null.
  explicit IRtcEngineWrapper(IRtcEngine* engine);
  ~IRtcEngineWrapper() override;

  // Null when the SDK's factory gave none.
  IRtcEngine* rtc_engine() const { return rtc_engine_; }

  IRtcEngine* GetSdkObject(int*, int* return_code) override {
    return RequireEngine(rtc_engine_, return_code);
  }

  void SetMediaEngineAndRendering(std::weak_ptr<IMediaEngineWrapper> media_engine,
                                  std::weak_ptr<KaloRtcRenderingImpl> rendering);

  void OnFirstVideoFrame(const KaloRtcVideoFrameConfig* key, int width, int height) override;

 private:
  void RegisterCustomApis();
  void RegisterChannelApis();
  void RegisterObserverApis();
  void RegisterBufferAndListApis();
  void RegisterQueryApis();
  void RegisterSettingsApis();
  void RegisterAudioFormatApis();

  int Initialize(IRtcEngine& engine, EngineInitSettings settings);
  int LeftAllChannels(int code);
  void DetachFromSharedEngine();
  // The SDK's calls that give each observer back.
  int TakeBackAudioEncodedFrames();
  int TakeBackAudioSpectrum();
  int TakeBackMetadata();

  const bool owned_;
  OwnedObserver<IMetadataObserverWrapper> metadata_observer_;
  OwnedObserver<IAudioEncodedFrameObserverWrapper> audio_encoded_frame_observer_;
  OwnedObserver<IAudioSpectrumObserverWrapper> audio_spectrum_observer_{/*player_id=*/0};
  OwnedObserver<IRtcEngineEventHandlerWrapper> event_handler_;
  OwnedObserver<IDirectCdnStreamingEventHandlerWrapper> cdn_event_handler_;
  std::weak_ptr<IMediaEngineWrapper> media_engine_;
  std::weak_ptr<KaloRtcRenderingImpl> rendering_;
  std::optional<common::KaloAsync> first_frame_worker_{std::in_place};
};

}  // namespace tavin::kalo::rtc
