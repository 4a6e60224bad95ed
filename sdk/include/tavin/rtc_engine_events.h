// The engine's callbacks. The SDK calls them on its own threads, possibly several at once. Texts,
// arrays and bytes stay the SDK's and are valid only during the call; a text may be null.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"
#include "tavin/types.h"

// The default bodies ignore their arguments, whose names document them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavin::rtc {

class IRtcEngineEventHandler {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0

  // Tells the SDK which of the two interfaces the handler implements.
  virtual const char* getHandlerType() const { return "event_handler"; }  // slot 1

  virtual void onJoinChannelSuccess(const char* channel, uid_t uid, int elapsed) {}    // slot 2
  virtual void onRejoinChannelSuccess(const char* channel, uid_t uid, int elapsed) {}  // slot 3
  virtual void onProxyConnected(const char* channel, uid_t uid, int proxyType,
                                const char* localProxyIp, int elapsed) {}                // slot 4
  virtual void onError(int err, const char* msg) {}                                      // slot 5
  virtual void onAudioQuality(uid_t uid, int quality, uint16_t delay, uint16_t lost) {}  // slot 6
  virtual void onLastmileProbeResult(const NetworkProbeResult& result) {}                // slot 7
  virtual void onAudioVolumeIndication(const SpeakerVolumeEntry* speakers, uint32_t speakerNumber,
                                       int totalVolume) {}   // slot 8
  virtual void onLeaveChannel(const ChannelStats& stats) {}  // slot 9
  virtual void onRtcStats(const ChannelStats& stats) {}      // slot 10
  virtual void onAudioDeviceStateChanged(const char* deviceId, int deviceType, int deviceState) {
  }                                                               // slot 11
  virtual void onAudioMixingPositionChanged(int64_t position) {}  // slot 12
  virtual void onAudioMixingFinished() {}                         // slot 13
  virtual void onAudioEffectFinished(int soundId) {}              // slot 14
  virtual void onVideoDeviceStateChanged(const char* deviceId, int deviceType, int deviceState) {
  }                                                                                // slot 15
  virtual void onNetworkQuality(uid_t uid, int txQuality, int rxQuality) {}        // slot 16
  virtual void onIntraRequestReceived() {}                                         // slot 17
  virtual void onUplinkNetworkInfoUpdated(const UplinkEstimate& info) {}           // slot 18
  virtual void onDownlinkNetworkInfoUpdated(const DownlinkQualityReport& info) {}  // slot 19
  virtual void onLastmileQuality(int quality) {}                                   // slot 20
  virtual void onFirstLocalVideoFrame(VideoSourceType source, int width, int height, int elapsed) {
  }                                                                                     // slot 21
  virtual void onFirstLocalVideoFramePublished(VideoSourceType source, int elapsed) {}  // slot 22
  virtual void onFirstRemoteVideoDecoded(uid_t uid, int width, int height, int elapsed) {
  }  // slot 23
  virtual void onVideoSizeChanged(VideoSourceType sourceType, uid_t uid, int width, int height,
                                  int rotation) {}  // slot 24
  virtual void onLocalVideoStateChanged(VideoSourceType source, int state, int reason) {
  }  // slot 25
  virtual void onRemoteVideoStateChanged(uid_t uid, int state, int reason, int elapsed) {
  }                                                                                       // slot 26
  virtual void onFirstRemoteVideoFrame(uid_t uid, int width, int height, int elapsed) {}  // slot 27
  virtual void onUserJoined(uid_t uid, int elapsed) {}                                    // slot 28
  virtual void onUserOffline(uid_t uid, int reason) {}                                    // slot 29
  virtual void onUserMuteAudio(uid_t uid, bool muted) {}                                  // slot 30
  virtual void onUserMuteVideo(uid_t uid, bool muted) {}                                  // slot 31
  virtual void onUserEnableVideo(uid_t uid, bool enabled) {}                              // slot 32
  virtual void onUserStateChanged(uid_t uid, int state) {}                                // slot 33
  virtual void onUserEnableLocalVideo(uid_t uid, bool enabled) {}                         // slot 34
  virtual void onRemoteAudioStats(const IncomingAudioStats& stats) {}                     // slot 35
  virtual void onLocalAudioStats(const OutgoingAudioStats& stats) {}                      // slot 36
  virtual void onLocalVideoStats(VideoSourceType source, const OutgoingVideoStats& stats) {
  }                                                                                 // slot 37
  virtual void onRemoteVideoStats(const IncomingVideoStats& stats) {}               // slot 38
  virtual void onCameraReady() {}                                                   // slot 39
  virtual void onCameraFocusAreaChanged(int x, int y, int width, int height) {}     // slot 40
  virtual void onCameraExposureAreaChanged(int x, int y, int width, int height) {}  // slot 41
  virtual void onVideoStopped() {}                                                  // slot 42
  virtual void onAudioMixingStateChanged(int state, int reason) {}                  // slot 43
  virtual void onRhythmPlayerStateChanged(int state, int reason) {}                 // slot 44
  virtual void onConnectionLost() {}                                                // slot 45
  virtual void onConnectionInterrupted() {}                                         // slot 46
  virtual void onConnectionBanned() {}                                              // slot 47
  virtual void onStreamMessage(uid_t uid, int streamId, const void* data, uint32_t length,
                               uint64_t sentTs) {}  // slot 48
  virtual void onStreamMessageError(uid_t uid, int streamId, int code, int missed, int cached) {
  }                                                                  // slot 49
  virtual void onRequestToken() {}                                   // slot 50
  virtual void onTokenPrivilegeWillExpire(const char* token) {}      // slot 51
  virtual void onFirstLocalAudioFramePublished(int elapsed) {}       // slot 52
  virtual void onFirstRemoteAudioDecoded(uid_t uid, int elapsed) {}  // slot 53
  virtual void onFirstRemoteAudioFrame(uid_t uid, int elapsed) {}    // slot 54
  virtual void onLocalAudioStateChanged(int state, int reason) {}    // slot 55
  virtual void onRemoteAudioStateChanged(uid_t uid, int state, int reason, int elapsed) {
  }                                                   // slot 56
  virtual void onActiveSpeaker(uid_t uid) {}          // slot 57
  virtual void onContentInspectResult(int result) {}  // slot 58
  virtual void onSnapshotTaken(uid_t uid, const char* filePath, int width, int height,
                               int errCode) {}  // slot 59
  virtual void onClientRoleChanged(int oldRole, int newRole,
                                   const AudienceRoleSettings& newRoleOptions) {}      // slot 60
  virtual void onClientRoleChangeFailed(int reason, int currentRole) {}                // slot 61
  virtual void onAudioDeviceVolumeChanged(int deviceType, int volume, bool muted) {}   // slot 62
  virtual void onRtmpStreamingStateChanged(const char* url, int state, int reason) {}  // slot 63
  virtual void onRtmpStreamingEvent(const char* url, int eventCode) {}                 // slot 64
  virtual void onTranscodingUpdated() {}                                               // slot 65
  virtual void onAudioRoutingChanged(int routing) {}                                   // slot 66
  virtual void onChannelMediaRelayStateChanged(int state, int code) {}                 // slot 67
  virtual void onLocalPublishFallbackToAudioOnly(bool isFallbackOrRecover) {}          // slot 68
  virtual void onRemoteSubscribeFallbackToAudioOnly(uid_t uid, bool isFallbackOrRecover) {
  }  // slot 69
  virtual void onRemoteAudioTransportStats(uid_t uid, uint16_t delay, uint16_t lost,
                                           uint16_t rxKBitRate) {}  // slot 70
  virtual void onRemoteVideoTransportStats(uid_t uid, uint16_t delay, uint16_t lost,
                                           uint16_t rxKBitRate) {}              // slot 71
  virtual void onConnectionStateChanged(int state, int reason) {}               // slot 72
  virtual void onWlAccMessage(int reason, int action, const char* wlAccMsg) {}  // slot 73
  virtual void onWlAccStats(const AcceleratorGain& currentStats,
                            const AcceleratorGain& averageStats) {}          // slot 74
  virtual void onNetworkTypeChanged(int type) {}                             // slot 75
  virtual void onEncryptionError(int errorType) {}                           // slot 76
  virtual void onPermissionError(int permissionType) {}                      // slot 77
  virtual void onLocalUserRegistered(uid_t uid, const char* userAccount) {}  // slot 78
  virtual void onUserInfoUpdated(uid_t uid, const AccountBinding& info) {}   // slot 79
  virtual void onUserAccountUpdated(uid_t uid, const char* userAccount) {}   // slot 80
  virtual void onVideoRenderingTracingResult(uid_t uid, int currentEvent,
                                             FirstFrameTimeline tracingInfo) {}        // slot 81
  virtual void onLocalVideoTranscoderError(const LocalMixInput& stream, int error) {}  // slot 82
  virtual void onUploadLogResult(const char* requestId, bool success, int reason) {}   // slot 83
  virtual void onAudioSubscribeStateChanged(const char* channel, uid_t uid, int oldState,
                                            int newState, int elapseSinceLastState) {}  // slot 84
  virtual void onVideoSubscribeStateChanged(const char* channel, uid_t uid, int oldState,
                                            int newState, int elapseSinceLastState) {}  // slot 85
  virtual void onAudioPublishStateChanged(const char* channel, int oldState, int newState,
                                          int elapseSinceLastState) {}  // slot 86
  virtual void onVideoPublishStateChanged(VideoSourceType source, const char* channel, int oldState,
                                          int newState, int elapseSinceLastState) {}  // slot 87
  virtual void onTranscodedStreamLayoutInfo(uid_t uid, int width, int height, int layoutCount,
                                            const UserVideoRegion* layoutlist) {}  // slot 88
  virtual void onAudioMetadataReceived(uid_t uid, const void* metadata, uint32_t length) {
  }  // slot 89
  virtual void onExtensionEvent(const char* provider, const char* extension, const char* key,
                                const char* value) {}                              // slot 90
  virtual void onExtensionStarted(const char* provider, const char* extension) {}  // slot 91
  virtual void onExtensionStopped(const char* provider, const char* extension) {}  // slot 92
  virtual void onExtensionError(const char* provider, const char* extension, int error,
                                const char* message) {}  // slot 93
  virtual void onSetRtmFlagResult(int code) {}           // slot 94

