// The engine's tables: its api wrapper, its callback interfaces and its video devices.
#pragma once

#include "impl/gen/TavinBase_wrapper_gen.h"
#include "kalo_binding.h"
#include "kalo_observer.h"
#include "kalo_sdk_object.h"
#include "tavin/device_managers.h"
#include "tavin/rtc_engine.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IRtcEngineWrapperGen : public SdkWrapper<IRtcEngine> {
 protected:
  explicit tavin_rtc_IRtcEngineWrapperGen(IRtcEngine* engine) : rtc_engine_(engine) {
    InitHandlers();
  }

  IRtcEngine* rtc_engine_;
  tavin_rtc_IPacketObserverWrapperGen packet_observer_;

 private:
  void InitHandlers();
};

// The callbacks that carry arrays or raw buffers are left to IRtcEngineEventHandlerWrapper.
class tavin_rtc_IRtcEngineEventHandlerWrapperGen : public IRtcEngineEventHandlerEx,
                                                   public KaloObserverBase {
 public:
  void onActiveSpeaker(uid_t uid) override {
    Emit("RtcEngineEventHandler_onActiveSpeaker_c8d091a", KALO_ARGS(uid));
  }
  void onActiveSpeaker(const ChannelConnection& connection, uid_t uid) override {
    Emit("RtcEngineEventHandler_onActiveSpeaker_dd67adc", KALO_ARGS(connection, uid));
  }
  void onAudioDeviceStateChanged(const char* deviceId, int deviceType, int deviceState) override {
    Emit("RtcEngineEventHandler_onAudioDeviceStateChanged_976d8c3",
         KALO_ARGS(deviceId, deviceType, deviceState));
  }
  void onAudioDeviceVolumeChanged(int deviceType, int volume, bool muted) override {
    Emit("RtcEngineEventHandler_onAudioDeviceVolumeChanged_55ab726",
         KALO_ARGS(deviceType, volume, muted));
  }
  void onAudioEffectFinished(int soundId) override {
    Emit("RtcEngineEventHandler_onAudioEffectFinished_46f8ab7", KALO_ARGS(soundId));
  }
  void onAudioMixingFinished() override { Emit("RtcEngineEventHandler_onAudioMixingFinished"); }
  void onAudioMixingPositionChanged(int64_t position) override {
    Emit("RtcEngineEventHandler_onAudioMixingPositionChanged_f631116", KALO_ARGS(position));
  }
  void onAudioMixingStateChanged(int state, int reason) override {
    Emit("RtcEngineEventHandler_onAudioMixingStateChanged_fd2c0a6", KALO_ARGS(state, reason));
  }
  void onAudioPublishStateChanged(const char* channel, int oldState, int newState,
                                  int elapseSinceLastState) override {
    Emit("RtcEngineEventHandler_onAudioPublishStateChanged_2c13a28",
         KALO_ARGS(channel, oldState, newState, elapseSinceLastState));
  }
  void onAudioQuality(uid_t uid, int quality, uint16_t delay, uint16_t lost) override {
    Emit("RtcEngineEventHandler_onAudioQuality_40aeca1", KALO_ARGS(uid, quality, delay, lost));
  }
  void onAudioQuality(const ChannelConnection& connection, uid_t remoteUid, int quality,
                      uint16_t delay, uint16_t lost) override {
    Emit("RtcEngineEventHandler_onAudioQuality_5c7294b",
         KALO_ARGS(connection, remoteUid, quality, delay, lost));
  }
  void onAudioRoutingChanged(int routing) override {
    Emit("RtcEngineEventHandler_onAudioRoutingChanged_46f8ab7", KALO_ARGS(routing));
  }
  void onAudioSubscribeStateChanged(const char* channel, uid_t uid, int oldState, int newState,
                                    int elapseSinceLastState) override {
    Emit("RtcEngineEventHandler_onAudioSubscribeStateChanged_e0ec28e",
         KALO_ARGS(channel, uid, oldState, newState, elapseSinceLastState));
  }
  void onCameraExposureAreaChanged(int x, int y, int width, int height) override {
    Emit("RtcEngineEventHandler_onCameraExposureAreaChanged_41c5354",
         KALO_ARGS(x, y, width, height));
  }
  void onCameraFocusAreaChanged(int x, int y, int width, int height) override {
    Emit("RtcEngineEventHandler_onCameraFocusAreaChanged_41c5354", KALO_ARGS(x, y, width, height));
  }
  void onCameraReady() override { Emit("RtcEngineEventHandler_onCameraReady"); }
  void onChannelMediaRelayStateChanged(int state, int code) override {
    Emit("RtcEngineEventHandler_onChannelMediaRelayStateChanged_4e92b3c", KALO_ARGS(state, code));
  }
  void onClientRoleChangeFailed(int reason, int currentRole) override {
    Emit("RtcEngineEventHandler_onClientRoleChangeFailed_386f862", KALO_ARGS(reason, currentRole));
  }
  void onClientRoleChangeFailed(const ChannelConnection& connection, int reason,
                                int currentRole) override {
    Emit("RtcEngineEventHandler_onClientRoleChangeFailed_5a3af5b",
         KALO_ARGS(connection, reason, currentRole));
  }
  void onClientRoleChanged(int oldRole, int newRole,
                           const AudienceRoleSettings& newRoleOptions) override {
    Emit("RtcEngineEventHandler_onClientRoleChanged_938fb25",
         KALO_ARGS(oldRole, newRole, newRoleOptions));
  }
  void onClientRoleChanged(const ChannelConnection& connection, int oldRole, int newRole,
                           const AudienceRoleSettings& newRoleOptions) override {
    Emit("RtcEngineEventHandler_onClientRoleChanged_2acaf10",
         KALO_ARGS(connection, oldRole, newRole, newRoleOptions));
  }
  void onConnectionBanned() override { Emit("RtcEngineEventHandler_onConnectionBanned"); }
  void onConnectionBanned(const ChannelConnection& connection) override {
    Emit("RtcEngineEventHandler_onConnectionBanned_c81e1a4", KALO_ARGS(connection));
  }
  void onConnectionInterrupted() override { Emit("RtcEngineEventHandler_onConnectionInterrupted"); }
  void onConnectionInterrupted(const ChannelConnection& connection) override {
    Emit("RtcEngineEventHandler_onConnectionInterrupted_c81e1a4", KALO_ARGS(connection));
  }
  void onConnectionLost() override { Emit("RtcEngineEventHandler_onConnectionLost"); }
  void onConnectionLost(const ChannelConnection& connection) override {
    Emit("RtcEngineEventHandler_onConnectionLost_c81e1a4", KALO_ARGS(connection));
  }
  void onConnectionStateChanged(int state, int reason) override {
    Emit("RtcEngineEventHandler_onConnectionStateChanged_ec7c9c0", KALO_ARGS(state, reason));
  }
  void onConnectionStateChanged(const ChannelConnection& connection, int state,
                                int reason) override {
    Emit("RtcEngineEventHandler_onConnectionStateChanged_4075a9c",
         KALO_ARGS(connection, state, reason));
  }
  void onContentInspectResult(int result) override {
    Emit("RtcEngineEventHandler_onContentInspectResult_ba185c8", KALO_ARGS(result));
  }
  void onDownlinkNetworkInfoUpdated(const DownlinkQualityReport& info) override {
    Emit("RtcEngineEventHandler_onDownlinkNetworkInfoUpdated_e9d5bd9", KALO_ARGS(info));
  }
  void onEncryptionError(int errorType) override {
    Emit("RtcEngineEventHandler_onEncryptionError_a0d1b74", KALO_ARGS(errorType));
  }
  void onEncryptionError(const ChannelConnection& connection, int errorType) override {
    Emit("RtcEngineEventHandler_onEncryptionError_e7a65fe", KALO_ARGS(connection, errorType));
  }
  void onError(int err, const char* msg) override {
    Emit("RtcEngineEventHandler_onError_d26c0fd", KALO_ARGS(err, msg));
  }
  void onExtensionError(const char* provider, const char* extension, int error,
                        const char* message) override {
    Emit("RtcEngineEventHandler_onExtensionError_bd3489b",
         KALO_ARGS(provider, extension, error, message));
  }
  void onExtensionEvent(const char* provider, const char* extension, const char* key,
                        const char* value) override {
    Emit("RtcEngineEventHandler_onExtensionEvent_062d13c",
         KALO_ARGS(provider, extension, key, value));
  }
  void onExtensionStarted(const char* provider, const char* extension) override {
    Emit("RtcEngineEventHandler_onExtensionStarted_ccad422", KALO_ARGS(provider, extension));
  }
  void onExtensionStopped(const char* provider, const char* extension) override {
    Emit("RtcEngineEventHandler_onExtensionStopped_ccad422", KALO_ARGS(provider, extension));
  }
  void onFirstLocalAudioFramePublished(int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstLocalAudioFramePublished_46f8ab7", KALO_ARGS(elapsed));
  }
  void onFirstLocalAudioFramePublished(const ChannelConnection& connection, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstLocalAudioFramePublished_263e4cd",
         KALO_ARGS(connection, elapsed));
  }
  void onFirstLocalVideoFrame(VideoSourceType source, int width, int height, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstLocalVideoFrame_ebdfd19",
         KALO_ARGS(source, width, height, elapsed));
  }
  void onFirstLocalVideoFramePublished(VideoSourceType source, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstLocalVideoFramePublished_2ad83d8",
         KALO_ARGS(source, elapsed));
  }
  void onFirstLocalVideoFramePublished(const ChannelConnection& connection, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstLocalVideoFramePublished_263e4cd",
         KALO_ARGS(connection, elapsed));
  }
  void onFirstRemoteAudioDecoded(uid_t uid, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteAudioDecoded_88641bf", KALO_ARGS(uid, elapsed));
  }
  void onFirstRemoteAudioDecoded(const ChannelConnection& connection, uid_t uid,
                                 int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteAudioDecoded_c5499bd",
         KALO_ARGS(connection, uid, elapsed));
  }
  void onFirstRemoteAudioFrame(uid_t uid, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteAudioFrame_88641bf", KALO_ARGS(uid, elapsed));
  }
  void onFirstRemoteAudioFrame(const ChannelConnection& connection, uid_t userId,
                               int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteAudioFrame_c5499bd",
         KALO_ARGS(connection, userId, elapsed));
  }
  void onFirstRemoteVideoDecoded(uid_t uid, int width, int height, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteVideoDecoded_58b686c",
         KALO_ARGS(uid, width, height, elapsed));
  }
  void onFirstRemoteVideoDecoded(const ChannelConnection& connection, uid_t remoteUid, int width,
                                 int height, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteVideoDecoded_a68170a",
         KALO_ARGS(connection, remoteUid, width, height, elapsed));
  }
  void onFirstRemoteVideoFrame(uid_t uid, int width, int height, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteVideoFrame_58b686c",
         KALO_ARGS(uid, width, height, elapsed));
  }
  void onFirstRemoteVideoFrame(const ChannelConnection& connection, uid_t remoteUid, int width,
                               int height, int elapsed) override {
    Emit("RtcEngineEventHandler_onFirstRemoteVideoFrame_a68170a",
         KALO_ARGS(connection, remoteUid, width, height, elapsed));
  }
  void onIntraRequestReceived() override { Emit("RtcEngineEventHandler_onIntraRequestReceived"); }
  void onIntraRequestReceived(const ChannelConnection& connection) override {
    Emit("RtcEngineEventHandler_onIntraRequestReceived_c81e1a4", KALO_ARGS(connection));
  }
  void onJoinChannelSuccess(const char* channel, uid_t uid, int elapsed) override {
    Emit("RtcEngineEventHandler_onJoinChannelSuccess_ee6b011", KALO_ARGS(channel, uid, elapsed));
  }
  void onJoinChannelSuccess(const ChannelConnection& connection, int elapsed) override {
    Emit("RtcEngineEventHandler_onJoinChannelSuccess_263e4cd", KALO_ARGS(connection, elapsed));
  }
  void onLastmileProbeResult(const NetworkProbeResult& result) override {
    Emit("RtcEngineEventHandler_onLastmileProbeResult_42b5843", KALO_ARGS(result));
  }
  void onLastmileQuality(int quality) override {
    Emit("RtcEngineEventHandler_onLastmileQuality_46f8ab7", KALO_ARGS(quality));
  }
  void onLeaveChannel(const ChannelStats& stats) override {
    Emit("RtcEngineEventHandler_onLeaveChannel_40ef426", KALO_ARGS(stats));
  }
  void onLeaveChannel(const ChannelConnection& connection, const ChannelStats& stats) override {
    Emit("RtcEngineEventHandler_onLeaveChannel_c8e730d", KALO_ARGS(connection, stats));
  }
  void onLocalAudioStateChanged(int state, int reason) override {
    Emit("RtcEngineEventHandler_onLocalAudioStateChanged_f33d789", KALO_ARGS(state, reason));
  }
  void onLocalAudioStateChanged(const ChannelConnection& connection, int state,
                                int reason) override {
    Emit("RtcEngineEventHandler_onLocalAudioStateChanged_13b6c02",
         KALO_ARGS(connection, state, reason));
  }
  void onLocalAudioStats(const OutgoingAudioStats& stats) override {
    Emit("RtcEngineEventHandler_onLocalAudioStats_8fcb8ec", KALO_ARGS(stats));
  }
  void onLocalAudioStats(const ChannelConnection& connection,
                         const OutgoingAudioStats& stats) override {
    Emit("RtcEngineEventHandler_onLocalAudioStats_5657f05", KALO_ARGS(connection, stats));
  }
  void onLocalPublishFallbackToAudioOnly(bool isFallbackOrRecover) override {
    Emit("RtcEngineEventHandler_onLocalPublishFallbackToAudioOnly_5039d15",
         KALO_ARGS(isFallbackOrRecover));
  }
  void onLocalUserRegistered(uid_t uid, const char* userAccount) override {
    Emit("RtcEngineEventHandler_onLocalUserRegistered_1922dd1", KALO_ARGS(uid, userAccount));
  }
  void onLocalVideoStateChanged(VideoSourceType source, int state, int reason) override {
    Emit("RtcEngineEventHandler_onLocalVideoStateChanged_a44228a",
         KALO_ARGS(source, state, reason));
  }
  void onLocalVideoStateChanged(const ChannelConnection& connection, int state,
                                int reason) override {
    Emit("RtcEngineEventHandler_onLocalVideoStateChanged_b202b1b",
         KALO_ARGS(connection, state, reason));
  }
  void onLocalVideoStats(VideoSourceType source, const OutgoingVideoStats& stats) override {
    Emit("RtcEngineEventHandler_onLocalVideoStats_baa96c8", KALO_ARGS(source, stats));
  }
  void onLocalVideoStats(const ChannelConnection& connection,
                         const OutgoingVideoStats& stats) override {
    Emit("RtcEngineEventHandler_onLocalVideoStats_3ac0eb4", KALO_ARGS(connection, stats));
  }
  void onLocalVideoTranscoderError(const LocalMixInput& stream, int error) override {
    Emit("RtcEngineEventHandler_onLocalVideoTranscoderError_83e3a9c", KALO_ARGS(stream, error));
  }
  void onNetworkQuality(uid_t uid, int txQuality, int rxQuality) override {
    Emit("RtcEngineEventHandler_onNetworkQuality_68a324c", KALO_ARGS(uid, txQuality, rxQuality));
  }
  void onNetworkQuality(const ChannelConnection& connection, uid_t remoteUid, int txQuality,
                        int rxQuality) override {
    Emit("RtcEngineEventHandler_onNetworkQuality_34d8b3c",
         KALO_ARGS(connection, remoteUid, txQuality, rxQuality));
  }
  void onNetworkTypeChanged(int type) override {
    Emit("RtcEngineEventHandler_onNetworkTypeChanged_e85a70d", KALO_ARGS(type));
  }
  void onNetworkTypeChanged(const ChannelConnection& connection, int type) override {
    Emit("RtcEngineEventHandler_onNetworkTypeChanged_388fd6f", KALO_ARGS(connection, type));
  }
  void onPermissionError(int permissionType) override {
    Emit("RtcEngineEventHandler_onPermissionError_f37c62b", KALO_ARGS(permissionType));
  }
  void onProxyConnected(const char* channel, uid_t uid, int proxyType, const char* localProxyIp,
                        int elapsed) override {
    Emit("RtcEngineEventHandler_onProxyConnected_9f89fd0",
         KALO_ARGS(channel, uid, proxyType, localProxyIp, elapsed));
  }
  void onRejoinChannelSuccess(const char* channel, uid_t uid, int elapsed) override {
    Emit("RtcEngineEventHandler_onRejoinChannelSuccess_ee6b011", KALO_ARGS(channel, uid, elapsed));
  }
  void onRejoinChannelSuccess(const ChannelConnection& connection, int elapsed) override {
    Emit("RtcEngineEventHandler_onRejoinChannelSuccess_263e4cd", KALO_ARGS(connection, elapsed));
  }
  void onRemoteAudioStateChanged(uid_t uid, int state, int reason, int elapsed) override {
    Emit("RtcEngineEventHandler_onRemoteAudioStateChanged_f1532dd",
         KALO_ARGS(uid, state, reason, elapsed));
  }
  void onRemoteAudioStateChanged(const ChannelConnection& connection, uid_t remoteUid, int state,
                                 int reason, int elapsed) override {
    Emit("RtcEngineEventHandler_onRemoteAudioStateChanged_056772e",
         KALO_ARGS(connection, remoteUid, state, reason, elapsed));
  }
  void onRemoteAudioStats(const IncomingAudioStats& stats) override {
    Emit("RtcEngineEventHandler_onRemoteAudioStats_4aba4cc", KALO_ARGS(stats));
  }
  void onRemoteAudioStats(const ChannelConnection& connection,
                          const IncomingAudioStats& stats) override {
    Emit("RtcEngineEventHandler_onRemoteAudioStats_ffbde06", KALO_ARGS(connection, stats));
  }
  void onRemoteAudioTransportStats(uid_t uid, uint16_t delay, uint16_t lost,
                                   uint16_t rxKBitRate) override {
    Emit("RtcEngineEventHandler_onRemoteAudioTransportStats_bd01ada",
         KALO_ARGS(uid, delay, lost, rxKBitRate));
  }
  void onRemoteAudioTransportStats(const ChannelConnection& connection, uid_t remoteUid,
                                   uint16_t delay, uint16_t lost, uint16_t rxKBitRate) override {
    Emit("RtcEngineEventHandler_onRemoteAudioTransportStats_527a345",
         KALO_ARGS(connection, remoteUid, delay, lost, rxKBitRate));
  }
  void onRemoteSubscribeFallbackToAudioOnly(uid_t uid, bool isFallbackOrRecover) override {
    Emit("RtcEngineEventHandler_onRemoteSubscribeFallbackToAudioOnly_dbdc15a",
         KALO_ARGS(uid, isFallbackOrRecover));
  }
  void onRemoteVideoStateChanged(uid_t uid, int state, int reason, int elapsed) override {
    Emit("RtcEngineEventHandler_onRemoteVideoStateChanged_815ab69",
         KALO_ARGS(uid, state, reason, elapsed));
  }
  void onRemoteVideoStateChanged(const ChannelConnection& connection, uid_t remoteUid, int state,
                                 int reason, int elapsed) override {
    Emit("RtcEngineEventHandler_onRemoteVideoStateChanged_a14e9d1",
         KALO_ARGS(connection, remoteUid, state, reason, elapsed));
  }
  void onRemoteVideoStats(const IncomingVideoStats& stats) override {
    Emit("RtcEngineEventHandler_onRemoteVideoStats_e271890", KALO_ARGS(stats));
  }
  void onRemoteVideoStats(const ChannelConnection& connection,
                          const IncomingVideoStats& stats) override {
    Emit("RtcEngineEventHandler_onRemoteVideoStats_2f43a70", KALO_ARGS(connection, stats));
  }
  void onRemoteVideoTransportStats(uid_t uid, uint16_t delay, uint16_t lost,
                                   uint16_t rxKBitRate) override {
    Emit("RtcEngineEventHandler_onRemoteVideoTransportStats_bd01ada",
         KALO_ARGS(uid, delay, lost, rxKBitRate));
  }
  void onRemoteVideoTransportStats(const ChannelConnection& connection, uid_t remoteUid,
                                   uint16_t delay, uint16_t lost, uint16_t rxKBitRate) override {
    Emit("RtcEngineEventHandler_onRemoteVideoTransportStats_527a345",
         KALO_ARGS(connection, remoteUid, delay, lost, rxKBitRate));
  }
  void onRequestToken() override { Emit("RtcEngineEventHandler_onRequestToken"); }
  void onRequestToken(const ChannelConnection& connection) override {
    Emit("RtcEngineEventHandler_onRequestToken_c81e1a4", KALO_ARGS(connection));
  }
  void onRhythmPlayerStateChanged(int state, int reason) override {
    Emit("RtcEngineEventHandler_onRhythmPlayerStateChanged_09360d2", KALO_ARGS(state, reason));
  }
  void onRtcStats(const ChannelStats& stats) override {
    Emit("RtcEngineEventHandler_onRtcStats_40ef426", KALO_ARGS(stats));
  }
  void onRtcStats(const ChannelConnection& connection, const ChannelStats& stats) override {
    Emit("RtcEngineEventHandler_onRtcStats_c8e730d", KALO_ARGS(connection, stats));
  }
  void onRtmpStreamingEvent(const char* url, int eventCode) override {
    Emit("RtcEngineEventHandler_onRtmpStreamingEvent_2e48ef5", KALO_ARGS(url, eventCode));
  }
  void onRtmpStreamingStateChanged(const char* url, int state, int reason) override {
    Emit("RtcEngineEventHandler_onRtmpStreamingStateChanged_1f07503",
         KALO_ARGS(url, state, reason));
  }
  void onSetRtmFlagResult(int code) override {
    Emit("RtcEngineEventHandler_onSetRtmFlagResult_46f8ab7", KALO_ARGS(code));
  }
  void onSetRtmFlagResult(const ChannelConnection& connection, int code) override {
    Emit("RtcEngineEventHandler_onSetRtmFlagResult_263e4cd", KALO_ARGS(connection, code));
  }
  void onSnapshotTaken(uid_t uid, const char* filePath, int width, int height,
                       int errCode) override {
    Emit("RtcEngineEventHandler_onSnapshotTaken_c495bf6",
         KALO_ARGS(uid, filePath, width, height, errCode));
  }
  void onSnapshotTaken(const ChannelConnection& connection, uid_t uid, const char* filePath,
                       int width, int height, int errCode) override {
    Emit("RtcEngineEventHandler_onSnapshotTaken_5a6a693",
         KALO_ARGS(connection, uid, filePath, width, height, errCode));
  }
  void onStreamMessageError(uid_t uid, int streamId, int code, int missed, int cached) override {
    Emit("RtcEngineEventHandler_onStreamMessageError_21e5c1a",
         KALO_ARGS(uid, streamId, code, missed, cached));
  }
  void onStreamMessageError(const ChannelConnection& connection, uid_t remoteUid, int streamId,
                            int code, int missed, int cached) override {
    Emit("RtcEngineEventHandler_onStreamMessageError_fe302fc",
         KALO_ARGS(connection, remoteUid, streamId, code, missed, cached));
  }
  void onTokenPrivilegeWillExpire(const char* token) override {
    Emit("RtcEngineEventHandler_onTokenPrivilegeWillExpire_3a2037f", KALO_ARGS(token));
  }
  void onTokenPrivilegeWillExpire(const ChannelConnection& connection, const char* token) override {
    Emit("RtcEngineEventHandler_onTokenPrivilegeWillExpire_8225ea3", KALO_ARGS(connection, token));
  }
  void onTranscodingUpdated() override { Emit("RtcEngineEventHandler_onTranscodingUpdated"); }
  void onUplinkNetworkInfoUpdated(const UplinkEstimate& info) override {
    Emit("RtcEngineEventHandler_onUplinkNetworkInfoUpdated_cbb1856", KALO_ARGS(info));
  }
  void onUploadLogResult(const char* requestId, bool success, int reason) override {
    Emit("RtcEngineEventHandler_onUploadLogResult_eef29d2", KALO_ARGS(requestId, success, reason));
  }
  void onUploadLogResult(const ChannelConnection& connection, const char* requestId, bool success,
                         int reason) override {
    Emit("RtcEngineEventHandler_onUploadLogResult_3115804",
         KALO_ARGS(connection, requestId, success, reason));
  }
  void onUserAccountUpdated(uid_t uid, const char* userAccount) override {
    Emit("RtcEngineEventHandler_onUserAccountUpdated_1922dd1", KALO_ARGS(uid, userAccount));
  }
  void onUserAccountUpdated(const ChannelConnection& connection, uid_t remoteUid,
                            const char* remoteUserAccount) override {
    Emit("RtcEngineEventHandler_onUserAccountUpdated_de1c015",
         KALO_ARGS(connection, remoteUid, remoteUserAccount));
  }
  void onUserEnableLocalVideo(uid_t uid, bool enabled) override {
    Emit("RtcEngineEventHandler_onUserEnableLocalVideo_dbdc15a", KALO_ARGS(uid, enabled));
  }
  void onUserEnableLocalVideo(const ChannelConnection& connection, uid_t remoteUid,
                              bool enabled) override {
    Emit("RtcEngineEventHandler_onUserEnableLocalVideo_0aac2fe",
         KALO_ARGS(connection, remoteUid, enabled));
  }
  void onUserEnableVideo(uid_t uid, bool enabled) override {
    Emit("RtcEngineEventHandler_onUserEnableVideo_dbdc15a", KALO_ARGS(uid, enabled));
  }
  void onUserEnableVideo(const ChannelConnection& connection, uid_t remoteUid,
                         bool enabled) override {
    Emit("RtcEngineEventHandler_onUserEnableVideo_0aac2fe",
         KALO_ARGS(connection, remoteUid, enabled));
  }
  void onUserInfoUpdated(uid_t uid, const AccountBinding& info) override {
    Emit("RtcEngineEventHandler_onUserInfoUpdated_2120245", KALO_ARGS(uid, info));
  }
  void onUserJoined(uid_t uid, int elapsed) override {
    Emit("RtcEngineEventHandler_onUserJoined_88641bf", KALO_ARGS(uid, elapsed));
  }
  void onUserJoined(const ChannelConnection& connection, uid_t remoteUid, int elapsed) override {
    Emit("RtcEngineEventHandler_onUserJoined_c5499bd", KALO_ARGS(connection, remoteUid, elapsed));
  }
  void onUserMuteAudio(uid_t uid, bool muted) override {
    Emit("RtcEngineEventHandler_onUserMuteAudio_dbdc15a", KALO_ARGS(uid, muted));
  }
  void onUserMuteAudio(const ChannelConnection& connection, uid_t remoteUid, bool muted) override {
    Emit("RtcEngineEventHandler_onUserMuteAudio_0aac2fe", KALO_ARGS(connection, remoteUid, muted));
  }
  void onUserMuteVideo(uid_t uid, bool muted) override {
    Emit("RtcEngineEventHandler_onUserMuteVideo_dbdc15a", KALO_ARGS(uid, muted));
  }
  void onUserMuteVideo(const ChannelConnection& connection, uid_t remoteUid, bool muted) override {
    Emit("RtcEngineEventHandler_onUserMuteVideo_0aac2fe", KALO_ARGS(connection, remoteUid, muted));
  }
  void onUserOffline(uid_t uid, int reason) override {
    Emit("RtcEngineEventHandler_onUserOffline_eb1e059", KALO_ARGS(uid, reason));
  }
  void onUserOffline(const ChannelConnection& connection, uid_t remoteUid, int reason) override {
    Emit("RtcEngineEventHandler_onUserOffline_0a32aac", KALO_ARGS(connection, remoteUid, reason));
  }
  void onUserStateChanged(uid_t uid, int state) override {
    Emit("RtcEngineEventHandler_onUserStateChanged_c63723e", KALO_ARGS(uid, state));
  }
  void onUserStateChanged(const ChannelConnection& connection, uid_t remoteUid,
                          uint32_t state) override {
    Emit("RtcEngineEventHandler_onUserStateChanged_65f95a7",
         KALO_ARGS(connection, remoteUid, state));
  }
  void onVideoDeviceStateChanged(const char* deviceId, int deviceType, int deviceState) override {
    Emit("RtcEngineEventHandler_onVideoDeviceStateChanged_976d8c3",
         KALO_ARGS(deviceId, deviceType, deviceState));
  }
  void onVideoPublishStateChanged(VideoSourceType source, const char* channel, int oldState,
                                  int newState, int elapseSinceLastState) override {
    Emit("RtcEngineEventHandler_onVideoPublishStateChanged_5b45b6e",
         KALO_ARGS(source, channel, oldState, newState, elapseSinceLastState));
  }
  void onVideoRenderingTracingResult(uid_t uid, int currentEvent,
                                     FirstFrameTimeline tracingInfo) override {
    Emit("RtcEngineEventHandler_onVideoRenderingTracingResult_76e2449",
         KALO_ARGS(uid, currentEvent, tracingInfo));
  }
  void onVideoRenderingTracingResult(const ChannelConnection& connection, uid_t uid,
                                     int currentEvent, FirstFrameTimeline tracingInfo) override {
    Emit("RtcEngineEventHandler_onVideoRenderingTracingResult_813c0f4",
         KALO_ARGS(connection, uid, currentEvent, tracingInfo));
  }
  void onVideoSizeChanged(VideoSourceType sourceType, uid_t uid, int width, int height,
                          int rotation) override {
    Emit("RtcEngineEventHandler_onVideoSizeChanged_5f7d8e3",
         KALO_ARGS(sourceType, uid, width, height, rotation));
  }
  void onVideoSizeChanged(const ChannelConnection& connection, VideoSourceType sourceType,
                          uid_t uid, int width, int height, int rotation) override {
    Emit("RtcEngineEventHandler_onVideoSizeChanged_99bf45c",
         KALO_ARGS(connection, sourceType, uid, width, height, rotation));
  }
  void onVideoStopped() override { Emit("RtcEngineEventHandler_onVideoStopped"); }
  void onVideoSubscribeStateChanged(const char* channel, uid_t uid, int oldState, int newState,
                                    int elapseSinceLastState) override {
    Emit("RtcEngineEventHandler_onVideoSubscribeStateChanged_e0ec28e",
         KALO_ARGS(channel, uid, oldState, newState, elapseSinceLastState));
  }
  void onWlAccMessage(int reason, int action, const char* wlAccMsg) override {
    Emit("RtcEngineEventHandler_onWlAccMessage_333465b", KALO_ARGS(reason, action, wlAccMsg));
  }
  void onWlAccMessage(const ChannelConnection& connection, int reason, int action,
                      const char* wlAccMsg) override {
    Emit("RtcEngineEventHandler_onWlAccMessage_2b9068e",
         KALO_ARGS(connection, reason, action, wlAccMsg));
  }
  void onWlAccStats(const AcceleratorGain& currentStats,
                    const AcceleratorGain& averageStats) override {
    Emit("RtcEngineEventHandler_onWlAccStats_94ee38e", KALO_ARGS(currentStats, averageStats));
  }
  void onWlAccStats(const ChannelConnection& connection, AcceleratorGain currentStats,
                    AcceleratorGain averageStats) override {
    Emit("RtcEngineEventHandler_onWlAccStats_b162607",
         KALO_ARGS(connection, currentStats, averageStats));
  }
};

class tavin_rtc_IVideoDeviceManagerWrapperGen : public SdkWrapper<IVideoDeviceManager> {
 protected:
  tavin_rtc_IVideoDeviceManagerWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

// No module serves these names yet: hosts get the devices as a JSON array.
class tavin_rtc_IVideoDeviceCollectionWrapperGen : public SdkWrapper<IVideoDeviceCollection> {
 protected:
  tavin_rtc_IVideoDeviceCollectionWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
