// Video frames, encoding, capture and views.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"

namespace tavin {

namespace media::base {

// What the SDK knows about a frame besides its pixels.
class IVideoFrameMetaInfo {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0
  // Null when the frame has nothing under `key`.
  virtual const char* getMetaInfoStr(MetaInfoKey key) const = 0;  // slot 1

 protected:
  ~IVideoFrameMetaInfo() = default;
};

}  // namespace media::base

struct FrameSize {
  int32_t width = 640;
  int32_t height = 480;
};

struct RectArea {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A frame that the SDK hands to an observer.
struct RawVideoFrame {
  PixelFormat type = PixelFormat::kUnspecified;
  int32_t width = 0;
  int32_t height = 0;
  int32_t yStride = 0;
  int32_t uStride = 0;
  int32_t vStride = 0;
  uint8_t* yBuffer = nullptr;
  uint8_t* uBuffer = nullptr;
  uint8_t* vBuffer = nullptr;
  int32_t rotation = 0;
  int64_t renderTimeMs = 0;
  int32_t avsync_type = 0;
  uint8_t* metadata_buffer = nullptr;
  int32_t metadata_size = 0;
  void* sharedContext = nullptr;
  int32_t textureId = 0;
  void* d3d11Texture2d = nullptr;
  float matrix[16]{};
  uint8_t* alphaBuffer = nullptr;
  void* pixelBuffer = nullptr;
  media::base::IVideoFrameMetaInfo* metaInfo = nullptr;
};

// A frame that the host hands to the SDK, as pixels, a texture or both.
struct PushedVideoFrame {
  VideoBufferType type{1};
  PixelFormat format = PixelFormat::kUnspecified;
  void* buffer = nullptr;
  int32_t stride = 0;
  int32_t height = 0;
  int32_t cropLeft = 0;
  int32_t cropTop = 0;
  int32_t cropRight = 0;
  int32_t cropBottom = 0;
  int32_t rotation = 0;
  int64_t timestamp = 0;
  void* eglContext = nullptr;
  GraphicsContextType eglType{};
  int32_t textureId = 0;
  int64_t fence_object = 0;
  float matrix[16]{};
  uint8_t* metadata_buffer = nullptr;
  int32_t metadata_size = 0;
  uint8_t* alphaBuffer = nullptr;
  bool fillAlphaBuffer = false;
  void* d3d11_texture_2d = nullptr;
  int32_t texture_slice_index = 0;
};

struct EncoderAdvancedChoices {
  EncodingPreference encodingPreference{-1};
  CompressionPreference compressionPreference{};
};

struct EncoderSettings {
  VideoCodec codecType{};
  FrameSize dimensions{960, 540};
  int32_t frameRate = 15;
  int32_t bitrate = 0;
  int32_t minBitrate = -1;
  OrientationMode orientationMode{};
  DegradationPreference degradationPreference{};
  MirrorMode mirrorMode{2};
  EncoderAdvancedChoices advanceOptions{};
};

struct CaptureFormat {
  int32_t width = 960;
  int32_t height = 540;
  int32_t fps = 15;
};

struct CameraCaptureSettings {
  Optional<const char*> deviceId{};
  Optional<bool> followEncodeDimensionRatio{};
  CaptureFormat format{0, 0, 0};
};

// The low stream of dual-stream mode.
struct LowStreamSettings {
  FrameSize dimensions{160, 120};
  int32_t kBitrate = 65;
  int32_t framerate = 5;
};

inline constexpr int kSimulcastLayerCount = 7;

struct StreamLayerSettings {
  FrameSize dimensions{0, 0};
  int32_t framerate = 0;
  bool enable = false;
};

struct LayeredStreamSet {
  StreamLayerSettings configs[kSimulcastLayerCount]{};
};

struct EncodedVideoFrameMeta {
  uid_t uid = 0;
  VideoCodec codecType{2};
  int32_t width = 0;
  int32_t height = 0;
  int32_t framesPerSecond = 0;
  VideoFrameType frameType{};
  VideoRotation rotation{};
  int32_t trackId = 0;
  int64_t captureTimeMs = 0;
  int64_t decodeTimeMs = 0;
  VideoStreamType streamType{};
  int64_t presentationMs = -1;
};

// Options of a sender of encoded video.
struct SenderTuning {
  CongestionControl ccMode{};
  VideoCodec codecType{3};
  int32_t targetBitrate = 6500;
};

struct CodecDecodeLevels {
  DecodeLevel hwDecodingLevel{-1};
  DecodeLevel swDecodingLevel{-1};
};

struct CodecSupportEntry {
  VideoCodec codecType{};
  int32_t codecCapMask = 0;
  CodecDecodeLevels codecLevels{};
};

// Options of a remote video subscription.
struct SubscribeSettings {
  Optional<VideoStreamType> type{};
  Optional<bool> encodedFrameOnly{};
};

// A view and the stream that it shows.
struct RenderTarget {
  uid_t uid = 0;
  uid_t subviewUid = 0;
  void* view = nullptr;
  uint32_t backgroundColor = 0;
  RenderMode renderMode{1};
  MirrorMode mirrorMode{};
  ViewSetupMode setupMode{};
  VideoSourceType sourceType = VideoSourceType::kCamera;
  int32_t mediaPlayerId = -3;
  RectArea cropArea{};
  bool enableAlphaMask = false;
  VideoPipelinePosition position{1};
};

struct StillImageTrackSettings {
  const char* imageUrl = nullptr;
  int32_t fps = 1;
  MirrorMode mirrorMode{2};
};

// A snapshot request.
struct PositionedFile {
  const char* filePath = nullptr;
  VideoPipelinePosition position{4};
};

struct LensInfo {
  int32_t cameraDirection = 0;
  FocalLengthType focalLengthType{};
};

struct VideoTrackDescriptor {
  bool isLocal = false;
  uid_t ownerUid = 0;
  uint32_t trackId = 0;
  const char* channelId = nullptr;
  VideoCodec codecType{};
  bool encodedFrameOnly = false;
  VideoSourceType sourceType = VideoSourceType::kCamera;
  uint32_t observationPosition = 0;
};

}  // namespace tavin
