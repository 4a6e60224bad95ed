// Structures of the media player, the recorder, the music catalog, spatial audio and raw packets.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"

namespace tavin {

namespace media::base {
// Defines the plain records that pass between the caller and the player, recorder, music catalog
// and spatial audio parts. Strings, lists and packet data are mostly bare pointers, often with a
// count beside them, and copying a record copies the pointer, not what it leads to. A few records
// hold their text or samples inside themselves instead. The interfaces are merely declared here,
// which is enough for the pointers to them.
class IMediaPlayerCustomDataProvider;
}

namespace rtc {
class IMusicContentCenterEventHandler;
class IRtcEngine;
}  // namespace rtc

struct PlayerOpenSource {
  const char* url = nullptr;
  const char* uri = nullptr;
  int64_t startPos = 0;
  bool autoPlay = true;
  bool enableCache = false;
  bool enableMultiAudioTrack = false;
  // Unset is a third state beside true and false, so a caller can leave the question open.
  Optional<bool> isTavinSource{};
  Optional<bool> isLiveSource{};
  media::base::IMediaPlayerCustomDataProvider* provider = nullptr;
};

// One media stream of an opened file.
struct PlayerTrackInfo {
  int32_t streamIndex = 0;
  PlayerTrackType streamType{};
  // The text lies inside the structure: 49 characters at most, plus the terminating zero.
  char codecName[50]{};
  char language[50]{};
  int32_t videoFrameRate = 0;
  int32_t videoBitRate = 0;
  int32_t videoWidth = 0;
  int32_t videoHeight = 0;
  int32_t videoRotation = 0;
  int32_t audioSampleRate = 0;
  int32_t audioChannels = 0;
  int32_t audioBitsPerSample = 0;
  int64_t duration = 0;
};

// Audio that a player has decoded.
struct PcmFrameData {
  // Bounds samples_per_channel_ * num_channels_. For 10 ms of stereo at 48 kHz that is 480 * 2 =
  // 960 values, well within it.
  static constexpr int kMaxSamples = 9600;  // 100 ms of stereo at 48 kHz.

  int64_t capture_timestamp = 0;
  uint32_t samples_per_channel_ = 0;
  int32_t sample_rate_hz_ = 0;
  uint32_t num_channels_ = 0;
  int32_t audio_track_number_ = 0;
  BytesPerSample bytes_per_sample{2};
  // Held inline, so each copy of the structure moves 19200 bytes of samples, however few are in
  // use.
  int16_t samples[kMaxSamples]{};  // The first samples_per_channel_ * num_channels_ are in use.
};

struct PlayerCacheCounters {
  int64_t fileSize = 0;
  int64_t cacheSize = 0;
  int64_t downloadSize = 0;
};

struct PlaybackRates {
  int32_t videoFps = 0;
  int32_t videoBitrateInKbps = 0;
  int32_t audioBitrateInKbps = 0;
  int32_t totalBitrateInKbps = 0;
};

struct PlayerStateUpdate {
  const char* internalPlayerUuid = nullptr;
  const char* deviceId = nullptr;
  int32_t videoHeight = 0;
  int32_t videoWidth = 0;
  int32_t audioSampleRate = 0;
  int32_t audioChannels = 0;
  int32_t audioBitsPerSample = 0;
};

struct SourceBitrateEntry {
  int32_t bitrateInKbps = 0;
  const char* name = nullptr;
};

struct RecorderSettings {
  const char* storagePath = nullptr;
  ContainerFormat containerFormat{1};
  RecordedStreamType streamType{3};
  // 120000 ms is two minutes.
  int32_t maxDurationMs = 120000;
  int32_t recorderInfoUpdateInterval = 0;
};

struct RecordingProgress {
  const char* fileName = nullptr;
  uint32_t durationMs = 0;
  uint32_t fileSize = 0;
};

// The stream that a recorder records.
struct RecordedStreamRef {
  const char* channelId = nullptr;
  uid_t uid = 0;
};

struct CatalogServiceSettings {
  const char* appId = nullptr;
  const char* token = nullptr;
  // Wider than uid_t: RelayChannelEntry fits a uid_t and two 4-byte pointers into 12 bytes on
  // 32-bit Windows. Storing this value in a uid_t could lose its upper half.
  int64_t mccUid = 0;
  int32_t maxCacheSize = 10;
  const char* mccDomain = nullptr;
  rtc::IMusicContentCenterEventHandler* eventHandler = nullptr;
};

// The SDK walks arrays of these in 8-byte steps, so another field would misplace the second entry
// and those after it.
struct HighlightSpan {
  int32_t startTimeMs = 0;
  int32_t endTimeMs = 0;
};

struct MusicVideoVariant {
  const char* resolution = nullptr;
  const char* bandwidth = nullptr;
};

struct CatalogTrack {
  int64_t songCode = 0;
  const char* name = nullptr;
  const char* singer = nullptr;
  const char* poster = nullptr;
  const char* releaseTime = nullptr;
  int32_t durationS = 0;
  int32_t type = 0;
  int32_t pitchType = 0;
  // Counts the entries of the list below it, as the two later counts do for theirs. Set count and
  // pointer together: a count of 2 makes entries 0 and 1 readable.
  int32_t lyricCount = 0;
  int32_t* lyricList = nullptr;
  int32_t climaxSegmentCount = 0;
  HighlightSpan* climaxSegmentList = nullptr;
  int32_t mvPropertyCount = 0;
  MusicVideoVariant* mvPropertyList = nullptr;
};

struct TrackCacheEntry {
  int64_t songCode = 0;
  TrackCacheStatus status{};
};

struct ChartEntry {
  const char* chartName = nullptr;
  int32_t id = 0;
};

// The spatial audio parameters of one remote speaker or player.
struct SpeakerSpatialParams {
  Optional<double> speaker_azimuth{};
  Optional<double> speaker_elevation{};
  Optional<double> speaker_distance{};
  Optional<int32_t> speaker_orientation{};
  Optional<bool> enable_blur{};
  Optional<bool> enable_air_absorb{};
  Optional<double> speaker_attenuation{};
  Optional<bool> enable_doppler{};
};

// Where a voice is and which way it faces.
struct VoicePlacement {
  float position[3]{};
  float forward[3]{};
};

// A box given by its position, three axes and a length along each. The axes and lengths start at
// zero, so a zone has no extent until the caller fills them in.
struct SoundZone {
  int32_t zoneSetId = 0;
  float position[3]{};
  float forward[3]{};
  float right[3]{};
  float up[3]{};
  float forwardLength = 0;
  float rightLength = 0;
  float upLength = 0;
  float audioAttenuation = 0;
};

struct SpatialEngineSetup {
  rtc::IRtcEngine* rtcEngine = nullptr;
};

// Metadata that travels with a video stream.
struct SideMetadataPacket {
  uid_t uid = 0;
  uint32_t size = 0;
  // Writable, unlike the buffer of RawPacket. `size` gives the length in both.
  uint8_t* buffer = nullptr;
  int64_t timeStampMs = 0;
};

// One audio or video packet.
struct RawPacket {
  const uint8_t* buffer = nullptr;
  uint32_t size = 0;
};

struct SideDataPacket {
  int32_t type = 0;
  int64_t timestamp = 0;
  int64_t frame_index = 0;
  uint8_t* private_data = nullptr;
  int32_t data_size = 0;
};

}  // namespace tavin