 protected:
  ~IRtcEngineEventHandler() = default;
};

// Adds the forms that say which connection an event belongs to.
class IRtcEngineEventHandlerEx : public IRtcEngineEventHandler {
 public:
  const char* getHandlerType() const override { return "event_handler_ex"; }

  virtual void onJoinChannelSuccess(const ChannelConnection& connection, int elapsed) {}  // slot 95
  virtual void onRejoinChannelSuccess(const ChannelConnection& connection, int elapsed) {
  }  // slot 96
  virtual void onAudioQuality(const ChannelConnection& connection, uid_t remoteUid, int quality,
                              uint16_t delay, uint16_t lost) {}  // slot 97
  virtual void onAudioVolumeIndication(const ChannelConnection& connection,
                                       const SpeakerVolumeEntry* speakers, uint32_t speakerNumber,
                                       int totalVolume) {}  // slot 98
  virtual void onLeaveChannel(const ChannelConnection& connection, const ChannelStats& stats) {
  }  // slot 99
  virtual void onRtcStats(const ChannelConnection& connection, const ChannelStats& stats) {
  }  // slot 100
  virtual void onNetworkQuality(const ChannelConnection& connection, uid_t remoteUid, int txQuality,
                                int rxQuality) {}                              // slot 101
  virtual void onIntraRequestReceived(const ChannelConnection& connection) {}  // slot 102
  virtual void onFirstLocalVideoFramePublished(const ChannelConnection& connection, int elapsed) {
  }  // slot 103
  virtual void onFirstRemoteVideoDecoded(const ChannelConnection& connection, uid_t remoteUid,
                                         int width, int height, int elapsed) {}  // slot 104
  virtual void onVideoSizeChanged(const ChannelConnection& connection, VideoSourceType sourceType,
                                  uid_t uid, int width, int height, int rotation) {}  // slot 105
  virtual void onLocalVideoStateChanged(const ChannelConnection& connection, int state,
                                        int reason) {}  // slot 106
  virtual void onRemoteVideoStateChanged(const ChannelConnection& connection, uid_t remoteUid,
                                         int state, int reason, int elapsed) {}  // slot 107
  virtual void onFirstRemoteVideoFrame(const ChannelConnection& connection, uid_t remoteUid,
                                       int width, int height, int elapsed) {}  // slot 108
  virtual void onUserJoined(const ChannelConnection& connection, uid_t remoteUid, int elapsed) {
  }  // slot 109
  virtual void onUserOffline(const ChannelConnection& connection, uid_t remoteUid, int reason) {
  }  // slot 110
  virtual void onUserMuteAudio(const ChannelConnection& connection, uid_t remoteUid, bool muted) {
  }  // slot 111
  virtual void onUserMuteVideo(const ChannelConnection& connection, uid_t remoteUid, bool muted) {
  }  // slot 112
  virtual void onUserEnableVideo(const ChannelConnection& connection, uid_t remoteUid,
                                 bool enabled) {}  // slot 113
  virtual void onUserEnableLocalVideo(const ChannelConnection& connection, uid_t remoteUid,
                                      bool enabled) {}  // slot 114
  virtual void onUserStateChanged(const ChannelConnection& connection, uid_t remoteUid,
                                  uint32_t state) {}  // slot 115
  virtual void onLocalAudioStats(const ChannelConnection& connection,
                                 const OutgoingAudioStats& stats) {}  // slot 116
  virtual void onRemoteAudioStats(const ChannelConnection& connection,
                                  const IncomingAudioStats& stats) {}  // slot 117
  virtual void onLocalVideoStats(const ChannelConnection& connection,
                                 const OutgoingVideoStats& stats) {}  // slot 118
  virtual void onRemoteVideoStats(const ChannelConnection& connection,
                                  const IncomingVideoStats& stats) {}           // slot 119
  virtual void onConnectionLost(const ChannelConnection& connection) {}         // slot 120
  virtual void onConnectionInterrupted(const ChannelConnection& connection) {}  // slot 121
  virtual void onConnectionBanned(const ChannelConnection& connection) {}       // slot 122
  virtual void onStreamMessage(const ChannelConnection& connection, uid_t remoteUid, int streamId,
                               const void* data, uint32_t length, uint64_t sentTs) {}  // slot 123
  virtual void onStreamMessageError(const ChannelConnection& connection, uid_t remoteUid,
                                    int streamId, int code, int missed, int cached) {}  // slot 124
  virtual void onRequestToken(const ChannelConnection& connection) {}                   // slot 125
  virtual void onTokenPrivilegeWillExpire(const ChannelConnection& connection, const char* token) {
  }  // slot 126
  virtual void onFirstLocalAudioFramePublished(const ChannelConnection& connection, int elapsed) {
  }  // slot 127
  virtual void onFirstRemoteAudioFrame(const ChannelConnection& connection, uid_t userId,
                                       int elapsed) {}  // slot 128
  virtual void onFirstRemoteAudioDecoded(const ChannelConnection& connection, uid_t uid,
                                         int elapsed) {}  // slot 129
  virtual void onLocalAudioStateChanged(const ChannelConnection& connection, int state,
                                        int reason) {}  // slot 130
  virtual void onRemoteAudioStateChanged(const ChannelConnection& connection, uid_t remoteUid,
                                         int state, int reason, int elapsed) {}    // slot 131
  virtual void onActiveSpeaker(const ChannelConnection& connection, uid_t uid) {}  // slot 132
  virtual void onClientRoleChanged(const ChannelConnection& connection, int oldRole, int newRole,
                                   const AudienceRoleSettings& newRoleOptions) {}  // slot 133
  virtual void onClientRoleChangeFailed(const ChannelConnection& connection, int reason,
                                        int currentRole) {}  // slot 134
  virtual void onRemoteAudioTransportStats(const ChannelConnection& connection, uid_t remoteUid,
                                           uint16_t delay, uint16_t lost, uint16_t rxKBitRate) {
  }  // slot 135
  virtual void onRemoteVideoTransportStats(const ChannelConnection& connection, uid_t remoteUid,
                                           uint16_t delay, uint16_t lost, uint16_t rxKBitRate) {
  }  // slot 136
  virtual void onConnectionStateChanged(const ChannelConnection& connection, int state,
                                        int reason) {}  // slot 137
  virtual void onWlAccMessage(const ChannelConnection& connection, int reason, int action,
                              const char* wlAccMsg) {}  // slot 138
  virtual void onWlAccStats(const ChannelConnection& connection, AcceleratorGain currentStats,
                            AcceleratorGain averageStats) {}                             // slot 139
  virtual void onNetworkTypeChanged(const ChannelConnection& connection, int type) {}    // slot 140
  virtual void onEncryptionError(const ChannelConnection& connection, int errorType) {}  // slot 141
  virtual void onUploadLogResult(const ChannelConnection& connection, const char* requestId,
                                 bool success, int reason) {}  // slot 142
  virtual void onUserAccountUpdated(const ChannelConnection& connection, uid_t remoteUid,
                                    const char* remoteUserAccount) {}  // slot 143
  virtual void onSnapshotTaken(const ChannelConnection& connection, uid_t uid, const char* filePath,
                               int width, int height, int errCode) {}  // slot 144
  virtual void onVideoRenderingTracingResult(const ChannelConnection& connection, uid_t uid,
                                             int currentEvent, FirstFrameTimeline tracingInfo) {
  }                                                                                  // slot 145
  virtual void onSetRtmFlagResult(const ChannelConnection& connection, int code) {}  // slot 146
  virtual void onTranscodedStreamLayoutInfo(const ChannelConnection& connection, uid_t uid,
                                            int width, int height, int layoutCount,
                                            const UserVideoRegion* layoutlist) {}  // slot 147
  virtual void onAudioMetadataReceived(const ChannelConnection& connection, uid_t uid,
                                       const void* metadata, uint32_t length) {}  // slot 148

