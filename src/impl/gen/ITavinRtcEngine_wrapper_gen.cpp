/*
 * Registers what the host can call on the RTC engine, on the video device manager and on a video
 * device collection, with one InitHandlers for each class. An entry ties a call name to an SDK
 * method and lists keys for the method's parameters in their order: a bare string is an input,
 * Default an input with a fallback, Out a result that the SDK writes, and InOut both. Overloads
 * are bound under separate names. Two entries go through a lambda instead of a member pointer, and
 * the engine's list ends with names marked Unsupported.
 */
#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"

namespace tavin::kalo::rtc {

// Entries run roughly by method name, and each stands alone, so one can be added without touching
// the others. A new one has to copy the order of the SDK method's parameters exactly: the keys are
// strings, and two for parameters of the same type can be swapped without the compiler noticing.
void tavin_rtc_IRtcEngineWrapperGen::InitHandlers() {
  // A bare pointer to an overloaded method is ambiguous when passed to a template. Overload names
  // the parameter types and so settles on the form with a URL and settings; the next entry takes a
  // single OverlayImage.
  Bind("RtcEngine_addVideoWatermark_7480410",
       Overload<const char*, const OverlayMarkSettings&>(&IRtcEngine::addVideoWatermark),
       "watermarkUrl", "options");
  Bind("RtcEngine_addVideoWatermark_eaef16d",
       Overload<const OverlayImage&>(&IRtcEngine::addVideoWatermark), "watermark");
  Bind("RtcEngine_adjustAudioMixingPlayoutVolume_46f8ab7",
       &IRtcEngine::adjustAudioMixingPlayoutVolume, "volume");
  Bind("RtcEngine_adjustAudioMixingPublishVolume_46f8ab7",
       &IRtcEngine::adjustAudioMixingPublishVolume, "volume");
  Bind("RtcEngine_adjustAudioMixingVolume_46f8ab7", &IRtcEngine::adjustAudioMixingVolume, "volume");
  // trackId comes first, then volume. Swapped, a call for track 3 at volume 50 would reach track
  // 50 at volume 3.
  Bind("RtcEngine_adjustCustomAudioPlayoutVolume_f8da2ca",
       &IRtcEngine::adjustCustomAudioPlayoutVolume, "trackId", "volume");
  Bind("RtcEngine_adjustCustomAudioPublishVolume_f8da2ca",
       &IRtcEngine::adjustCustomAudioPublishVolume, "trackId", "volume");
  Bind("RtcEngine_adjustLoopbackSignalVolume_46f8ab7", &IRtcEngine::adjustLoopbackSignalVolume,
       "volume");
  Bind("RtcEngine_adjustPlaybackSignalVolume_46f8ab7", &IRtcEngine::adjustPlaybackSignalVolume,
       "volume");
  Bind("RtcEngine_adjustRecordingSignalVolume_46f8ab7", &IRtcEngine::adjustRecordingSignalVolume,
       "volume");
  Bind("RtcEngine_adjustUserPlaybackSignalVolume_88641bf",
       &IRtcEngine::adjustUserPlaybackSignalVolume, "uid", "volume");
  Bind("RtcEngine_clearVideoWatermarks", &IRtcEngine::clearVideoWatermarks);
  Bind("RtcEngine_complain_ccad422", &IRtcEngine::complain, "callId", "description");
  Bind("RtcEngine_configRhythmPlayer_b36c805", &IRtcEngine::configRhythmPlayer, "config");
  // This key is written with an underscore, while many others here use camel case. It has to equal
  // the name in the host's message, so it must not be adapted to the rest.
  Bind("RtcEngine_createCustomEncodedVideoTrack_0e9dc99",
       &IRtcEngine::createCustomEncodedVideoTrack, "sender_option");
  Bind("RtcEngine_createCustomVideoTrack", &IRtcEngine::createCustomVideoTrack);
  // The int* comes first in the SDK method, so the Out leads too. This form takes its options as
  // one config, the next as two separate flags, reliable and ordered.
  Bind("RtcEngine_createDataStream_5862815",
       Overload<int*, const DataChannelSettings&>(&IRtcEngine::createDataStream), Out("streamId"),
       "config");
  Bind("RtcEngine_createDataStream_b897a63",
       Overload<int*, bool, bool>(&IRtcEngine::createDataStream), Out("streamId"), "reliable",
       "ordered");
  Bind("RtcEngine_destroyCustomEncodedVideoTrack_3019423",
       &IRtcEngine::destroyCustomEncodedVideoTrack, "video_track_id");
  Bind("RtcEngine_destroyCustomVideoTrack_3019423", &IRtcEngine::destroyCustomVideoTrack,
       "video_track_id");
  Bind("RtcEngine_disableAudio", &IRtcEngine::disableAudio);
  Bind("RtcEngine_disableAudioSpectrumMonitor", &IRtcEngine::disableAudioSpectrumMonitor);
  Bind("RtcEngine_disableVideo", &IRtcEngine::disableVideo);
  Bind("RtcEngine_enableAudio", &IRtcEngine::enableAudio);
  // The single parameter is optional: a request without it uses 100 for intervalInMS.
  Bind("RtcEngine_enableAudioSpectrumMonitor_46f8ab7", &IRtcEngine::enableAudioSpectrumMonitor,
       Default("intervalInMS", 100));
  Bind("RtcEngine_enableAudioVolumeIndication_39794a0", &IRtcEngine::enableAudioVolumeIndication,
       "interval", "smooth", "reportVad");
  Bind("RtcEngine_enableContentInspect_e15e514", &IRtcEngine::enableContentInspect, "enabled",
       "config");
  Bind("RtcEngine_enableCustomAudioLocalPlayback_9566341",
       &IRtcEngine::enableCustomAudioLocalPlayback, "trackId", "enabled");
  // With this form the host sends only the switch. To pass stream settings it has to use the
  // 9822d8a name, since this one does not read streamConfig.
  Bind("RtcEngine_enableDualStreamMode_5039d15", Overload<bool>(&IRtcEngine::enableDualStreamMode),
       "enabled");
  Bind("RtcEngine_enableDualStreamMode_9822d8a",
       Overload<bool, const LowStreamSettings&>(&IRtcEngine::enableDualStreamMode), "enabled",
       "streamConfig");
  Bind("RtcEngine_enableEncryption_421c27b", &IRtcEngine::enableEncryption, "enabled", "config");
  // The fallback for type is written as a number, while the SDK parameter is a MediaSourceType. A
  // request with only provider and extension therefore enables the extension for source type 100.
  Bind("RtcEngine_enableExtension_0b60a2c",
       Overload<const char*, const char*, bool, MediaSourceType>(&IRtcEngine::enableExtension),
       "provider", "extension", Default("enable", true), Default("type", 100));
  // extensionInfo takes the place of the source type and stands before enable, so the optional key
  // is still the last one.
  Bind("RtcEngine_enableExtension_d8b3874",
       Overload<const char*, const char*, const FrameOriginContext&, bool>(
           &IRtcEngine::enableExtension),
       "provider", "extension", "extensionInfo", Default("enable", true));
  Bind("RtcEngine_enableInEarMonitoring_077cf5f", &IRtcEngine::enableInEarMonitoring, "enabled",
       "includeAudioFilters");
  Bind("RtcEngine_enableInstantMediaRendering", &IRtcEngine::enableInstantMediaRendering);
  Bind("RtcEngine_enableLocalAudio_5039d15", &IRtcEngine::enableLocalAudio, "enabled");
  Bind("RtcEngine_enableLocalVideo_5039d15", &IRtcEngine::enableLocalVideo, "enabled");
  // Without a deviceName the SDK gets a null pointer, not an empty string.
  Bind("RtcEngine_enableLoopbackRecording_0b8eb79", &IRtcEngine::enableLoopbackRecording, "enabled",
       Default("deviceName", nullptr));
  Bind("RtcEngine_enableSoundPositionIndication_5039d15",
       &IRtcEngine::enableSoundPositionIndication, "enabled");
  Bind("RtcEngine_enableSpatialAudio_5039d15", &IRtcEngine::enableSpatialAudio, "enabled");
  Bind("RtcEngine_enableVideo", &IRtcEngine::enableVideo);
  Bind("RtcEngine_enableVideoImageSource_5f39ea0", &IRtcEngine::enableVideoImageSource, "enable",
       "options");
  // backgroundSource and segproperty have no fallback; only type has one. The value 2 is also used
  // by the beauty, color, low-light and denoiser entries, so requests that leave type out agree
  // across all five.
  Bind("RtcEngine_enableVirtualBackground_6dd8ee4", &IRtcEngine::enableVirtualBackground, "enabled",
       "backgroundSource", "segproperty", Default("type", 2));
  Bind("RtcEngine_enableWebSdkInteroperability_5039d15", &IRtcEngine::enableWebSdkInteroperability,
       "enabled");
  Bind("RtcEngine_enableWirelessAccelerate_5039d15", &IRtcEngine::enableWirelessAccelerate,
       "enabled");
  // This getter and the others without keys give their result as the return value.
  Bind("RtcEngine_getAudioMixingCurrentPosition", &IRtcEngine::getAudioMixingCurrentPosition);
  Bind("RtcEngine_getAudioMixingDuration", &IRtcEngine::getAudioMixingDuration);
  Bind("RtcEngine_getAudioMixingPlayoutVolume", &IRtcEngine::getAudioMixingPlayoutVolume);
  Bind("RtcEngine_getAudioMixingPublishVolume", &IRtcEngine::getAudioMixingPublishVolume);
  Bind("RtcEngine_getAudioTrackCount", &IRtcEngine::getAudioTrackCount);
  // The call id is written through a parameter, so it needs Out, unlike getConnectionState below,
  // whose answer is its return value.
  Bind("RtcEngine_getCallId_66d4ecd", &IRtcEngine::getCallId, Out("callId"));
  Bind("RtcEngine_getConnectionState", &IRtcEngine::getConnectionState);
  Bind("RtcEngine_getCurrentMonotonicTimeInMs", &IRtcEngine::getCurrentMonotonicTimeInMs);
  Bind("RtcEngine_getEffectCurrentPosition_46f8ab7", &IRtcEngine::getEffectCurrentPosition,
       "soundId");
  Bind("RtcEngine_getEffectDuration_3a2037f", &IRtcEngine::getEffectDuration, "filePath");
  Bind("RtcEngine_getEffectsVolume", &IRtcEngine::getEffectsVolume);
  Bind("RtcEngine_getErrorDescription_46f8ab7", &IRtcEngine::getErrorDescription, "code");
  Bind("RtcEngine_getLoopbackRecordingVolume", &IRtcEngine::getLoopbackRecordingVolume);
  Bind("RtcEngine_getNetworkType", &IRtcEngine::getNetworkType);
  // The lookup starts from the uid here and from the user account in the next entry. Both fill
  // userInfo.
  Bind("RtcEngine_getUserInfoByUid_6b7aee8", &IRtcEngine::getUserInfoByUid, "uid", Out("userInfo"));
  Bind("RtcEngine_getUserInfoByUserAccount_c6a8f08", &IRtcEngine::getUserInfoByUserAccount,
       "userAccount", Out("userInfo"));
  // The reply has two parts: the method's return value, and build, which the SDK writes through
  // its parameter.
  Bind("RtcEngine_getVersion_915cb25", &IRtcEngine::getVersion, Out("build"));
  Bind("RtcEngine_getVolumeOfEffect_46f8ab7", &IRtcEngine::getVolumeOfEffect, "soundId");
  Bind("RtcEngine_isFeatureAvailableOnDevice_a694b62", &IRtcEngine::isFeatureAvailableOnDevice,
       "type");
  // unload_after_use falls back to false, so the host has to ask for unloading.
  Bind("RtcEngine_loadExtensionProvider_7a174df", &IRtcEngine::loadExtensionProvider, "path",
       Default("unload_after_use", false));
  Bind("RtcEngine_muteAllRemoteAudioStreams_5039d15", &IRtcEngine::muteAllRemoteAudioStreams,
       "mute");
  Bind("RtcEngine_muteAllRemoteVideoStreams_5039d15", &IRtcEngine::muteAllRemoteVideoStreams,
       "mute");
  Bind("RtcEngine_muteLocalAudioStream_5039d15", &IRtcEngine::muteLocalAudioStream, "mute");
  Bind("RtcEngine_muteLocalVideoStream_5039d15", &IRtcEngine::muteLocalVideoStream, "mute");
  Bind("RtcEngine_muteRecordingSignal_5039d15", &IRtcEngine::muteRecordingSignal, "mute");
  Bind("RtcEngine_muteRemoteAudioStream_dbdc15a", &IRtcEngine::muteRemoteAudioStream, "uid",
       "mute");
  Bind("RtcEngine_muteRemoteVideoStream_dbdc15a", &IRtcEngine::muteRemoteVideoStream, "uid",
       "mute");
  Bind("RtcEngine_pauseAllChannelMediaRelay", &IRtcEngine::pauseAllChannelMediaRelay);
  Bind("RtcEngine_pauseAllEffects", &IRtcEngine::pauseAllEffects);
  Bind("RtcEngine_pauseAudio", &IRtcEngine::pauseAudio);
  Bind("RtcEngine_pauseAudioMixing", &IRtcEngine::pauseAudioMixing);
  Bind("RtcEngine_pauseEffect_46f8ab7", &IRtcEngine::pauseEffect, "soundId");
  Bind("RtcEngine_playAllEffects_20d7df2", &IRtcEngine::playAllEffects, "loopCount", "pitch", "pan",
       "gain", Default("publish", false));
  // Six keys are required and two are optional. A request for sound 3 that ends with gain is
  // passed on with publish false and startPos 0.
  Bind("RtcEngine_playEffect_531a783", &IRtcEngine::playEffect, "soundId", "filePath", "loopCount",
       "pitch", "pan", "gain", Default("publish", false), Default("startPos", 0));
  Bind("RtcEngine_preloadEffect_282ba8c", &IRtcEngine::preloadEffect, "soundId", "filePath",
       Default("startPos", 0));
  Bind("RtcEngine_queryDeviceScore", &IRtcEngine::queryDeviceScore);
  Bind("RtcEngine_rate_f1a0070", &IRtcEngine::rate, "callId", "rating", "description");
  // The fallback 100 matches the one in enableExtension and setExtensionProperty. If one of them
  // changed alone, an extension registered without a type would no longer be enabled or configured
  // for the same type.
  Bind("RtcEngine_registerExtension_fd62af4", &IRtcEngine::registerExtension, "provider",
       "extension", Default("type", 100));
  Bind("RtcEngine_registerLocalUserAccount_ccad422", &IRtcEngine::registerLocalUserAccount, "appId",
       "userAccount");
  Bind("RtcEngine_renewToken_3a2037f", &IRtcEngine::renewToken, "token");
  Bind("RtcEngine_resumeAllChannelMediaRelay", &IRtcEngine::resumeAllChannelMediaRelay);
  Bind("RtcEngine_resumeAllEffects", &IRtcEngine::resumeAllEffects);
  Bind("RtcEngine_resumeAudio", &IRtcEngine::resumeAudio);
  Bind("RtcEngine_resumeAudioMixing", &IRtcEngine::resumeAudioMixing);
  Bind("RtcEngine_resumeEffect_46f8ab7", &IRtcEngine::resumeEffect, "soundId");
  Bind("RtcEngine_selectAudioTrack_46f8ab7", &IRtcEngine::selectAudioTrack, "index");
  Bind("RtcEngine_sendCustomReportMessage_56d6589", &IRtcEngine::sendCustomReportMessage, "id",
       "category", "event", "label", "value");
  Bind("RtcEngine_setAINSMode_4df3049", &IRtcEngine::setAINSMode, "enabled", "mode");
  Bind("RtcEngine_setAVSyncSource_bf26e54", &IRtcEngine::setAVSyncSource, "channelId", "uid");
  // options travels both ways: the SDK gets the host's choice, or a value-initialized
  // AudioProcessingChoice if none was sent, and may change it. InOut makes the result part of the
  // reply, and it wraps Default so that the fallback applies to the input half.
  Bind("RtcEngine_setAdvancedAudioOptions_38d986b", &IRtcEngine::setAdvancedAudioOptions,
       InOut(Default("options", AudioProcessingChoice{})), Default("sourceType", 0));
  Bind("RtcEngine_setAudioEffectParameters_73bc670", &IRtcEngine::setAudioEffectParameters,
       "preset", "param1", "param2");
  Bind("RtcEngine_setAudioEffectPreset_92ea92c", &IRtcEngine::setAudioEffectPreset, "preset");
  Bind("RtcEngine_setAudioMixingDualMonoMode_38a5515", &IRtcEngine::setAudioMixingDualMonoMode,
       "mode");
  Bind("RtcEngine_setAudioMixingPitch_46f8ab7", &IRtcEngine::setAudioMixingPitch, "pitch");
  Bind("RtcEngine_setAudioMixingPlaybackSpeed_46f8ab7", &IRtcEngine::setAudioMixingPlaybackSpeed,
       "speed");
  Bind("RtcEngine_setAudioMixingPosition_46f8ab7", &IRtcEngine::setAudioMixingPosition, "pos");
  // This form names the profile alone; d944543 takes the scenario with it. With both bound, a host
  // that only wants to set the profile does not have to choose a scenario.
  Bind("RtcEngine_setAudioProfile_ac39c15", Overload<AudioProfile>(&IRtcEngine::setAudioProfile),
       "profile");
  Bind("RtcEngine_setAudioProfile_d944543",
       Overload<AudioProfile, AudioScenario>(&IRtcEngine::setAudioProfile), "profile", "scenario");
  Bind("RtcEngine_setAudioScenario_c36f5c1", &IRtcEngine::setAudioScenario, "scenario");
  Bind("RtcEngine_setBeautyEffectOptions_e7635d1", &IRtcEngine::setBeautyEffectOptions, "enabled",
       "options", Default("type", 2));
  Bind("RtcEngine_setCameraCapturerConfiguration_afa93b3",
       &IRtcEngine::setCameraCapturerConfiguration, "config");
  // type comes before orientation. setScreenCaptureOrientation has the same keys and the same
  // suffix, so only the first part of the name separates the two calls.
  Bind("RtcEngine_setCameraDeviceOrientation_025aae8", &IRtcEngine::setCameraDeviceOrientation,
       "type", "orientation");
  Bind("RtcEngine_setChannelProfile_a78fa4f", &IRtcEngine::setChannelProfile, "profile");
  // Passes the role alone. The b46cc48 form also takes an AudienceRoleSettings under options,
  // which has no Default there.
  Bind("RtcEngine_setClientRole_3426fa6", Overload<ClientRole>(&IRtcEngine::setClientRole), "role");
  Bind("RtcEngine_setClientRole_b46cc48",
       Overload<ClientRole, const AudienceRoleSettings&>(&IRtcEngine::setClientRole), "role",
       "options");
  Bind("RtcEngine_setCloudProxy_39d115e", &IRtcEngine::setCloudProxy, "proxyType");
  Bind("RtcEngine_setColorEnhanceOptions_ecae2b3", &IRtcEngine::setColorEnhanceOptions, "enabled",
       "options", Default("type", 2));
  Bind("RtcEngine_setDefaultMuteAllRemoteAudioStreams_5039d15",
       &IRtcEngine::setDefaultMuteAllRemoteAudioStreams, "mute");
  Bind("RtcEngine_setDefaultMuteAllRemoteVideoStreams_5039d15",
       &IRtcEngine::setDefaultMuteAllRemoteVideoStreams, "mute");
  Bind("RtcEngine_setDirectCdnStreamingAudioConfiguration_ac39c15",
       &IRtcEngine::setDirectCdnStreamingAudioConfiguration, "profile");
  Bind("RtcEngine_setDirectCdnStreamingVideoConfiguration_89677d8",
       &IRtcEngine::setDirectCdnStreamingVideoConfiguration, "config");
  Bind("RtcEngine_setDualStreamMode_3a7f662",
       Overload<DualStreamMode>(&IRtcEngine::setDualStreamMode), "mode");
  Bind("RtcEngine_setDualStreamMode_b3a4f6c",
       Overload<DualStreamMode, const LowStreamSettings&>(&IRtcEngine::setDualStreamMode), "mode",
       "streamConfig");
  Bind("RtcEngine_setEffectPosition_4e92b3c", &IRtcEngine::setEffectPosition, "soundId", "pos");
  Bind("RtcEngine_setEffectsVolume_46f8ab7", &IRtcEngine::setEffectsVolume, "volume");
  Bind("RtcEngine_setEncryptionMode_3a2037f", &IRtcEngine::setEncryptionMode, "encryptionMode");
  Bind("RtcEngine_setEncryptionSecret_3a2037f", &IRtcEngine::setEncryptionSecret, "secret");
  // The types are spelled out in full because the other overload also has five parameters, so
  // their number would not separate the two. Here the source type comes last and is optional; in
  // the other form extensionInfo stands third and nothing is optional.
  Bind("RtcEngine_setExtensionProperty_520ac55",
       Overload<const char*, const char*, const char*, const char*, MediaSourceType>(
           &IRtcEngine::setExtensionProperty),
       "provider", "extension", "key", "value", Default("type", 100));
  Bind("RtcEngine_setExtensionProperty_f746b51",
       Overload<const char*, const char*, const FrameOriginContext&, const char*, const char*>(
           &IRtcEngine::setExtensionProperty),
       "provider", "extension", "extensionInfo", "key", "value");
  Bind("RtcEngine_setExtensionProviderProperty_0e4f59e", &IRtcEngine::setExtensionProviderProperty,
       "provider", "key", "value");
  // Low gain first, high gain second; both are bare keys, so only their order keeps them apart.
  Bind("RtcEngine_setHeadphoneEQParameters_4e92b3c", &IRtcEngine::setHeadphoneEQParameters,
       "lowGain", "highGain");
  Bind("RtcEngine_setHeadphoneEQPreset_b679644", &IRtcEngine::setHeadphoneEQPreset, "preset");
  Bind("RtcEngine_setInEarMonitoringVolume_46f8ab7", &IRtcEngine::setInEarMonitoringVolume,
       "volume");
  Bind("RtcEngine_setLocalAccessPoint_798c8c7", &IRtcEngine::setLocalAccessPoint, "config");
  Bind("RtcEngine_setLocalPublishFallbackOption_c29b788",
       &IRtcEngine::setLocalPublishFallbackOption, "option");
  // Leaves the mirror mode out of the call; cfb201b passes both, and setLocalVideoMirrorMode only
  // the mirror mode.
  Bind("RtcEngine_setLocalRenderMode_bedb5ae",
       Overload<RenderMode>(&IRtcEngine::setLocalRenderMode), "renderMode");
  Bind("RtcEngine_setLocalRenderMode_cfb201b",
       Overload<RenderMode, MirrorMode>(&IRtcEngine::setLocalRenderMode), "renderMode",
       "mirrorMode");
  Bind("RtcEngine_setLocalVideoMirrorMode_b8a6c69", &IRtcEngine::setLocalVideoMirrorMode,
       "mirrorMode");
  Bind("RtcEngine_setLocalVoiceEqualization_d14012c", &IRtcEngine::setLocalVoiceEqualization,
       "bandFrequency", "bandGain");
  Bind("RtcEngine_setLocalVoiceFormant_bdb36bb", &IRtcEngine::setLocalVoiceFormant, "formantRatio");
  Bind("RtcEngine_setLocalVoicePitch_bdb36bb", &IRtcEngine::setLocalVoicePitch, "pitch");
  Bind("RtcEngine_setLocalVoiceReverb_29c2013", &IRtcEngine::setLocalVoiceReverb, "reverbKey",
       "value");
  Bind("RtcEngine_setLogFilter_2626ac7", &IRtcEngine::setLogFilter, "filter");
  Bind("RtcEngine_setLowlightEnhanceOptions_4f9f013", &IRtcEngine::setLowlightEnhanceOptions,
       "enabled", "options", Default("type", 2));
  Bind("RtcEngine_setPlaybackAudioFrameBeforeMixingParameters_4e92b3c",
       &IRtcEngine::setPlaybackAudioFrameBeforeMixingParameters, "sampleRate", "channel");
  Bind("RtcEngine_setRemoteDefaultVideoStreamType_5a94eb0",
       &IRtcEngine::setRemoteDefaultVideoStreamType, "streamType");
  Bind("RtcEngine_setRemoteRenderMode_6771ce0", &IRtcEngine::setRemoteRenderMode, "uid",
       "renderMode", "mirrorMode");
  Bind("RtcEngine_setRemoteSubscribeFallbackOption_c29b788",
       &IRtcEngine::setRemoteSubscribeFallbackOption, "option");
  Bind("RtcEngine_setRemoteUserPriority_f34115b", &IRtcEngine::setRemoteUserPriority, "uid",
       "userPriority");
  Bind("RtcEngine_setRemoteUserSpatialAudioParams_65a7855",
       &IRtcEngine::setRemoteUserSpatialAudioParams, "uid", "params");
  Bind("RtcEngine_setRemoteVideoStreamType_9e6406e", &IRtcEngine::setRemoteVideoStreamType, "uid",
       "streamType");
  Bind("RtcEngine_setRemoteVideoSubscriptionOptions_0b6b258",
       &IRtcEngine::setRemoteVideoSubscriptionOptions, "uid", "options");
  Bind("RtcEngine_setRemoteVoicePosition_250b42d", &IRtcEngine::setRemoteVoicePosition, "uid",
       "pan", "gain");
  Bind("RtcEngine_setScreenCaptureContentHint_8ad2c79", &IRtcEngine::setScreenCaptureContentHint,
       "contentHint");
  Bind("RtcEngine_setScreenCaptureOrientation_025aae8", &IRtcEngine::setScreenCaptureOrientation,
       "type", "orientation");
  Bind("RtcEngine_setScreenCaptureScenario_13de7b4", &IRtcEngine::setScreenCaptureScenario,
       "screenScenario");
  Bind("RtcEngine_setSimulcastConfig_3dcdfd7", &IRtcEngine::setSimulcastConfig, "simulcastConfig");
  Bind("RtcEngine_setVideoDenoiserOptions_4e9fccc", &IRtcEngine::setVideoDenoiserOptions, "enabled",
       "options", Default("type", 2));
  Bind("RtcEngine_setVideoEncoderConfiguration_89677d8", &IRtcEngine::setVideoEncoderConfiguration,
       "config");
  Bind("RtcEngine_setVideoQoEPreference_c4a3d9f", &IRtcEngine::setVideoQoEPreference,
       "qoePreference");
  Bind("RtcEngine_setVideoScenario_c02cd1c", &IRtcEngine::setVideoScenario, "scenarioType");
  Bind("RtcEngine_setVoiceBeautifierParameters_f3cf745", &IRtcEngine::setVoiceBeautifierParameters,
       "preset", "param1", "param2");
  Bind("RtcEngine_setVoiceBeautifierPreset_4dd6319", &IRtcEngine::setVoiceBeautifierPreset,
       "preset");
  Bind("RtcEngine_setVoiceConversionParameters_2f5022e", &IRtcEngine::setVoiceConversionParameters,
       "preset", "param1", "param2");
  Bind("RtcEngine_setVoiceConversionPreset_d14ee73", &IRtcEngine::setVoiceConversionPreset,
       "preset");
  // The effect is named first, then its volume; setEffectPosition has the same shape and suffix,
  // with a position in second place.
  Bind("RtcEngine_setVolumeOfEffect_4e92b3c", &IRtcEngine::setVolumeOfEffect, "soundId", "volume");
  Bind("RtcEngine_setupLocalVideo_acc9c38", &IRtcEngine::setupLocalVideo, "canvas");
  Bind("RtcEngine_setupRemoteVideo_acc9c38", &IRtcEngine::setupRemoteVideo, "canvas");
  // Seven keys, several with underscores, in the SDK method's order. stopAudioFrameDump reads the
  // first three again, channel_id, uid and location, so the host has to keep them for the call
  // that stops the dump.
  Bind("RtcEngine_startAudioFrameDump_aad7331", &IRtcEngine::startAudioFrameDump, "channel_id",
       "uid", "location", "uuid", "passwd", "duration_ms", "auto_upload");
  // Same as the f3db86c form below with a startPos added. startPos is a required key here and no
  // Default, because the call without it has its own SDK overload and its own name.
  Bind("RtcEngine_startAudioMixing_1ee1b1e",
       Overload<const char*, bool, int, int>(&IRtcEngine::startAudioMixing), "filePath", "loopback",
       "cycle", "startPos");
  Bind("RtcEngine_startAudioMixing_f3db86c",
       Overload<const char*, bool, int>(&IRtcEngine::startAudioMixing), "filePath", "loopback",
       "cycle");
  // There are three ways to start a recording: with sample rate and quality, with quality alone,
  // or with one config object. stopAudioRecording takes nothing, whichever was used.
  Bind("RtcEngine_startAudioRecording_410d265",
       Overload<const char*, int, AudioRecordingQuality>(&IRtcEngine::startAudioRecording),
       "filePath", "sampleRate", "quality");
  Bind("RtcEngine_startAudioRecording_6161339",
       Overload<const char*, AudioRecordingQuality>(&IRtcEngine::startAudioRecording), "filePath",
       "quality");
  Bind("RtcEngine_startAudioRecording_e32bb3b",
       Overload<const AudioCaptureToFileSettings&>(&IRtcEngine::startAudioRecording), "config");
  // sourceType comes before config, and stopCameraCapture takes the same key to name the capture
  // to end.
  Bind("RtcEngine_startCameraCapture_f3692cc", &IRtcEngine::startCameraCapture, "sourceType",
       "config");
  // Overload<> with no types picks the form without parameters. It can't be dropped, because the
  // method also has a form with settings and one with an interval.
  Bind("RtcEngine_startEchoTest", Overload<>(&IRtcEngine::startEchoTest));
  Bind("RtcEngine_startEchoTest_16140d7",
       Overload<const LoopbackTestSettings&>(&IRtcEngine::startEchoTest), "config");
  Bind("RtcEngine_startEchoTest_46f8ab7", Overload<int>(&IRtcEngine::startEchoTest),
       "intervalInSeconds");
  Bind("RtcEngine_startLastmileProbeTest_c4de423", &IRtcEngine::startLastmileProbeTest, "config");
  Bind("RtcEngine_startLocalVideoTranscoder_90f9e33", &IRtcEngine::startLocalVideoTranscoder,
       "config");
  Bind("RtcEngine_startMediaRenderingTracing", &IRtcEngine::startMediaRenderingTracing);
  Bind("RtcEngine_startOrUpdateChannelMediaRelay_e68f0a4",
       &IRtcEngine::startOrUpdateChannelMediaRelay, "configuration");
  Bind("RtcEngine_startRhythmPlayer_e1f6565", &IRtcEngine::startRhythmPlayer, "sound1", "sound2",
       "config");
  Bind("RtcEngine_startRtmpStreamWithTranscoding_f76aa1a",
       &IRtcEngine::startRtmpStreamWithTranscoding, "url", "transcoding");
  Bind("RtcEngine_startRtmpStreamWithoutTranscoding_3a2037f",
       &IRtcEngine::startRtmpStreamWithoutTranscoding, "url");
  // The three entries that start a capture by display id, by screen rectangle or by window id
  // differ in their first key, which names what is captured. regionRect and captureParams follow
  // in the same order in each.
  Bind("RtcEngine_startScreenCaptureByDisplayId_7cf6800",
       &IRtcEngine::startScreenCaptureByDisplayId, "displayId", "regionRect", "captureParams");
  Bind("RtcEngine_startScreenCaptureByScreenRect_e286286",
       &IRtcEngine::startScreenCaptureByScreenRect, "screenRect", "regionRect", "captureParams");
  Bind("RtcEngine_startScreenCaptureByWindowId_5ab7e59", &IRtcEngine::startScreenCaptureByWindowId,
       "windowId", "regionRect", "captureParams");
  // Reads a sourceType and a config. The 270da41 name with the same stem is listed under
  // Unsupported, so the suffix decides whether the call reaches the SDK.
  Bind("RtcEngine_startScreenCapture_9ebb320", &IRtcEngine::startScreenCapture, "sourceType",
       "config");
  Bind("RtcEngine_stopAllEffects", &IRtcEngine::stopAllEffects);
  Bind("RtcEngine_stopAudioFrameDump_a4c9af4", &IRtcEngine::stopAudioFrameDump, "channel_id", "uid",
       "location");
  Bind("RtcEngine_stopAudioMixing", &IRtcEngine::stopAudioMixing);
  Bind("RtcEngine_stopAudioRecording", &IRtcEngine::stopAudioRecording);
  Bind("RtcEngine_stopCameraCapture_4fd718e", &IRtcEngine::stopCameraCapture, "sourceType");
  Bind("RtcEngine_stopChannelMediaRelay", &IRtcEngine::stopChannelMediaRelay);
  Bind("RtcEngine_stopDirectCdnStreaming", &IRtcEngine::stopDirectCdnStreaming);
  Bind("RtcEngine_stopEchoTest", &IRtcEngine::stopEchoTest);
  Bind("RtcEngine_stopEffect_46f8ab7", &IRtcEngine::stopEffect, "soundId");
  Bind("RtcEngine_stopLastmileProbeTest", &IRtcEngine::stopLastmileProbeTest);
  Bind("RtcEngine_stopLocalVideoTranscoder", &IRtcEngine::stopLocalVideoTranscoder);
  Bind("RtcEngine_stopRhythmPlayer", &IRtcEngine::stopRhythmPlayer);
  Bind("RtcEngine_stopRtmpStream_3a2037f", &IRtcEngine::stopRtmpStream, "url");
  // Stops without naming a source, while the 4fd718e form takes a sourceType, the key that
  // startScreenCapture also reads.
  Bind("RtcEngine_stopScreenCapture", Overload<>(&IRtcEngine::stopScreenCapture));
  Bind("RtcEngine_stopScreenCapture_4fd718e",
       Overload<VideoSourceType>(&IRtcEngine::stopScreenCapture), "sourceType");
  Bind("RtcEngine_takeSnapshot_1922dd1", Overload<uid_t, const char*>(&IRtcEngine::takeSnapshot),
       "uid", "filePath");
  Bind("RtcEngine_takeSnapshot_5669ea6",
       Overload<uid_t, const PositionedFile&>(&IRtcEngine::takeSnapshot), "uid", "config");
  Bind("RtcEngine_unloadAllEffects", &IRtcEngine::unloadAllEffects);
  Bind("RtcEngine_unloadEffect_46f8ab7", &IRtcEngine::unloadEffect, "soundId");
  Bind("RtcEngine_updateChannelMediaOptions_7bfc1d7", &IRtcEngine::updateChannelMediaOptions,
       "options");
  Bind("RtcEngine_updateDirectCdnStreamingMediaOptions_d2556c8",
       &IRtcEngine::updateDirectCdnStreamingMediaOptions, "options");
  Bind("RtcEngine_updateLocalTranscoderConfiguration_90f9e33",
       &IRtcEngine::updateLocalTranscoderConfiguration, "config");
  Bind("RtcEngine_updatePreloadChannelToken_3a2037f", &IRtcEngine::updatePreloadChannelToken,
       "token");
  Bind("RtcEngine_updateRtmpTranscoding_91368d4", &IRtcEngine::updateRtmpTranscoding,
       "transcoding");
  // Takes only captureParams; the region has the next entry to itself, so either can be updated
  // without resending the other.
  Bind("RtcEngine_updateScreenCaptureParameters_a2eef93",
       &IRtcEngine::updateScreenCaptureParameters, "captureParams");
  Bind("RtcEngine_updateScreenCaptureRegion_6b327a8", &IRtcEngine::updateScreenCaptureRegion,
       "regionRect");
  // The host supplies nothing; the requestId is written by the SDK and comes back beside the
  // return value.
  Bind("RtcEngine_uploadLogFile_66d4ecd", &IRtcEngine::uploadLogFile, Out("requestId"));
  // The host's text must never be taken for a format.
  Bind(
      "RtcEngine_writeLog_62889f6",
      [](IRtcEngine& engine, LogLevel level, const char* text) {
        // The fixed "%s" passes text on as data. A text of "50%d" is logged exactly so, whereas
        // used as the format it would make the SDK read an argument that was not passed, which is
        // undefined behavior.
        return engine.writeLog(level, "%s", text);
      },
      "level", "fmt");

  // These names are registered without an SDK method, so they are known here while no engine call
  // stands behind them. To support one, replace its line with a Bind under the same name instead
  // of adding a second entry for it.
  Unsupported("RtcEngine_enableCameraCenterStage_5039d15");
  Unsupported("RtcEngine_enableFaceDetection_5039d15");
  Unsupported("RtcEngine_enableMultiCamera_bffe023");
  Unsupported("RtcEngine_getAudioDeviceInfo_505aa0c");
  Unsupported("RtcEngine_getCameraMaxZoomFactor");
  Unsupported("RtcEngine_isCameraAutoExposureFaceModeSupported");
  Unsupported("RtcEngine_isCameraAutoFocusFaceModeSupported");
  Unsupported("RtcEngine_isCameraCenterStageSupported");
  Unsupported("RtcEngine_isCameraExposurePositionSupported");
  Unsupported("RtcEngine_isCameraExposureSupported");
  Unsupported("RtcEngine_isCameraFaceDetectSupported");
  Unsupported("RtcEngine_isCameraFocusSupported");
  Unsupported("RtcEngine_isCameraTorchSupported");
  Unsupported("RtcEngine_isCameraZoomSupported");
  Unsupported("RtcEngine_isPipSupported");
  Unsupported("RtcEngine_isSpeakerphoneEnabled");
  Unsupported("RtcEngine_queryScreenCaptureCapability");
  Unsupported("RtcEngine_setAudioSessionOperationRestriction_c492897");
  Unsupported("RtcEngine_setCameraAutoExposureFaceModeEnabled_5039d15");
  Unsupported("RtcEngine_setCameraAutoFocusFaceModeEnabled_5039d15");
  Unsupported("RtcEngine_setCameraExposureFactor_685e803");
  Unsupported("RtcEngine_setCameraExposurePosition_f282d50");
  Unsupported("RtcEngine_setCameraFocusPositionInPreview_f282d50");
  Unsupported("RtcEngine_setCameraStabilizationMode_701b981");
  Unsupported("RtcEngine_setCameraTorchOn_5039d15");
  Unsupported("RtcEngine_setCameraZoomFactor_685e803");
  Unsupported("RtcEngine_setDefaultAudioRouteToSpeakerphone_5039d15");
  Unsupported("RtcEngine_setEnableSpeakerphone_5039d15");
  Unsupported("RtcEngine_setRouteInCommunicationMode_46f8ab7");
  Unsupported("RtcEngine_setupPip_b0b4d39");
  Unsupported("RtcEngine_startPip");
  Unsupported("RtcEngine_startScreenCapture_270da41");
  Unsupported("RtcEngine_stopPip");
  Unsupported("RtcEngine_switchCamera");
  Unsupported("RtcEngine_updateScreenCapture_270da41");
}

using DeviceText = OutText<kDeviceTextSize>;

// The device id keys here end in UTF8, and that ending is part of the name the host sends. A text
// that the SDK fills is described by DeviceText, whose size comes from kDeviceTextSize, as for the
// audio devices.
void tavin_rtc_IVideoDeviceManagerWrapperGen::InitHandlers() {
  // deviceIdUTF8 chooses the device and deviceCapabilityNumber one of its capabilities;
  // numberOfCapabilities takes the same id key.
  Bind("VideoDeviceManager_getCapability_ddeefdd", &IVideoDeviceManager::getCapability,
       "deviceIdUTF8", "deviceCapabilityNumber", Out("capability"));
  // Here the id is written by the SDK, so it is a DeviceText, while setDevice reads the same key
  // as a plain input.
  Bind("VideoDeviceManager_getDevice_73b9872", &IVideoDeviceManager::getDevice,
       DeviceText("deviceIdUTF8"));
  Bind("VideoDeviceManager_numberOfCapabilities_3a2037f",
       &IVideoDeviceManager::numberOfCapabilities, "deviceIdUTF8");
  Bind("VideoDeviceManager_setDevice_4ad5f6e", &IVideoDeviceManager::setDevice, "deviceIdUTF8");
  Bind("VideoDeviceManager_stopDeviceTest", &IVideoDeviceManager::stopDeviceTest);
}

// A collection is read by index: getCount takes no keys, and getDevice turns an index into a name
// and an id. The id comes back under deviceIdUTF8, the same key that setDevice reads.
void tavin_rtc_IVideoDeviceCollectionWrapperGen::InitHandlers() {
  Bind("VideoDeviceCollection_getCount", &IVideoDeviceCollection::getCount);
  // The name comes before the id, as in the SDK method; both are DeviceText, so exchanging them
  // would compile and return each under the other's key.
  Bind("VideoDeviceCollection_getDevice_1d8788a", &IVideoDeviceCollection::getDevice, "index",
       DeviceText("deviceNameUTF8"), DeviceText("deviceIdUTF8"));
  // A lambda gives the call a fixed answer of 0, so the reply does not depend on what release
  // returns.
  Bind("VideoDeviceCollection_release", [](IVideoDeviceCollection& collection) {
    collection.release();
    return 0;
  });
  Bind("VideoDeviceCollection_setDevice_4ad5f6e", &IVideoDeviceCollection::setDevice,
       "deviceIdUTF8");
}

}  // namespace tavin::kalo::rtc
