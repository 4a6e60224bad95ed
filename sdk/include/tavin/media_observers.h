// The interfaces through which media flows out of the SDK and into a player. The SDK calls them on
// its own threads and never owns them; frames and their memory are valid only during the call.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"
#include "tavin/types.h"

// The default bodies ignore their arguments, whose names document them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavin::media {

class IAudioFrameObserverBase {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0

  virtual bool onRecordAudioFrame(const char* channelId, RawAudioFrame& audioFrame) = 0;  // slot 1
  virtual bool onPlaybackAudioFrame(const char* channelId,
                                    RawAudioFrame& audioFrame) = 0;                      // slot 2
  virtual bool onMixedAudioFrame(const char* channelId, RawAudioFrame& audioFrame) = 0;  // slot 3
  virtual bool onEarMonitoringAudioFrame(RawAudioFrame& audioFrame) = 0;                 // slot 4
  virtual bool onPlaybackAudioFrameBeforeMixing(const char* channelId, const char* userId,
                                                RawAudioFrame& audioFrame) {  // slot 5
    return true;
  }

  // Which frames the observer wants, and in which format.
  virtual int GetFramePositionMask() = 0;  // slot 6
  virtual AudioCallbackFormat* GetPlaybackFrameParameters(
      AudioCallbackFormat* result) = 0;  // slot 7
  AudioCallbackFormat GetPlaybackFrameParameters() {
    return Returned(this, &IAudioFrameObserverBase::GetPlaybackFrameParameters);
  }
  virtual AudioCallbackFormat* GetRecordingFrameParameters(
      AudioCallbackFormat* result) = 0;  // slot 8
  AudioCallbackFormat GetRecordingFrameParameters() {
    return Returned(this, &IAudioFrameObserverBase::GetRecordingFrameParameters);
  }
  virtual AudioCallbackFormat* GetMixedFrameParameters(AudioCallbackFormat* result) = 0;  // slot 9
  AudioCallbackFormat GetMixedFrameParameters() {
    return Returned(this, &IAudioFrameObserverBase::GetMixedFrameParameters);
  }
  virtual AudioCallbackFormat* GetEarMonitoringFrameParameters(
      AudioCallbackFormat* result) = 0;  // slot 10
  AudioCallbackFormat GetEarMonitoringFrameParameters() {
    return Returned(this, &IAudioFrameObserverBase::GetEarMonitoringFrameParameters);
  }

 protected:
  ~IAudioFrameObserverBase() = default;
};

class IAudioFrameObserver : public IAudioFrameObserverBase {
 public:
  virtual bool onPlaybackAudioFrameBeforeMixing(const char* channelId, uid_t uid,
                                                RawAudioFrame& audioFrame) = 0;  // slot 11
  using IAudioFrameObserverBase::onPlaybackAudioFrameBeforeMixing;
};

class IVideoFrameObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0

  virtual bool onCaptureVideoFrame(VideoSourceType sourceType,
                                   RawVideoFrame& videoFrame) = 0;  // slot 1
  virtual bool onPreEncodeVideoFrame(VideoSourceType sourceType,
                                     RawVideoFrame& videoFrame) = 0;                       // slot 2
  virtual bool onMediaPlayerVideoFrame(RawVideoFrame& videoFrame, int mediaPlayerId) = 0;  // slot 3
  virtual bool onRenderVideoFrame(const char* channelId, uid_t remoteUid,
                                  RawVideoFrame& videoFrame) = 0;      // slot 4
  virtual bool onTranscodedVideoFrame(RawVideoFrame& videoFrame) = 0;  // slot 5

  // Which frames the observer wants, and in which form. The SDK may ask at any time.
  virtual int getFrameProcessMode() = 0;               // slot 6
  virtual PixelFormat getVideoFormatPreference() = 0;  // slot 7
  virtual bool getRotationFlag() = 0;                  // slot 8
  virtual bool getMirrorFlag() = 0;                    // slot 9
  virtual uint32_t getObservedPositionMask() = 0;      // slot 10
  virtual bool isExternal() = 0;                       // slot 11

 protected:
  ~IVideoFrameObserver() = default;
};

class IFaceInfoObserver {
 public:
  virtual bool onFaceInfo(const char* outFaceInfo) = 0;        // slot 0
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 1

 protected:
  ~IFaceInfoObserver() = default;
};

class IVideoEncodedFrameObserver {
 public:
  virtual bool onEncodedVideoFrameReceived(
      uid_t uid, const uint8_t* imageBuffer, uint32_t length,
      const EncodedVideoFrameMeta& videoEncodedFrameInfo) = 0;  // slot 0
  virtual void* destructorSlot(unsigned int) { return this; }   // slot 1

 protected:
  ~IVideoEncodedFrameObserver() = default;
};

class IAudioSpectrumObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }       // slot 0
  virtual bool onLocalAudioSpectrum(const SpectrumData& data) = 0;  // slot 1
  virtual bool onRemoteAudioSpectrum(const UserSpectrumInfo* spectrums,
                                     uint32_t spectrumNumber) = 0;  // slot 2

 protected:
  ~IAudioSpectrumObserver() = default;
};

// Receives the audio that a player decodes.
class IAudioPcmFrameSink {
 public:
  virtual void onFrame(PcmFrameData* frame) = 0;               // slot 0
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 1

 protected:
  ~IAudioPcmFrameSink() = default;
};

class IMediaRecorderObserver {
 public:
  virtual void onRecorderStateChanged(const char* channelId, uid_t uid, int state,
                                      int reason) = 0;  // slot 0
  virtual void onRecorderInfoUpdated(const char* channelId, uid_t uid,
                                     const RecordingProgress& info) = 0;  // slot 1
  virtual void* destructorSlot(unsigned int) { return this; }             // slot 2

 protected:
  ~IMediaRecorderObserver() = default;
};

namespace base {

// Receives the video that a player decodes.
class IVideoFrameObserver {
 public:
  virtual void onFrame(const RawVideoFrame* frame) = 0;                                 // slot 0
  virtual void* destructorSlot(unsigned int) { return this; }                           // slot 1
  virtual bool isExternal() { return true; }                                            // slot 2
  virtual PixelFormat getVideoFormatPreference() { return PixelFormat::kUnspecified; }  // slot 3

 protected:
  ~IVideoFrameObserver() = default;
};

// Supplies a player's media in place of a url. It must outlive the player that was opened on it.
class IMediaPlayerCustomDataProvider {
 public:
  virtual int onReadData(uint8_t* buffer, int bufferSize) = 0;  // slot 0
  virtual int64_t onSeek(int64_t offset, int whence) = 0;       // slot 1
  virtual void* destructorSlot(unsigned int) { return this; }   // slot 2

 protected:
  ~IMediaPlayerCustomDataProvider() = default;
};

}  // namespace base
}  // namespace tavin::media

#pragma GCC diagnostic pop