  // After the virtual functions, by the rules in tavin/base.h.
  using IRtcEngineEventHandler::onActiveSpeaker;
  using IRtcEngineEventHandler::onAudioMetadataReceived;
  using IRtcEngineEventHandler::onAudioQuality;
  using IRtcEngineEventHandler::onAudioVolumeIndication;
  using IRtcEngineEventHandler::onClientRoleChanged;
  using IRtcEngineEventHandler::onClientRoleChangeFailed;
  using IRtcEngineEventHandler::onConnectionBanned;
  using IRtcEngineEventHandler::onConnectionInterrupted;
  using IRtcEngineEventHandler::onConnectionLost;
  using IRtcEngineEventHandler::onConnectionStateChanged;
  using IRtcEngineEventHandler::onEncryptionError;
  using IRtcEngineEventHandler::onFirstLocalAudioFramePublished;
  using IRtcEngineEventHandler::onFirstLocalVideoFramePublished;
  using IRtcEngineEventHandler::onFirstRemoteAudioDecoded;
  using IRtcEngineEventHandler::onFirstRemoteAudioFrame;
  using IRtcEngineEventHandler::onFirstRemoteVideoDecoded;
  using IRtcEngineEventHandler::onFirstRemoteVideoFrame;
  using IRtcEngineEventHandler::onIntraRequestReceived;
  using IRtcEngineEventHandler::onJoinChannelSuccess;
  using IRtcEngineEventHandler::onLeaveChannel;
  using IRtcEngineEventHandler::onLocalAudioStateChanged;
  using IRtcEngineEventHandler::onLocalAudioStats;
  using IRtcEngineEventHandler::onLocalVideoStateChanged;
  using IRtcEngineEventHandler::onLocalVideoStats;
  using IRtcEngineEventHandler::onNetworkQuality;
  using IRtcEngineEventHandler::onNetworkTypeChanged;
  using IRtcEngineEventHandler::onRejoinChannelSuccess;
  using IRtcEngineEventHandler::onRemoteAudioStateChanged;
  using IRtcEngineEventHandler::onRemoteAudioStats;
  using IRtcEngineEventHandler::onRemoteAudioTransportStats;
  using IRtcEngineEventHandler::onRemoteVideoStateChanged;
  using IRtcEngineEventHandler::onRemoteVideoStats;
  using IRtcEngineEventHandler::onRemoteVideoTransportStats;
  using IRtcEngineEventHandler::onRequestToken;
  using IRtcEngineEventHandler::onRtcStats;
  using IRtcEngineEventHandler::onSetRtmFlagResult;
  using IRtcEngineEventHandler::onSnapshotTaken;
  using IRtcEngineEventHandler::onStreamMessage;
  using IRtcEngineEventHandler::onStreamMessageError;
  using IRtcEngineEventHandler::onTokenPrivilegeWillExpire;
  using IRtcEngineEventHandler::onTranscodedStreamLayoutInfo;
  using IRtcEngineEventHandler::onUploadLogResult;
  using IRtcEngineEventHandler::onUserAccountUpdated;
  using IRtcEngineEventHandler::onUserEnableLocalVideo;
  using IRtcEngineEventHandler::onUserEnableVideo;
  using IRtcEngineEventHandler::onUserJoined;
  using IRtcEngineEventHandler::onUserMuteAudio;
  using IRtcEngineEventHandler::onUserMuteVideo;
  using IRtcEngineEventHandler::onUserOffline;
  using IRtcEngineEventHandler::onUserStateChanged;
  using IRtcEngineEventHandler::onVideoRenderingTracingResult;
  using IRtcEngineEventHandler::onVideoSizeChanged;
  using IRtcEngineEventHandler::onWlAccMessage;
  using IRtcEngineEventHandler::onWlAccStats;
};

}  // namespace tavin::rtc

#pragma GCC diagnostic pop
