// Structures that configure the engine, a channel connection, relay, encryption and the self-tests.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"

namespace tavin {

namespace rtc {
// Holds the settings that a caller fills in before starting the engine, joining or leaving a
// channel, relaying, encrypting or testing. Fields with an initializer give a usable starting
// value, while Optional fields keep "not given" apart from false or zero. Strings and lists are
// bare pointers that these structures never free, so their memory stays the caller's concern.
// ChannelConnection is the piece that ties the per-connection calls to their channel.
class IRtcEngineEventHandler;
}

struct LogFileSettings {
  const char* filePath = nullptr;
  // 2048 KB is 2 MB.
  uint32_t fileSizeInKB = 2048;
  LogLevel level = LogLevel::kInfo;
};

struct EngineInitSettings {
  rtc::IRtcEngineEventHandler* eventHandler = nullptr;
  const char* appId = nullptr;
  void* context = nullptr;
  ChannelProfile channelProfile{1};
  AudioScenario audioScenario{};
  // All 32 bits are set. The unsigned type matters: read as a signed int, the same bits are -1.
  uint32_t areaCode = 0xFFFFFFFF;
  LogFileSettings logConfig{};
  Optional<ThreadPriority> threadPriority{};
  bool useExternalEglContext = false;
  bool domainLimit = false;
  bool autoRegisterTavinExtensions = true;
};

struct LogServerEndpoint {
  const char* serverDomain = nullptr;
  const char* serverPath = nullptr;
  int32_t serverPort = 0;
  bool serverHttps = true;
};

struct ExtraProxySettings {
  LogServerEndpoint logUploadServer{};
};

// A local access point.
struct PrivateAccessSettings {
  // An array of string pointers. ipListSize counts its strings, and domainListSize does so for the
  // domain list.
  const char** ipList = nullptr;
  int32_t ipListSize = 0;
  const char** domainList = nullptr;
  int32_t domainListSize = 0;
  const char* verifyDomainName = nullptr;
  AccessPointMode mode{};
  ExtraProxySettings advancedConfig{};
  bool disableAut = true;
};

// Both fields together name a connection, so the same channel with another localUid is a different
// one. Use the same pair in later calls as when joining.
struct ChannelConnection {
  const char* channelId = nullptr;
  uid_t localUid = 0;
};

// What one connection publishes and subscribes to.
struct ChannelPublishSettings {
  Optional<bool> publishCameraTrack{};
  Optional<bool> publishSecondaryCameraTrack{};
  Optional<bool> publishThirdCameraTrack{};
  Optional<bool> publishFourthCameraTrack{};
  Optional<bool> publishMicrophoneTrack{};
  Optional<bool> publishScreenTrack{};
  Optional<bool> publishSecondaryScreenTrack{};
  Optional<bool> publishThirdScreenTrack{};
  Optional<bool> publishFourthScreenTrack{};
  Optional<bool> publishCustomAudioTrack{};
  // A separate setting from publishCustomAudioTrack: one says whether to publish, the other which
  // track. This id is signed, customVideoTrackId is unsigned.
  Optional<int32_t> publishCustomAudioTrackId{};
  Optional<bool> publishCustomVideoTrack{};
  Optional<bool> publishEncodedVideoTrack{};
  Optional<bool> publishMediaPlayerAudioTrack{};
  Optional<bool> publishMediaPlayerVideoTrack{};
  Optional<bool> publishTranscodedVideoTrack{};
  Optional<bool> publishMixedAudioTrack{};
  Optional<bool> publishLipSyncTrack{};
  Optional<bool> autoSubscribeAudio{};
  Optional<bool> autoSubscribeVideo{};
  Optional<bool> enableAudioRecordingOrPlayout{};
  Optional<int32_t> publishMediaPlayerId{};
  Optional<ClientRole> clientRoleType{};
  Optional<AudienceLatency> audienceLatencyLevel{};
  Optional<VideoStreamType> defaultVideoStreamType{};
  Optional<ChannelProfile> channelProfile{};
  Optional<int32_t> audioDelayMs{};
  Optional<int32_t> mediaPlayerAudioDelayMs{};
  // Can be unset, set to null or set to a string, so test that it is set before reading the
  // pointer.
  Optional<const char*> token{};
  Optional<bool> enableBuiltInMediaEncryption{};
  Optional<bool> publishRhythmPlayerTrack{};
  Optional<bool> isInteractiveAudience{};
  Optional<uint32_t> customVideoTrackId{};
  Optional<bool> isAudioFilterable{};
  Optional<const char*> parameters{};
};

// What leaving a channel stops.
struct ChannelExitSettings {
  bool stopAudioMixing = true;
  bool stopAllEffect = true;
  bool stopMicrophoneRecording = true;
};

struct AudienceRoleSettings {
  AudienceLatency audienceLatencyLevel{2};
};

struct AccountBinding {
  uid_t uid = 0;
  // Room for 255 characters and the terminating zero, held in the structure so that the text lives
  // as long as the record.
  char userAccount[256]{};
};

struct DataChannelSettings {
  bool syncWithAudio = false;
  bool ordered = false;
};

struct MediaCipherSettings {
  CipherMode encryptionMode{7};
  const char* encryptionKey = nullptr;
  // 32 raw bytes, not a string, so a zero byte doesn't end it. A copy of the structure gets its
  // own salt but shares the key's memory through the pointer.
  uint8_t encryptionKdfSalt[32]{};
  bool datastreamEncryptionEnabled = false;
};

// The echo test.
struct LoopbackTestSettings {
  void* view = nullptr;
  bool enableAudio = true;
  bool enableVideo = true;
  const char* token = nullptr;
  const char* channelId = nullptr;
  int32_t intervalInSeconds = 2;
};

// The SDK steps through arrays of these, so the size matters: on 32-bit Windows it is 12 bytes,
// and destination 2 starts at offset 24.
struct RelayChannelEntry {
  uid_t uid = 0;
  const char* channelName = nullptr;
  const char* token = nullptr;
};

// Relays one source channel's media into a list of destination channels.
struct RelaySettings {
  RelayChannelEntry* srcInfo = nullptr;
  RelayChannelEntry* destInfos = nullptr;
  // Counts the entries of destInfos and doesn't include the source, which is a single entry. Two
  // destinations mean 2, not 3.
  int32_t destCount = 0;
};

// The target of an extension call.
struct FrameOriginContext {
  MediaSourceType mediaSourceType{100};
  uid_t remoteUid = 0;
  const char* channelId = nullptr;
  uid_t localUid = 0;
};

// The last-mile probe test.
struct NetworkProbeSettings {
  bool probeUplink = false;
  bool probeDownlink = false;
  uint32_t expectedUplinkBitrate = 0;
  uint32_t expectedDownlinkBitrate = 0;
};

}  // namespace tavin
