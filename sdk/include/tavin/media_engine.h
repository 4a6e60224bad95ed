// Raw and encoded media, pushed into the SDK or taken from it.
#pragma once

#include <stdint.h>

#include "tavin/enums.h"
#include "tavin/media_observers.h"
#include "tavin/types.h"

namespace tavin {

enum class AudioTrackKind : int32_t {};
enum class ExternalVideoKind : int32_t {};

namespace media {

// Queried with InterfaceId::kMediaEngine; each successful query is matched by one release().
class IMediaEngine {
 public:
  // One observer of each kind, which stays the caller's; null detaches it.
  virtual int registerAudioFrameObserver(IAudioFrameObserver* observer) = 0;  // slot 0
  virtual int registerVideoFrameObserver(IVideoFrameObserver* observer) = 0;  // slot 1
  virtual int registerVideoEncodedFrameObserver(
      IVideoEncodedFrameObserver* observer) = 0;                          // slot 2
  virtual int registerFaceInfoObserver(IFaceInfoObserver* observer) = 0;  // slot 3

  // External sources and sinks. The memory that a frame points to stays the caller's.
  virtual int pushAudioFrame(const RawAudioFrame& frame, uint32_t trackId) = 0;  // slot 4
  virtual int pullAudioFrame(RawAudioFrame& frame) = 0;                          // slot 5
  virtual int setExternalVideoSource(bool enabled, bool useTexture, ExternalVideoKind sourceType,
                                     SenderTuning encodedVideoOption) = 0;  // slot 6
  virtual int setExternalAudioSource(bool enabled, int sampleRate, int channels, bool localPlayback,
                                     bool publish) = 0;  // slot 7
  virtual uint32_t createCustomAudioTrack(AudioTrackKind trackType,
                                          const CustomAudioTrackSettings& config) = 0;   // slot 8
  virtual int destroyCustomAudioTrack(uint32_t trackId) = 0;                             // slot 9
  virtual int setExternalAudioSink(bool enabled, int sampleRate, int channels) = 0;      // slot 10
  virtual int enableCustomAudioLocalPlayback(uint32_t trackId, bool enabled) = 0;        // slot 11
  virtual int pushVideoFrame(const PushedVideoFrame& frame, uint32_t videoTrackId) = 0;  // slot 12
  virtual int pushEncodedVideoImage(const uint8_t* imageBuffer, int length,
                                    const EncodedVideoFrameMeta& videoEncodedFrameInfo,
                                    uint32_t videoTrackId) = 0;  // slot 13

  // A renderer is called until removeVideoFrameRenderer returns.
  virtual int addVideoFrameRenderer(IVideoFrameObserver* renderer) = 0;     // slot 14
  virtual int removeVideoFrameRenderer(IVideoFrameObserver* renderer) = 0;  // slot 15

  virtual void release() = 0;  // slot 16

 protected:
  ~IMediaEngine() = default;
};

}  // namespace media
}  // namespace tavin
