/*
 * Registers the engine calls that act on one chosen connection. Each entry lists a connection key
 * beside the method's other parameters, so the host has to say with every call which connection it
 * means. The keys stand in the order of the SDK method's own parameters; Out marks a value that
 * the SDK writes, and Default one that the host may leave out. Methods with overloads are bound
 * once per form, under names that differ in their suffix.
 */
#include "impl/gen/ITavinRtcEngineEx_wrapper_gen.h"

namespace tavin::kalo::rtc {

// In most entries connection comes last, but in enableEncryptionEx, takeSnapshotEx,
// setParametersEx, preloadEffectEx and playEffectEx it comes first. A new entry has to follow the
// SDK signature, not its neighbour.
void tavin_rtc_IRtcEngineExWrapperGen::InitHandlers() {
  Bind("RtcEngineEx_updateChannelMediaOptionsEx_457bb35",
       &IRtcEngineEx::updateChannelMediaOptionsEx, "options", "connection");
  Bind("RtcEngineEx_setVideoEncoderConfigurationEx_4670c1e",
       &IRtcEngineEx::setVideoEncoderConfigurationEx, "config", "connection");
  Bind("RtcEngineEx_setupRemoteVideoEx_522a409", &IRtcEngineEx::setupRemoteVideoEx, "canvas",
       "connection");
  Bind("RtcEngineEx_muteRemoteAudioStreamEx_6d93082", &IRtcEngineEx::muteRemoteAudioStreamEx, "uid",
       "mute", "connection");
  Bind("RtcEngineEx_muteRemoteVideoStreamEx_6d93082", &IRtcEngineEx::muteRemoteVideoStreamEx, "uid",
       "mute", "connection");
  Bind("RtcEngineEx_setRemoteVideoStreamTypeEx_01dc428", &IRtcEngineEx::setRemoteVideoStreamTypeEx,
       "uid", "streamType", "connection");
  Bind("RtcEngineEx_muteLocalAudioStreamEx_3cf17a4", &IRtcEngineEx::muteLocalAudioStreamEx, "mute",
       "connection");
  Bind("RtcEngineEx_muteLocalVideoStreamEx_3cf17a4", &IRtcEngineEx::muteLocalVideoStreamEx, "mute",
       "connection");
  Bind("RtcEngineEx_muteAllRemoteAudioStreamsEx_3cf17a4",
       &IRtcEngineEx::muteAllRemoteAudioStreamsEx, "mute", "connection");
  Bind("RtcEngineEx_muteAllRemoteVideoStreamsEx_3cf17a4",
       &IRtcEngineEx::muteAllRemoteVideoStreamsEx, "mute", "connection");
  Bind("RtcEngineEx_setRemoteVideoSubscriptionOptionsEx_3cd36bc",
       &IRtcEngineEx::setRemoteVideoSubscriptionOptionsEx, "uid", "options", "connection");
  // pan and gain are bare keys side by side; only their position ties each to its parameter.
  Bind("RtcEngineEx_setRemoteVoicePositionEx_fc0471c", &IRtcEngineEx::setRemoteVoicePositionEx,
       "uid", "pan", "gain", "connection");
  Bind("RtcEngineEx_setRemoteUserSpatialAudioParamsEx_40ca9fb",
       &IRtcEngineEx::setRemoteUserSpatialAudioParamsEx, "uid", "params", "connection");
  Bind("RtcEngineEx_setRemoteRenderModeEx_a72fe4e", &IRtcEngineEx::setRemoteRenderModeEx, "uid",
       "renderMode", "mirrorMode", "connection");
  Bind("RtcEngineEx_adjustRecordingSignalVolumeEx_e84d10e",
       &IRtcEngineEx::adjustRecordingSignalVolumeEx, "volume", "connection");
  Bind("RtcEngineEx_muteRecordingSignalEx_3cf17a4", &IRtcEngineEx::muteRecordingSignalEx, "mute",
       "connection");
  Bind("RtcEngineEx_adjustUserPlaybackSignalVolumeEx_adbd29c",
       &IRtcEngineEx::adjustUserPlaybackSignalVolumeEx, "uid", "volume", "connection");
  Bind("RtcEngineEx_getConnectionStateEx_c81e1a4", &IRtcEngineEx::getConnectionStateEx,
       "connection");
  // connection leads here, before enabled and config, unlike enableContentInspectEx, which ends
  // with it.
  Bind("RtcEngineEx_enableEncryptionEx_10cd872", &IRtcEngineEx::enableEncryptionEx, "connection",
       "enabled", "config");
  // The first parameter is an int* that receives the stream's id. This form takes two flags,
  // reliable and ordered, and the next one a DataChannelSettings in their place; both return the
  // id under streamId.
  Bind("RtcEngineEx_createDataStreamEx_1767167",
       Overload<int*, bool, bool, const ChannelConnection&>(&IRtcEngineEx::createDataStreamEx),
       Out("streamId"), "reliable", "ordered", "connection");
  Bind("RtcEngineEx_createDataStreamEx_9f641b6",
       Overload<int*, const DataChannelSettings&, const ChannelConnection&>(
           &IRtcEngineEx::createDataStreamEx),
       Out("streamId"), "config", "connection");
  Bind("RtcEngineEx_addVideoWatermarkEx_ad7daa3", &IRtcEngineEx::addVideoWatermarkEx,
       "watermarkUrl", "options", "connection");
  Bind("RtcEngineEx_clearVideoWatermarkEx_c81e1a4", &IRtcEngineEx::clearVideoWatermarkEx,
       "connection");
  // The first five keys have the same order as in the plain engine's sendCustomReportMessage, with
  // connection added at the end.
  Bind("RtcEngineEx_sendCustomReportMessageEx_833b8a5", &IRtcEngineEx::sendCustomReportMessageEx,
       "id", "category", "event", "label", "value", "connection");
  Bind("RtcEngineEx_enableAudioVolumeIndicationEx_ac84f2a",
       &IRtcEngineEx::enableAudioVolumeIndicationEx, "interval", "smooth", "reportVad",
       "connection");
  Bind("RtcEngineEx_startRtmpStreamWithoutTranscodingEx_e405325",
       &IRtcEngineEx::startRtmpStreamWithoutTranscodingEx, "url", "connection");
  Bind("RtcEngineEx_startRtmpStreamWithTranscodingEx_ab121b5",
       &IRtcEngineEx::startRtmpStreamWithTranscodingEx, "url", "transcoding", "connection");
  Bind("RtcEngineEx_updateRtmpTranscodingEx_77f3ee8", &IRtcEngineEx::updateRtmpTranscodingEx,
       "transcoding", "connection");
  Bind("RtcEngineEx_stopRtmpStreamEx_e405325", &IRtcEngineEx::stopRtmpStreamEx, "url",
       "connection");
  Bind("RtcEngineEx_startOrUpdateChannelMediaRelayEx_4ad39a8",
       &IRtcEngineEx::startOrUpdateChannelMediaRelayEx, "configuration", "connection");
  Bind("RtcEngineEx_stopChannelMediaRelayEx_c81e1a4", &IRtcEngineEx::stopChannelMediaRelayEx,
       "connection");
  Bind("RtcEngineEx_pauseAllChannelMediaRelayEx_c81e1a4",
       &IRtcEngineEx::pauseAllChannelMediaRelayEx, "connection");
  Bind("RtcEngineEx_resumeAllChannelMediaRelayEx_c81e1a4",
       &IRtcEngineEx::resumeAllChannelMediaRelayEx, "connection");
  // The output sits between two inputs, so Out must keep its middle place.
  Bind("RtcEngineEx_getUserInfoByUserAccountEx_ca39cc6", &IRtcEngineEx::getUserInfoByUserAccountEx,
       "userAccount", Out("userInfo"), "connection");
  Bind("RtcEngineEx_getUserInfoByUidEx_1e78da1", &IRtcEngineEx::getUserInfoByUidEx, "uid",
       Out("userInfo"), "connection");
  // This call takes a switch and setDualStreamModeEx a mode; both need a streamConfig here, while
  // the plain engine also has forms without one.
  Bind("RtcEngineEx_enableDualStreamModeEx_4b18f41", &IRtcEngineEx::enableDualStreamModeEx,
       "enabled", "streamConfig", "connection");
  Bind("RtcEngineEx_setDualStreamModeEx_622d0f3", &IRtcEngineEx::setDualStreamModeEx, "mode",
       "streamConfig", "connection");
  Bind("RtcEngineEx_setSimulcastConfigEx_bd8d7d0", &IRtcEngineEx::setSimulcastConfigEx,
       "simulcastConfig", "connection");
  // Overload chooses between a file path and a PositionedFile as the third parameter; the host's
  // key changes with it, from filePath to config.
  Bind("RtcEngineEx_takeSnapshotEx_de1c015",
       Overload<const ChannelConnection&, uid_t, const char*>(&IRtcEngineEx::takeSnapshotEx),
       "connection", "uid", "filePath");
  Bind("RtcEngineEx_takeSnapshotEx_b856417",
       Overload<const ChannelConnection&, uid_t, const PositionedFile&>(
           &IRtcEngineEx::takeSnapshotEx),
       "connection", "uid", "config");
  Bind("RtcEngineEx_enableContentInspectEx_c4e7f69", &IRtcEngineEx::enableContentInspectEx,
       "enabled", "config", "connection");
  Bind("RtcEngineEx_startMediaRenderingTracingEx_c81e1a4",
       &IRtcEngineEx::startMediaRenderingTracingEx, "connection");
  Bind("RtcEngineEx_setParametersEx_8225ea3", &IRtcEngineEx::setParametersEx, "connection",
       "parameters");
  // callId is written by the SDK although it is listed first.
  Bind("RtcEngineEx_getCallIdEx_b13f7c4", &IRtcEngineEx::getCallIdEx, Out("callId"), "connection");
  Bind("RtcEngineEx_preloadEffectEx_c9fae88", &IRtcEngineEx::preloadEffectEx, "connection",
       "soundId", "filePath", Default("startPos", 0));
  // A host that sends everything up to gain and no more gets publish as false and startPos as 0.
  Bind("RtcEngineEx_playEffectEx_ae5345c", &IRtcEngineEx::playEffectEx, "connection", "soundId",
       "filePath", "loopCount", "pitch", "pan", "gain", Default("publish", false),
       Default("startPos", 0));
}

}  // namespace tavin::kalo::rtc
