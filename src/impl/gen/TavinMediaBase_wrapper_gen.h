// The tables of the media observers: neutral answers, and the events that need no code of their
// own.
#pragma once

#include "kalo_binding.h"
#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class tavin_media_IAudioFrameObserverWrapperGen : public media::IAudioFrameObserver,
                                                  public KaloObserverBase {
 public:
  bool onRecordAudioFrame(const char*, RawAudioFrame&) override { return true; }
  bool onPlaybackAudioFrame(const char*, RawAudioFrame&) override { return true; }
  bool onMixedAudioFrame(const char*, RawAudioFrame&) override { return true; }
  bool onEarMonitoringAudioFrame(RawAudioFrame&) override { return true; }
  bool onPlaybackAudioFrameBeforeMixing(const char*, uid_t, RawAudioFrame&) override {
    return true;
  }
  int GetFramePositionMask() override { return 0; }
  AudioCallbackFormat* GetPlaybackFrameParameters(AudioCallbackFormat* result) override {
    *result = {};
    return result;
  }
  AudioCallbackFormat* GetRecordingFrameParameters(AudioCallbackFormat* result) override {
    *result = {};
    return result;
  }
  AudioCallbackFormat* GetMixedFrameParameters(AudioCallbackFormat* result) override {
    *result = {};
    return result;
  }
  AudioCallbackFormat* GetEarMonitoringFrameParameters(AudioCallbackFormat* result) override {
    *result = {};
    return result;
  }
};

class tavin_media_IVideoFrameObserverWrapperGen : public media::IVideoFrameObserver,
                                                  public KaloObserverBase {
 public:
  bool onCaptureVideoFrame(VideoSourceType, RawVideoFrame&) override { return true; }
  bool onPreEncodeVideoFrame(VideoSourceType, RawVideoFrame&) override { return true; }
  bool onMediaPlayerVideoFrame(RawVideoFrame&, int) override { return true; }
  bool onRenderVideoFrame(const char*, uid_t, RawVideoFrame&) override { return true; }
  bool onTranscodedVideoFrame(RawVideoFrame&) override { return true; }
  int getFrameProcessMode() override { return 0; }
  PixelFormat getVideoFormatPreference() override { return PixelFormat::kUnspecified; }
  bool getRotationFlag() override { return true; }
  bool getMirrorFlag() override { return true; }
  uint32_t getObservedPositionMask() override { return 0; }
  bool isExternal() override { return true; }
};

class tavin_media_IFaceInfoObserverWrapperGen : public media::IFaceInfoObserver,
                                                public KaloObserverBase {
 public:
  bool onFaceInfo(const char*) override { return true; }
};

class tavin_media_IVideoEncodedFrameObserverWrapperGen : public media::IVideoEncodedFrameObserver,
                                                         public KaloObserverBase {
 public:
  bool onEncodedVideoFrameReceived(uid_t, const uint8_t*, uint32_t,
                                   const EncodedVideoFrameMeta&) override {
    return true;
  }
};

class tavin_media_IAudioSpectrumObserverWrapperGen : public media::IAudioSpectrumObserver,
                                                     public KaloObserverBase {
 public:
  bool onLocalAudioSpectrum(const SpectrumData&) override { return true; }
  bool onRemoteAudioSpectrum(const UserSpectrumInfo*, uint32_t) override { return true; }
};

class tavin_media_IAudioPcmFrameSinkWrapperGen : public media::IAudioPcmFrameSink,
                                                 public KaloObserverBase {
 public:
  void onFrame(PcmFrameData*) override {}
};

class tavin_media_IMediaRecorderObserverWrapperGen : public media::IMediaRecorderObserver,
                                                     public KaloObserverBase {
 public:
  void onRecorderStateChanged(const char* channelId, uid_t uid, int state, int reason) override {
    Emit("MediaRecorderObserver_onRecorderStateChanged_c38849f",
         KALO_ARGS(channelId, uid, state, reason));
  }
  void onRecorderInfoUpdated(const char* channelId, uid_t uid,
                             const RecordingProgress& info) override {
    Emit("MediaRecorderObserver_onRecorderInfoUpdated_64fa74a", KALO_ARGS(channelId, uid, info));
  }
};

class tavin_media_base_IVideoFrameObserverWrapperGen : public media::base::IVideoFrameObserver,
                                                       public KaloObserverBase {
 public:
  void onFrame(const RawVideoFrame*) override {}
  bool isExternal() override {
    Emit("VideoFrameObserver_isExternal");
    return true;
  }
  PixelFormat getVideoFormatPreference() override {
    Emit("VideoFrameObserver_getVideoFormatPreference");
    return PixelFormat::kUnspecified;
  }
};

// No module serves this prefix: a frame's meta-info reaches the host inside the frame's event.
class tavin_media_base_IVideoFrameMetaInfoWrapperGen
    : public SdkWrapper<media::base::IVideoFrameMetaInfo> {
 protected:
  tavin_media_base_IVideoFrameMetaInfoWrapperGen() {
    Bind("VideoFrameMetaInfo_getMetaInfoStr_c81192f",
         &media::base::IVideoFrameMetaInfo::getMetaInfoStr, "key");
  }
};

}  // namespace tavin::kalo::rtc
