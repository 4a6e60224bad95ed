#pragma once

#include "object.h"
#include "tavin/rtc_engine_ex.h"

namespace tavin::standin {

// The engine's methods that only take a note and answer.
class PlainEngine : public rtc::IRtcEngineEx, public Object {
 public:
  using Object::Object;

  const char* getVersion(int* build) override { return NOTE().Fill(*build); }
  const char* getErrorDescription(int code) override { return NOTE(code); }
  int setParameters(const char* parameters) override { return NOTE(parameters); }
  int queryDeviceScore() override { return NOTE(); }
  bool isFeatureAvailableOnDevice(DeviceFeature type) override { return NOTE(type); }
  int setChannelProfile(ChannelProfile profile) override { return NOTE(profile); }
  int setClientRole_2(ClientRole role) override { return NOTE(role); }
  int setClientRole_1(ClientRole role, const AudienceRoleSettings& options) override {
    return NOTE(role, options);
  }
  int preloadChannel(const char* token, const char* channelId, uid_t uid) override {
    return NOTE(token, channelId, uid);
  }
  int preloadChannelWithUserAccount(const char* token, const char* channelId,
                                    const char* userAccount) override {
    return NOTE(token, channelId, userAccount);
  }
  int updatePreloadChannelToken(const char* token) override { return NOTE(token); }
  int joinChannelWithUserAccount_2(const char* token, const char* channelId,
                                   const char* userAccount) override {
    return NOTE(token, channelId, userAccount);
  }
  int joinChannelWithUserAccount_1(const char* token, const char* channelId,
                                   const char* userAccount,
                                   const ChannelPublishSettings& options) override {
    return NOTE(token, channelId, userAccount, options);
  }
  int joinChannelWithUserAccountEx(const char* token, const char* channelId,
                                   const char* userAccount, const ChannelPublishSettings& options,
                                   rtc::IRtcEngineEventHandler* eventHandler) override {
    return NOTE(token, channelId, userAccount, options, eventHandler != nullptr);
  }
  int updateChannelMediaOptions(const ChannelPublishSettings& options) override {
    return NOTE(options);
  }
  int renewToken(const char* token) override { return NOTE(token); }
  int setAVSyncSource(const char* channelId, uid_t uid) override { return NOTE(channelId, uid); }
  ConnectionState getConnectionState() override { return NOTE(); }
  int registerLocalUserAccount(const char* appId, const char* userAccount) override {
    return NOTE(appId, userAccount);
  }
  int getUserInfoByUserAccount(const char* userAccount, AccountBinding* userInfo) override {
    return NOTE(userAccount).Fill(*userInfo);
  }
  int getUserInfoByUid(uid_t uid, AccountBinding* userInfo) override {
    return NOTE(uid).Fill(*userInfo);
  }
  int enableAudio() override { return NOTE(); }
  int disableAudio() override { return NOTE(); }
  int pauseAudio() override { return NOTE(); }
  int resumeAudio() override { return NOTE(); }
  int enableLocalAudio(bool enabled) override { return NOTE(enabled); }
  int muteLocalAudioStream(bool mute) override { return NOTE(mute); }
  int setAudioProfile_2(AudioProfile profile) override { return NOTE(profile); }
  int setAudioProfile_1(AudioProfile profile, AudioScenario scenario) override {
    return NOTE(profile, scenario);
  }
  int setAudioScenario(AudioScenario scenario) override { return NOTE(scenario); }
  int setAdvancedAudioOptions(AudioProcessingChoice& options, int sourceType) override {
    return NOTE(options, sourceType).Fill(options);
  }
  int setAINSMode(bool enabled, NoiseSuppressionMode mode) override { return NOTE(enabled, mode); }
  int enableLocalVideo(bool enabled) override { return NOTE(enabled); }
  int muteLocalVideoStream(bool mute) override { return NOTE(mute); }
  int setVideoEncoderConfiguration(const EncoderSettings& config) override { return NOTE(config); }
  int setVideoScenario(VideoScenario scenarioType) override { return NOTE(scenarioType); }
  int setVideoQoEPreference(QoePreference qoePreference) override { return NOTE(qoePreference); }
  int muteRemoteAudioStream(uid_t uid, bool mute) override { return NOTE(uid, mute); }
  int muteRemoteVideoStream(uid_t uid, bool mute) override { return NOTE(uid, mute); }
  int muteAllRemoteAudioStreams(bool mute) override { return NOTE(mute); }
  int muteAllRemoteVideoStreams(bool mute) override { return NOTE(mute); }
  int setDefaultMuteAllRemoteAudioStreams(bool mute) override { return NOTE(mute); }
  int setDefaultMuteAllRemoteVideoStreams(bool mute) override { return NOTE(mute); }
  int setSubscribeAudioBlocklist(const uid_t* uidList, int uidNumber) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber);
  }
  int setSubscribeAudioAllowlist(const uid_t* uidList, int uidNumber) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber);
  }
  int setSubscribeVideoBlocklist(const uid_t* uidList, int uidNumber) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber);
  }
  int setSubscribeVideoAllowlist(const uid_t* uidList, int uidNumber) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber);
  }
  int setRemoteVideoStreamType(uid_t uid, VideoStreamType streamType) override {
    return NOTE(uid, streamType);
  }
  int setRemoteDefaultVideoStreamType(VideoStreamType streamType) override {
    return NOTE(streamType);
  }
  int setRemoteVideoSubscriptionOptions(uid_t uid, const SubscribeSettings& options) override {
    return NOTE(uid, options);
  }
  int setRemoteSubscribeFallbackOption(FallbackOption option) override { return NOTE(option); }
  int setRemoteUserPriority(uid_t uid, UserPriority userPriority) override {
    return NOTE(uid, userPriority);
  }
  int setHighPriorityUserList(const uid_t* uidList, int uidNum, int option) override {
    return NOTE(Elements(uidList, uidNum), uidNum, option);
  }
  int enableDualStreamMode_2(bool enabled) override { return NOTE(enabled); }
  int enableDualStreamMode_1(bool enabled, const LowStreamSettings& streamConfig) override {
    return NOTE(enabled, streamConfig);
  }
  int setDualStreamMode_2(DualStreamMode mode) override { return NOTE(mode); }
  int setDualStreamMode_1(DualStreamMode mode, const LowStreamSettings& streamConfig) override {
    return NOTE(mode, streamConfig);
  }
  int setSimulcastConfig(const LayeredStreamSet& simulcastConfig) override {
    return NOTE(simulcastConfig);
  }
  int setLocalPublishFallbackOption(FallbackOption option) override { return NOTE(option); }
  int setupLocalVideo(const RenderTarget& canvas) override { return NOTE(canvas); }
  int setupRemoteVideo(const RenderTarget& canvas) override { return NOTE(canvas); }
  int setLocalRenderMode_2(RenderMode renderMode) override { return NOTE(renderMode); }
  int setLocalRenderMode_1(RenderMode renderMode, MirrorMode mirrorMode) override {
    return NOTE(renderMode, mirrorMode);
  }
  int setRemoteRenderMode(uid_t uid, RenderMode renderMode, MirrorMode mirrorMode) override {
    return NOTE(uid, renderMode, mirrorMode);
  }
  int setLocalVideoMirrorMode(MirrorMode mirrorMode) override { return NOTE(mirrorMode); }
  int enableInstantMediaRendering() override { return NOTE(); }
  int startMediaRenderingTracing() override { return NOTE(); }
  int startCameraCapture(VideoSourceType sourceType, const CameraCaptureSettings& config) override {
    return NOTE(sourceType, config);
  }
  int stopCameraCapture(VideoSourceType sourceType) override { return NOTE(sourceType); }
  int setCameraCapturerConfiguration(const CameraCaptureSettings& config) override {
    return NOTE(config);
  }
  int setCameraDeviceOrientation(VideoSourceType type, VideoRotation orientation) override {
    return NOTE(type, orientation);
  }
  int startScreenCapture(VideoSourceType sourceType, const ScreenGrabSettings& config) override {
    return NOTE(sourceType, config);
  }
  int startScreenCaptureByDisplayId(uint32_t displayId, const RectArea& regionRect,
                                    const ScreenGrabParams& captureParams) override {
    return NOTE(displayId, regionRect, captureParams);
  }
  int startScreenCaptureByScreenRect(const RectArea& screenRect, const RectArea& regionRect,
                                     const ScreenGrabParams& captureParams) override {
    return NOTE(screenRect, regionRect, captureParams);
  }
  int startScreenCaptureByWindowId(void* windowId, const RectArea& regionRect,
                                   const ScreenGrabParams& captureParams) override {
    return NOTE(windowId, regionRect, captureParams);
  }
  int updateScreenCaptureParameters(const ScreenGrabParams& captureParams) override {
    return NOTE(captureParams);
  }
  int updateScreenCaptureRegion(const RectArea& regionRect) override { return NOTE(regionRect); }
  int setScreenCaptureContentHint(ContentHint contentHint) override { return NOTE(contentHint); }
  int setScreenCaptureOrientation(VideoSourceType type, VideoRotation orientation) override {
    return NOTE(type, orientation);
  }
  int setScreenCaptureScenario(ScreenScenario screenScenario) override {
    return NOTE(screenScenario);
  }
  int stopScreenCapture_2() override { return NOTE(); }
  int stopScreenCapture_1(VideoSourceType sourceType) override { return NOTE(sourceType); }
  uint32_t createCustomVideoTrack() override { return NOTE(); }
  int destroyCustomVideoTrack(uint32_t video_track_id) override { return NOTE(video_track_id); }
  uint32_t createCustomEncodedVideoTrack(const SenderTuning& sender_option) override {
    return NOTE(sender_option);
  }
  int destroyCustomEncodedVideoTrack(uint32_t video_track_id) override {
    return NOTE(video_track_id);
  }
  int enableVideoImageSource(bool enable, const StillImageTrackSettings& options) override {
    return NOTE(enable, options);
  }
  int startLocalVideoTranscoder(const LocalMixSettings& config) override { return NOTE(config); }
  int updateLocalTranscoderConfiguration(const LocalMixSettings& config) override {
    return NOTE(config);
  }
  int stopLocalVideoTranscoder() override { return NOTE(); }
  int setBeautyEffectOptions(bool enabled, const FaceRetouchSettings& options,
                             MediaSourceType type) override {
    return NOTE(enabled, options, type);
  }
  int setColorEnhanceOptions(bool enabled, const ColorBoostSettings& options,
                             MediaSourceType type) override {
    return NOTE(enabled, options, type);
  }
  int setLowlightEnhanceOptions(bool enabled, const LowLightSettings& options,
                                MediaSourceType type) override {
    return NOTE(enabled, options, type);
  }
  int setVideoDenoiserOptions(bool enabled, const DenoiseSettings& options,
                              MediaSourceType type) override {
    return NOTE(enabled, options, type);
  }
  int enableVirtualBackground(bool enabled, BackdropSettings backgroundSource,
                              MattingProperties segproperty, MediaSourceType type) override {
    return NOTE(enabled, backgroundSource, segproperty, type);
  }
  int addVideoWatermark_2(const OverlayImage& watermark) override { return NOTE(watermark); }
  int addVideoWatermark_1(const char* watermarkUrl, const OverlayMarkSettings& options) override {
    return NOTE(watermarkUrl, options);
  }
  int clearVideoWatermarks() override { return NOTE(); }
  int takeSnapshot_2(uid_t uid, const char* filePath) override { return NOTE(uid, filePath); }
  int takeSnapshot_1(uid_t uid, const PositionedFile& config) override { return NOTE(uid, config); }
  int enableContentInspect(bool enabled, const InspectionSettings& config) override {
    return NOTE(enabled, config);
  }
  int enableAudioVolumeIndication(int interval, int smooth, bool reportVad) override {
    return NOTE(interval, smooth, reportVad);
  }
  int adjustRecordingSignalVolume(int volume) override { return NOTE(volume); }
  int muteRecordingSignal(bool mute) override { return NOTE(mute); }
  int adjustPlaybackSignalVolume(int volume) override { return NOTE(volume); }
  int adjustUserPlaybackSignalVolume(uid_t uid, int volume) override { return NOTE(uid, volume); }
  int adjustCustomAudioPlayoutVolume(uint32_t trackId, int volume) override {
    return NOTE(trackId, volume);
  }
  int adjustCustomAudioPublishVolume(uint32_t trackId, int volume) override {
    return NOTE(trackId, volume);
  }
  int enableCustomAudioLocalPlayback(uint32_t trackId, bool enabled) override {
    return NOTE(trackId, enabled);
  }
  int enableLoopbackRecording(bool enabled, const char* deviceName) override {
    return NOTE(enabled, deviceName);
  }
  int adjustLoopbackSignalVolume(int volume) override { return NOTE(volume); }
  int getLoopbackRecordingVolume() override { return NOTE(); }
  int enableInEarMonitoring(bool enabled, int includeAudioFilters) override {
    return NOTE(enabled, includeAudioFilters);
  }
  int setInEarMonitoringVolume(int volume) override { return NOTE(volume); }
  int setVoiceBeautifierPreset(VoiceBeautifierPreset preset) override { return NOTE(preset); }
  int setVoiceBeautifierParameters(VoiceBeautifierPreset preset, int param1, int param2) override {
    return NOTE(preset, param1, param2);
  }
  int setAudioEffectPreset(AudioEffectPreset preset) override { return NOTE(preset); }
  int setAudioEffectParameters(AudioEffectPreset preset, int param1, int param2) override {
    return NOTE(preset, param1, param2);
  }
  int setVoiceConversionPreset(VoiceConversionPreset preset) override { return NOTE(preset); }
  int setVoiceConversionParameters(VoiceConversionPreset preset, int param1, int param2) override {
    return NOTE(preset, param1, param2);
  }
  int setLocalVoicePitch(double pitch) override { return NOTE(pitch); }
  int setLocalVoiceFormant(double formantRatio) override { return NOTE(formantRatio); }
  int setLocalVoiceEqualization(EqualizerBand bandFrequency, int bandGain) override {
    return NOTE(bandFrequency, bandGain);
  }
  int setLocalVoiceReverb(ReverbSetting reverbKey, int value) override {
    return NOTE(reverbKey, value);
  }
  int setHeadphoneEQPreset(HeadphonePreset preset) override { return NOTE(preset); }
  int setHeadphoneEQParameters(int lowGain, int highGain) override {
    return NOTE(lowGain, highGain);
  }
  int enableSoundPositionIndication(bool enabled) override { return NOTE(enabled); }
  int setRemoteVoicePosition(uid_t uid, double pan, double gain) override {
    return NOTE(uid, pan, gain);
  }
  int enableSpatialAudio(bool enabled) override { return NOTE(enabled); }
  int setRemoteUserSpatialAudioParams(uid_t uid, const SpeakerSpatialParams& params) override {
    return NOTE(uid, params);
  }
  int startAudioMixing_2(const char* filePath, bool loopback, int cycle) override {
    return NOTE(filePath, loopback, cycle);
  }
  int startAudioMixing_1(const char* filePath, bool loopback, int cycle, int startPos) override {
    return NOTE(filePath, loopback, cycle, startPos);
  }
  int pauseAudioMixing() override { return NOTE(); }
  int resumeAudioMixing() override { return NOTE(); }
  int stopAudioMixing() override { return NOTE(); }
  int getAudioTrackCount() override { return NOTE(); }
  int selectAudioTrack(int index) override { return NOTE(index); }
  int getAudioMixingDuration() override { return NOTE(); }
  int getAudioMixingCurrentPosition() override { return NOTE(); }
  int setAudioMixingPosition(int pos) override { return NOTE(pos); }
  int adjustAudioMixingVolume(int volume) override { return NOTE(volume); }
  int adjustAudioMixingPlayoutVolume(int volume) override { return NOTE(volume); }
  int getAudioMixingPlayoutVolume() override { return NOTE(); }
  int adjustAudioMixingPublishVolume(int volume) override { return NOTE(volume); }
  int getAudioMixingPublishVolume() override { return NOTE(); }
  int setAudioMixingDualMonoMode(DualMonoMode mode) override { return NOTE(mode); }
  int setAudioMixingPitch(int pitch) override { return NOTE(pitch); }
  int setAudioMixingPlaybackSpeed(int speed) override { return NOTE(speed); }
  int preloadEffect(int soundId, const char* filePath, int startPos) override {
    return NOTE(soundId, filePath, startPos);
  }
  int playEffect(int soundId, const char* filePath, int loopCount, double pitch, double pan,
                 int gain, bool publish, int startPos) override {
    return NOTE(soundId, filePath, loopCount, pitch, pan, gain, publish, startPos);
  }
  int pauseEffect(int soundId) override { return NOTE(soundId); }
  int resumeEffect(int soundId) override { return NOTE(soundId); }
  int stopEffect(int soundId) override { return NOTE(soundId); }
  int unloadEffect(int soundId) override { return NOTE(soundId); }
  int playAllEffects(int loopCount, double pitch, double pan, int gain, bool publish) override {
    return NOTE(loopCount, pitch, pan, gain, publish);
  }
  int pauseAllEffects() override { return NOTE(); }
  int resumeAllEffects() override { return NOTE(); }
  int stopAllEffects() override { return NOTE(); }
  int unloadAllEffects() override { return NOTE(); }
  int getEffectsVolume() override { return NOTE(); }
  int setEffectsVolume(int volume) override { return NOTE(volume); }
  int getVolumeOfEffect(int soundId) override { return NOTE(soundId); }
  int setVolumeOfEffect(int soundId, int volume) override { return NOTE(soundId, volume); }
  int getEffectDuration(const char* filePath) override { return NOTE(filePath); }
  int getEffectCurrentPosition(int soundId) override { return NOTE(soundId); }
  int setEffectPosition(int soundId, int pos) override { return NOTE(soundId, pos); }
  int startRhythmPlayer(const char* sound1, const char* sound2,
                        const MetronomeSettings& config) override {
    return NOTE(sound1, sound2, config);
  }
  int configRhythmPlayer(const MetronomeSettings& config) override { return NOTE(config); }
  int stopRhythmPlayer() override { return NOTE(); }
  int startAudioRecording_3(const AudioCaptureToFileSettings& config) override {
    return NOTE(config);
  }
  int startAudioRecording_2(const char* filePath, AudioRecordingQuality quality) override {
    return NOTE(filePath, quality);
  }
  int startAudioRecording_1(const char* filePath, int sampleRate,
                            AudioRecordingQuality quality) override {
    return NOTE(filePath, sampleRate, quality);
  }
  int stopAudioRecording() override { return NOTE(); }
  int startAudioFrameDump(const char* channel_id, uid_t uid, const char* location, const char* uuid,
                          const char* passwd, int duration_ms, bool auto_upload) override {
    return NOTE(channel_id, uid, location, uuid, passwd, duration_ms, auto_upload);
  }
  int stopAudioFrameDump(const char* channel_id, uid_t uid, const char* location) override {
    return NOTE(channel_id, uid, location);
  }
  int setRecordingAudioFrameParameters(int sampleRate, int channel, int mode,
                                       int samplesPerCall) override {
    return NOTE(sampleRate, channel, mode, samplesPerCall);
  }
  int setPlaybackAudioFrameParameters(int sampleRate, int channel, int mode,
                                      int samplesPerCall) override {
    return NOTE(sampleRate, channel, mode, samplesPerCall);
  }
  int setMixedAudioFrameParameters(int sampleRate, int channel, int samplesPerCall) override {
    return NOTE(sampleRate, channel, samplesPerCall);
  }
  int setEarMonitoringAudioFrameParameters(int sampleRate, int channel, int mode,
                                           int samplesPerCall) override {
    return NOTE(sampleRate, channel, mode, samplesPerCall);
  }
  int setPlaybackAudioFrameBeforeMixingParameters(int sampleRate, int channel) override {
    return NOTE(sampleRate, channel);
  }
  int enableAudioSpectrumMonitor(int intervalInMS) override { return NOTE(intervalInMS); }
  int disableAudioSpectrumMonitor() override { return NOTE(); }
  int createDataStream_2(int* streamId, const DataChannelSettings& config) override {
    return NOTE(config).Fill(*streamId);
  }
  int createDataStream_1(int* streamId, bool reliable, bool ordered) override {
    return NOTE(reliable, ordered).Fill(*streamId);
  }
  int sendStreamMessage(int streamId, const void* data, uint32_t length) override {
    return NOTE(streamId, Bytes(data, length), length);
  }
  int sendAudioMetadata(const void* metadata, uint32_t length) override {
    return NOTE(Bytes(metadata, length), length);
  }
  int startRtmpStreamWithoutTranscoding(const char* url) override { return NOTE(url); }
  int startRtmpStreamWithTranscoding(const char* url, const CdnMixSettings& transcoding) override {
    return NOTE(url, transcoding);
  }
  int updateRtmpTranscoding(const CdnMixSettings& transcoding) override {
    return NOTE(transcoding);
  }
  int stopRtmpStream(const char* url) override { return NOTE(url); }
  int setDirectCdnStreamingAudioConfiguration(AudioProfile profile) override {
    return NOTE(profile);
  }
  int setDirectCdnStreamingVideoConfiguration(const EncoderSettings& config) override {
    return NOTE(config);
  }
  int updateDirectCdnStreamingMediaOptions(const CdnPushPublishSettings& options) override {
    return NOTE(options);
  }
  int startOrUpdateChannelMediaRelay(const RelaySettings& configuration) override {
    return NOTE(configuration);
  }
  int pauseAllChannelMediaRelay() override { return NOTE(); }
  int resumeAllChannelMediaRelay() override { return NOTE(); }
  int stopChannelMediaRelay() override { return NOTE(); }
  int enableEncryption(bool enabled, const MediaCipherSettings& config) override {
    return NOTE(enabled, config);
  }
  int setEncryptionMode(const char* encryptionMode) override { return NOTE(encryptionMode); }
  int setEncryptionSecret(const char* secret) override { return NOTE(secret); }
  int getNetworkType() override { return NOTE(); }
  int setCloudProxy(ProxyKind proxyType) override { return NOTE(proxyType); }
  int setLocalAccessPoint(const PrivateAccessSettings& config) override { return NOTE(config); }
  int enableWirelessAccelerate(bool enabled) override { return NOTE(enabled); }
  int enableWebSdkInteroperability(bool enabled) override { return NOTE(enabled); }
  int startEchoTest_3() override { return NOTE(); }
  int startEchoTest_2(int intervalInSeconds) override { return NOTE(intervalInSeconds); }
  int startEchoTest_1(const LoopbackTestSettings& config) override { return NOTE(config); }
  int stopEchoTest() override { return NOTE(); }
  int startLastmileProbeTest(const NetworkProbeSettings& config) override { return NOTE(config); }
  int stopLastmileProbeTest() override { return NOTE(); }
  int loadExtensionProvider(const char* path, bool unload_after_use) override {
    return NOTE(path, unload_after_use);
  }
  int setExtensionProviderProperty(const char* provider, const char* key,
                                   const char* value) override {
    return NOTE(provider, key, value);
  }
  int registerExtension(const char* provider, const char* extension,
                        MediaSourceType type) override {
    return NOTE(provider, extension, type);
  }
  int enableExtension_2(const char* provider, const char* extension, bool enable,
                        MediaSourceType type) override {
    return NOTE(provider, extension, enable, type);
  }
  int enableExtension_1(const char* provider, const char* extension,
                        const FrameOriginContext& extensionInfo, bool enable) override {
    return NOTE(provider, extension, extensionInfo, enable);
  }
  int setExtensionProperty_2(const char* provider, const char* extension, const char* key,
                             const char* value, MediaSourceType type) override {
    return NOTE(provider, extension, key, value, type);
  }
  int setExtensionProperty_1(const char* provider, const char* extension,
                             const FrameOriginContext& extensionInfo, const char* key,
                             const char* value) override {
    return NOTE(provider, extension, extensionInfo, key, value);
  }
  int getExtensionProperty_2(const char* provider, const char* extension, const char* key,
                             char* value, int length, int type) override {
    return NOTE(provider, extension, key, length, type).Fill(std::span(value, length));
  }
  int getExtensionProperty_1(const char* provider, const char* extension,
                             const FrameOriginContext& extensionInfo, const char* key, char* value,
                             int length) override {
    return NOTE(provider, extension, extensionInfo, key, length).Fill(std::span(value, length));
  }
  int getCallId(SdkString& callId) override { return NOTE().Fill(callId); }
  int rate(const char* callId, int rating, const char* description) override {
    return NOTE(callId, rating, description);
  }
  int complain(const char* callId, const char* description) override {
    return NOTE(callId, description);
  }
  int sendCustomReportMessage(const char* id, const char* category, const char* event,
                              const char* label, int value) override {
    return NOTE(id, category, event, label, value);
  }
  int setLogFile(const char* filePath) override { return NOTE(filePath); }
  int setLogFileSize(uint32_t fileSizeInKBytes) override { return NOTE(fileSizeInKBytes); }
  int setLogLevel(int level) override { return NOTE(level); }
  int setLogFilter(uint32_t filter) override { return NOTE(filter); }
  int uploadLogFile(SdkString& requestId) override { return NOTE().Fill(requestId); }
  int64_t getCurrentMonotonicTimeInMs() override { return NOTE(); }
  uint64_t getNtpWallTimeInMs() override { return NOTE(); }
  int joinChannelEx(const char* token, const ChannelConnection& connection,
                    const ChannelPublishSettings& options,
                    rtc::IRtcEngineEventHandler* eventHandler) override {
    return NOTE(token, connection, options, eventHandler != nullptr);
  }
  int leaveChannelEx_2(const ChannelConnection& connection) override { return NOTE(connection); }
  int leaveChannelEx_1(const ChannelConnection& connection,
                       const ChannelExitSettings& options) override {
    return NOTE(connection, options);
  }
  int leaveChannelWithUserAccountEx_2(const char* channelId, const char* userAccount) override {
    return NOTE(channelId, userAccount);
  }
  int leaveChannelWithUserAccountEx_1(const char* channelId, const char* userAccount,
                                      const ChannelExitSettings& options) override {
    return NOTE(channelId, userAccount, options);
  }
  int updateChannelMediaOptionsEx(const ChannelPublishSettings& options,
                                  const ChannelConnection& connection) override {
    return NOTE(options, connection);
  }
  int setVideoEncoderConfigurationEx(const EncoderSettings& config,
                                     const ChannelConnection& connection) override {
    return NOTE(config, connection);
  }
  int setupRemoteVideoEx(const RenderTarget& canvas, const ChannelConnection& connection) override {
    return NOTE(canvas, connection);
  }
  int muteRemoteAudioStreamEx(uid_t uid, bool mute, const ChannelConnection& connection) override {
    return NOTE(uid, mute, connection);
  }
  int muteRemoteVideoStreamEx(uid_t uid, bool mute, const ChannelConnection& connection) override {
    return NOTE(uid, mute, connection);
  }
  int setRemoteVideoStreamTypeEx(uid_t uid, VideoStreamType streamType,
                                 const ChannelConnection& connection) override {
    return NOTE(uid, streamType, connection);
  }
  int muteLocalAudioStreamEx(bool mute, const ChannelConnection& connection) override {
    return NOTE(mute, connection);
  }
  int muteLocalVideoStreamEx(bool mute, const ChannelConnection& connection) override {
    return NOTE(mute, connection);
  }
  int muteAllRemoteAudioStreamsEx(bool mute, const ChannelConnection& connection) override {
    return NOTE(mute, connection);
  }
  int muteAllRemoteVideoStreamsEx(bool mute, const ChannelConnection& connection) override {
    return NOTE(mute, connection);
  }
  int setSubscribeAudioBlocklistEx(const uid_t* uidList, int uidNumber,
                                   const ChannelConnection& connection) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber, connection);
  }
  int setSubscribeAudioAllowlistEx(const uid_t* uidList, int uidNumber,
                                   const ChannelConnection& connection) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber, connection);
  }
  int setSubscribeVideoBlocklistEx(const uid_t* uidList, int uidNumber,
                                   const ChannelConnection& connection) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber, connection);
  }
  int setSubscribeVideoAllowlistEx(const uid_t* uidList, int uidNumber,
                                   const ChannelConnection& connection) override {
    return NOTE(Elements(uidList, uidNumber), uidNumber, connection);
  }
  int setRemoteVideoSubscriptionOptionsEx(uid_t uid, const SubscribeSettings& options,
                                          const ChannelConnection& connection) override {
    return NOTE(uid, options, connection);
  }
  int setRemoteVoicePositionEx(uid_t uid, double pan, double gain,
                               const ChannelConnection& connection) override {
    return NOTE(uid, pan, gain, connection);
  }
  int setRemoteUserSpatialAudioParamsEx(uid_t uid, const SpeakerSpatialParams& params,
                                        const ChannelConnection& connection) override {
    return NOTE(uid, params, connection);
  }
  int setRemoteRenderModeEx(uid_t uid, RenderMode renderMode, MirrorMode mirrorMode,
                            const ChannelConnection& connection) override {
    return NOTE(uid, renderMode, mirrorMode, connection);
  }
  int enableLoopbackRecordingEx(const ChannelConnection& connection, bool enabled,
                                const char* deviceName) override {
    return NOTE(connection, enabled, deviceName);
  }
  int adjustRecordingSignalVolumeEx(int volume, const ChannelConnection& connection) override {
    return NOTE(volume, connection);
  }
  int muteRecordingSignalEx(bool mute, const ChannelConnection& connection) override {
    return NOTE(mute, connection);
  }
  int adjustUserPlaybackSignalVolumeEx(uid_t uid, int volume,
                                       const ChannelConnection& connection) override {
    return NOTE(uid, volume, connection);
  }
  ConnectionState getConnectionStateEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int enableEncryptionEx(const ChannelConnection& connection, bool enabled,
                         const MediaCipherSettings& config) override {
    return NOTE(connection, enabled, config);
  }
  int createDataStreamEx_2(int* streamId, bool reliable, bool ordered,
                           const ChannelConnection& connection) override {
    return NOTE(reliable, ordered, connection).Fill(*streamId);
  }
  int createDataStreamEx_1(int* streamId, const DataChannelSettings& config,
                           const ChannelConnection& connection) override {
    return NOTE(config, connection).Fill(*streamId);
  }
  int sendStreamMessageEx(int streamId, const void* data, uint32_t length,
                          const ChannelConnection& connection) override {
    return NOTE(streamId, Bytes(data, length), length, connection);
  }
  int addVideoWatermarkEx(const char* watermarkUrl, const OverlayMarkSettings& options,
                          const ChannelConnection& connection) override {
    return NOTE(watermarkUrl, options, connection);
  }
  int clearVideoWatermarkEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int sendCustomReportMessageEx(const char* id, const char* category, const char* event,
                                const char* label, int value,
                                const ChannelConnection& connection) override {
    return NOTE(id, category, event, label, value, connection);
  }
  int enableAudioVolumeIndicationEx(int interval, int smooth, bool reportVad,
                                    const ChannelConnection& connection) override {
    return NOTE(interval, smooth, reportVad, connection);
  }
  int startRtmpStreamWithoutTranscodingEx(const char* url,
                                          const ChannelConnection& connection) override {
    return NOTE(url, connection);
  }
  int startRtmpStreamWithTranscodingEx(const char* url, const CdnMixSettings& transcoding,
                                       const ChannelConnection& connection) override {
    return NOTE(url, transcoding, connection);
  }
  int updateRtmpTranscodingEx(const CdnMixSettings& transcoding,
                              const ChannelConnection& connection) override {
    return NOTE(transcoding, connection);
  }
  int stopRtmpStreamEx(const char* url, const ChannelConnection& connection) override {
    return NOTE(url, connection);
  }
  int startOrUpdateChannelMediaRelayEx(const RelaySettings& configuration,
                                       const ChannelConnection& connection) override {
    return NOTE(configuration, connection);
  }
  int stopChannelMediaRelayEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int pauseAllChannelMediaRelayEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int resumeAllChannelMediaRelayEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int getUserInfoByUserAccountEx(const char* userAccount, AccountBinding* userInfo,
                                 const ChannelConnection& connection) override {
    return NOTE(userAccount, connection).Fill(*userInfo);
  }
  int getUserInfoByUidEx(uid_t uid, AccountBinding* userInfo,
                         const ChannelConnection& connection) override {
    return NOTE(uid, connection).Fill(*userInfo);
  }
  int enableDualStreamModeEx(bool enabled, const LowStreamSettings& streamConfig,
                             const ChannelConnection& connection) override {
    return NOTE(enabled, streamConfig, connection);
  }
  int setDualStreamModeEx(DualStreamMode mode, const LowStreamSettings& streamConfig,
                          const ChannelConnection& connection) override {
    return NOTE(mode, streamConfig, connection);
  }
  int setSimulcastConfigEx(const LayeredStreamSet& simulcastConfig,
                           const ChannelConnection& connection) override {
    return NOTE(simulcastConfig, connection);
  }
  int setHighPriorityUserListEx(const uid_t* uidList, int uidNum, int option,
                                const ChannelConnection& connection) override {
    return NOTE(Elements(uidList, uidNum), uidNum, option, connection);
  }
  int takeSnapshotEx_2(const ChannelConnection& connection, uid_t uid,
                       const char* filePath) override {
    return NOTE(connection, uid, filePath);
  }
  int takeSnapshotEx_1(const ChannelConnection& connection, uid_t uid,
                       const PositionedFile& config) override {
    return NOTE(connection, uid, config);
  }
  int enableContentInspectEx(bool enabled, const InspectionSettings& config,
                             const ChannelConnection& connection) override {
    return NOTE(enabled, config, connection);
  }
  int startMediaRenderingTracingEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int setParametersEx(const ChannelConnection& connection, const char* parameters) override {
    return NOTE(connection, parameters);
  }
  int getCallIdEx(SdkString& callId, const ChannelConnection& connection) override {
    return NOTE(connection).Fill(callId);
  }
  int sendAudioMetadataEx(const ChannelConnection& connection, const void* metadata,
                          uint32_t length) override {
    return NOTE(connection, Bytes(metadata, length), length);
  }
  int preloadEffectEx(const ChannelConnection& connection, int soundId, const char* filePath,
                      int startPos) override {
    return NOTE(connection, soundId, filePath, startPos);
  }
  int playEffectEx(const ChannelConnection& connection, int soundId, const char* filePath,
                   int loopCount, double pitch, double pan, int gain, bool publish,
                   int startPos) override {
    return NOTE(connection, soundId, filePath, loopCount, pitch, pan, gain, publish, startPos);
  }
};

}  // namespace tavin::standin
