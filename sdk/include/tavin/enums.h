// The enumerations that structures and interfaces share. The bridge passes any 32-bit value on
// unchanged, so only the values that it gives a meaning to are named.
#pragma once

#include <stdint.h>

namespace tavin {

// Gives each option its own four-byte type, so passing one kind where another is expected fails to
// compile while the binary layout stays that of a plain int32_t. Because the underlying type is
// fixed, a cast from any int32_t is well defined even when no enumerator has that value: 3 cast to
// VideoSourceType stays 3. A switch over these types must therefore expect unnamed values.
// Value-initialization gives 0, which here reads as kCamera rather than as "not set".
enum class VideoSourceType : int32_t {
  kCamera = 0,
  kMediaPlayer = 5,
  kRemote = 9,
  kTranscoded = 10,
};

// kalo_rendering.h repeats this enumeration for hosts without the SDK's headers. Names, values and
// width must match there, or host and library would read a frame's `type` differently.
enum class PixelFormat : int32_t {
  kUnspecified = 0,
  kThreePlanes = 1,
  kFourBytesPerPixel = 4,
};

// The levels above kNone are single bits, so 2 and 4 combine to a distinct 6, but a scoped
// enumeration has no built-in `|`: combining takes casts to int32_t.
enum class LogLevel : int32_t { kNone = 0, kInfo = 1, kWarning = 2, kError = 4, kFatal = 8 };

// Zero is a real key, so a value-initialized one already asks for kFaceCapture.
enum class MetaInfoKey : int32_t { kFaceCapture = 0 };

// An empty list still makes a complete type that holds numbers: static_cast<ClientRole>(2) keeps
// 2, and casting back to int32_t returns it.
enum class AccessPointMode : int32_t {};
enum class AudienceLatency : int32_t {};
enum class AudioCodec : int32_t {};
enum class AudioCodecProfile : int32_t {};
enum class AudioEncoding : int32_t {};
enum class AudioFrameType : int32_t {};
enum class AudioRecordingQuality : int32_t {};
enum class AudioRecordingSource : int32_t {};
enum class AudioSampleRate : int32_t {};
enum class AudioScenario : int32_t {};
enum class AudioTapPosition : int32_t {};
enum class BackdropSource : int32_t {};
enum class BlurDegree : int32_t {};
enum class BrightnessLevel : int32_t {};
enum class BytesPerSample : int32_t {};
enum class ChannelProfile : int32_t {};
enum class CipherMode : int32_t {};
enum class ClientRole : int32_t {};
enum class CompressionPreference : int32_t {};
enum class CongestionControl : int32_t {};
enum class ContainerFormat : int32_t {};
enum class ContrastLevel : int32_t {};
enum class DecodeLevel : int32_t {};
enum class DegradationPreference : int32_t {};
enum class DenoiseLevel : int32_t {};
enum class DenoiseMode : int32_t {};
enum class DownscaleLevel : int32_t {};
enum class EncodingPreference : int32_t {};
enum class FocalLengthType : int32_t {};
enum class GraphicsContextType : int32_t {};
enum class InspectionType : int32_t {};
enum class LowLightLevel : int32_t {};
enum class LowLightMode : int32_t {};
enum class MattingModel : int32_t {};
enum class MediaSourceType : int32_t {};
enum class MirrorMode : int32_t {};
enum class MixVideoCodec : int32_t {};
enum class OrientationMode : int32_t {};
enum class OverlayFitMode : int32_t {};
enum class PlayerTrackType : int32_t {};
enum class ProbeState : int32_t {};
enum class QualityAdaptation : int32_t {};
enum class RawAudioMode : int32_t {};
enum class RecordedStreamType : int32_t {};
enum class RenderMode : int32_t {};
enum class ShareableSourceType : int32_t {};
enum class ThreadPriority : int32_t {};
enum class TrackCacheStatus : int32_t {};
enum class VideoBufferType : int32_t {};
enum class VideoCodec : int32_t {};
enum class VideoCodecProfile : int32_t {};
enum class VideoFrameType : int32_t {};
enum class VideoPipelinePosition : int32_t {};
enum class VideoRotation : int32_t {};
enum class VideoStreamType : int32_t {};
enum class ViewSetupMode : int32_t {};

}  // namespace tavin
