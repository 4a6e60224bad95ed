// The engine: the root object of the SDK, from which every other one is reached.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/engine_observers.h"
#include "tavin/enums.h"
#include "tavin/media_observers.h"
#include "tavin/media_player.h"
#include "tavin/media_recorder.h"
#include "tavin/rtc_engine_events.h"
#include "tavin/types.h"

namespace tavin {

enum class AudioEffectPreset : int32_t {};
enum class AudioProfile : int32_t {};
enum class ConnectionState : int32_t {};
enum class ContentHint : int32_t {};
enum class DeviceFeature : int32_t {};
enum class DualStreamMode : int32_t {};
enum class EqualizerBand : int32_t {};
enum class FallbackOption : int32_t {};
enum class HeadphonePreset : int32_t {};
enum class NoiseSuppressionMode : int32_t {};
enum class ProxyKind : int32_t {};
enum class QoePreference : int32_t {};
enum class ReverbSetting : int32_t {};
enum class ScreenScenario : int32_t {};
enum class UserPriority : int32_t {};
enum class VideoScenario : int32_t {};
enum class VoiceBeautifierPreset : int32_t {};
enum class VoiceConversionPreset : int32_t {};

namespace rtc {

// The screens and windows that can be shared. What an entry points to lives until release().
class IShareableSourceList {
 public:
  virtual uint32_t getCount() = 0;  // slot 0
  virtual ShareableSourceInfo* getSource(ShareableSourceInfo* result,
                                         uint32_t index) = 0;  // slot 1
  ShareableSourceInfo getSource(uint32_t index) {
    return Returned(this, &IShareableSourceList::getSource, index);
  }
  virtual void release() = 0;  // slot 2

 protected:
  ~IShareableSourceList() = default;
};

// Texts, arrays and structures need to live only for the call. A method that acts returns 0 or a
// negative error code.
class IRtcEngine {
 public:
  // Ends the engine that createTavinRtcEngine made. With `sync`, no callback follows the return.
  static void release(bool sync) TAVIN_API_NAMED("?release@IRtcEngine@rtc@tavin@@SAX_N@Z");

  // Returns 0 once `object` holds the interface that `id` names.
  virtual int queryInterface(InterfaceId id, void** object) = 0;  // slot 0

  virtual void* destructorSlot(unsigned int) { return this; }  // slot 1
  // Set-up. An event handler or observer stays the caller's, and must live until it is unregistered
  // or the engine is released.
  virtual int initialize(const EngineInitSettings& context) = 0;
  virtual const char* getVersion(int* build) = 0;
  virtual const char* getErrorDescription(int code) = 0;
  virtual int registerEventHandler(IRtcEngineEventHandler* eventHandler) = 0;
  virtual int unregisterEventHandler(IRtcEngineEventHandler* eventHandler) = 0;
  virtual int setParameters(const char* parameters) = 0;

  // What this device can do. `size` goes in as the capacity of `codecInfo` and comes back as the
  // number of entries.
  virtual int queryCodecCapability(CodecSupportEntry* codecInfo, int& size) = 0;
  virtual int queryDeviceScore() = 0;
  virtual bool isFeatureAvailableOnDevice(DeviceFeature type) = 0;

  // Channels. `token`, `info` and `eventHandler` may be null.
  virtual int setChannelProfile(ChannelProfile profile) = 0;
  virtual int setClientRole_1(ClientRole role, const AudienceRoleSettings& options) = 0;
  virtual int setClientRole_2(ClientRole role) = 0;
  int setClientRole(ClientRole role) { return setClientRole_2(role); }
  int setClientRole(ClientRole role, const AudienceRoleSettings& options) {
    return setClientRole_1(role, options);
  }
  virtual int preloadChannel(const char* token, const char* channelId, uid_t uid) = 0;
  virtual int preloadChannelWithUserAccount(const char* token, const char* channelId,
                                            const char* userAccount) = 0;
  virtual int updatePreloadChannelToken(const char* token) = 0;
  virtual int joinChannel_1(const char* token, const char* channelId, uid_t uid,
                            const ChannelPublishSettings& options) = 0;
  virtual int joinChannel_2(const char* token, const char* channelId, const char* info,
                            uid_t uid) = 0;
  int joinChannel(const char* token, const char* channelId, const char* info, uid_t uid) {
    return joinChannel_2(token, channelId, info, uid);
  }
  int joinChannel(const char* token, const char* channelId, uid_t uid,
                  const ChannelPublishSettings& options) {
    return joinChannel_1(token, channelId, uid, options);
  }
  virtual int joinChannelWithUserAccount_1(const char* token, const char* channelId,
                                           const char* userAccount,
                                           const ChannelPublishSettings& options) = 0;
  virtual int joinChannelWithUserAccount_2(const char* token, const char* channelId,
                                           const char* userAccount) = 0;
  int joinChannelWithUserAccount(const char* token, const char* channelId,
                                 const char* userAccount) {
    return joinChannelWithUserAccount_2(token, channelId, userAccount);
  }
  int joinChannelWithUserAccount(const char* token, const char* channelId, const char* userAccount,
                                 const ChannelPublishSettings& options) {
    return joinChannelWithUserAccount_1(token, channelId, userAccount, options);
  }
  virtual int joinChannelWithUserAccountEx(const char* token, const char* channelId,
                                           const char* userAccount,
                                           const ChannelPublishSettings& options,
                                           IRtcEngineEventHandler* eventHandler) = 0;
  virtual int updateChannelMediaOptions(const ChannelPublishSettings& options) = 0;
  virtual int renewToken(const char* token) = 0;
  virtual int setAVSyncSource(const char* channelId, uid_t uid) = 0;
  virtual ConnectionState getConnectionState() = 0;
  virtual int leaveChannel_1(const ChannelExitSettings& options) = 0;
  virtual int leaveChannel_2() = 0;
  int leaveChannel() { return leaveChannel_2(); }
  int leaveChannel(const ChannelExitSettings& options) { return leaveChannel_1(options); }

  // User accounts.
  virtual int registerLocalUserAccount(const char* appId, const char* userAccount) = 0;
  virtual int getUserInfoByUserAccount(const char* userAccount, AccountBinding* userInfo) = 0;
  virtual int getUserInfoByUid(uid_t uid, AccountBinding* userInfo) = 0;

  // Local audio.
  virtual int enableAudio() = 0;
  virtual int disableAudio() = 0;
  virtual int pauseAudio() = 0;
  virtual int resumeAudio() = 0;
  virtual int enableLocalAudio(bool enabled) = 0;
  virtual int muteLocalAudioStream(bool mute) = 0;
  virtual int setAudioProfile_1(AudioProfile profile, AudioScenario scenario) = 0;
  virtual int setAudioProfile_2(AudioProfile profile) = 0;
  int setAudioProfile(AudioProfile profile) { return setAudioProfile_2(profile); }
  int setAudioProfile(AudioProfile profile, AudioScenario scenario) {
    return setAudioProfile_1(profile, scenario);
  }
  virtual int setAudioScenario(AudioScenario scenario) = 0;
  virtual int setAdvancedAudioOptions(AudioProcessingChoice& options, int sourceType) = 0;
  virtual int setAINSMode(bool enabled, NoiseSuppressionMode mode) = 0;

  // Local video.
  virtual int enableVideo() = 0;
  virtual int disableVideo() = 0;
  virtual int enableLocalVideo(bool enabled) = 0;
  virtual int muteLocalVideoStream(bool mute) = 0;
  virtual int startPreview_1(VideoSourceType sourceType) = 0;
  virtual int startPreview_2() = 0;
  int startPreview() { return startPreview_2(); }
  int startPreview(VideoSourceType sourceType) { return startPreview_1(sourceType); }
  virtual int stopPreview_1(VideoSourceType sourceType) = 0;
  virtual int stopPreview_2() = 0;
  int stopPreview() { return stopPreview_2(); }
  int stopPreview(VideoSourceType sourceType) { return stopPreview_1(sourceType); }
  virtual int setVideoEncoderConfiguration(const EncoderSettings& config) = 0;
  virtual int setVideoScenario(VideoScenario scenarioType) = 0;
  virtual int setVideoQoEPreference(QoePreference qoePreference) = 0;

  // Subscriptions.
  virtual int muteRemoteAudioStream(uid_t uid, bool mute) = 0;
  virtual int muteRemoteVideoStream(uid_t uid, bool mute) = 0;
  virtual int muteAllRemoteAudioStreams(bool mute) = 0;
  virtual int muteAllRemoteVideoStreams(bool mute) = 0;
  virtual int setDefaultMuteAllRemoteAudioStreams(bool mute) = 0;
  virtual int setDefaultMuteAllRemoteVideoStreams(bool mute) = 0;
  virtual int setSubscribeAudioBlocklist(const uid_t* uidList, int uidNumber) = 0;
  virtual int setSubscribeAudioAllowlist(const uid_t* uidList, int uidNumber) = 0;
  virtual int setSubscribeVideoBlocklist(const uid_t* uidList, int uidNumber) = 0;
  virtual int setSubscribeVideoAllowlist(const uid_t* uidList, int uidNumber) = 0;
  virtual int setRemoteVideoStreamType(uid_t uid, VideoStreamType streamType) = 0;
  virtual int setRemoteDefaultVideoStreamType(VideoStreamType streamType) = 0;
  virtual int setRemoteVideoSubscriptionOptions(uid_t uid, const SubscribeSettings& options) = 0;
  virtual int setRemoteSubscribeFallbackOption(FallbackOption option) = 0;
  virtual int setRemoteUserPriority(uid_t uid, UserPriority userPriority) = 0;
  virtual int setHighPriorityUserList(const uid_t* uidList, int uidNum, int option) = 0;

  // Players and recorders. A failed create gives an empty reference. Once a destroy has returned 0,
  // the object's observers are no longer called.
  virtual HandedRef<IMediaPlayer>* createMediaPlayer(
      HandedRef<IMediaPlayer>* result) = 0;                            // slot 69
  virtual int destroyMediaPlayer(HandedRef<IMediaPlayer> player) = 0;  // slot 70
  virtual HandedRef<IMediaRecorder>* createMediaRecorder(
      HandedRef<IMediaRecorder>* result,
      const RecordedStreamRef& info) = 0;                                    // slot 71
  virtual int destroyMediaRecorder(HandedRef<IMediaRecorder> recorder) = 0;  // slot 72
  SdkRefPtr<IMediaPlayer> createMediaPlayer() {
    return SdkRefPtr<IMediaPlayer>(Returned(this, &IRtcEngine::createMediaPlayer));
  }
  int destroyMediaPlayer(SdkRefPtr<IMediaPlayer> player) {
    return destroyMediaPlayer(player.handOver());
  }
  SdkRefPtr<IMediaRecorder> createMediaRecorder(const RecordedStreamRef& info) {
    return SdkRefPtr<IMediaRecorder>(Returned(this, &IRtcEngine::createMediaRecorder, info));
  }
  int destroyMediaRecorder(SdkRefPtr<IMediaRecorder> recorder) {
    return destroyMediaRecorder(recorder.handOver());
  }

  // Video layers.
  virtual int enableDualStreamMode_1(bool enabled, const LowStreamSettings& streamConfig) = 0;
  virtual int enableDualStreamMode_2(bool enabled) = 0;
  int enableDualStreamMode(bool enabled) { return enableDualStreamMode_2(enabled); }
  int enableDualStreamMode(bool enabled, const LowStreamSettings& streamConfig) {
    return enableDualStreamMode_1(enabled, streamConfig);
  }
  virtual int setDualStreamMode_1(DualStreamMode mode, const LowStreamSettings& streamConfig) = 0;
  virtual int setDualStreamMode_2(DualStreamMode mode) = 0;
  int setDualStreamMode(DualStreamMode mode) { return setDualStreamMode_2(mode); }
  int setDualStreamMode(DualStreamMode mode, const LowStreamSettings& streamConfig) {
    return setDualStreamMode_1(mode, streamConfig);
  }
  virtual int setSimulcastConfig(const LayeredStreamSet& simulcastConfig) = 0;
  virtual int setLocalPublishFallbackOption(FallbackOption option) = 0;

  // Rendering.
  virtual int setupLocalVideo(const RenderTarget& canvas) = 0;
  virtual int setupRemoteVideo(const RenderTarget& canvas) = 0;
  virtual int setLocalRenderMode_1(RenderMode renderMode, MirrorMode mirrorMode) = 0;
  virtual int setLocalRenderMode_2(RenderMode renderMode) = 0;
  int setLocalRenderMode(RenderMode renderMode) { return setLocalRenderMode_2(renderMode); }
  int setLocalRenderMode(RenderMode renderMode, MirrorMode mirrorMode) {
    return setLocalRenderMode_1(renderMode, mirrorMode);
  }
  virtual int setRemoteRenderMode(uid_t uid, RenderMode renderMode, MirrorMode mirrorMode) = 0;
  virtual int setLocalVideoMirrorMode(MirrorMode mirrorMode) = 0;
  virtual int enableInstantMediaRendering() = 0;
  virtual int startMediaRenderingTracing() = 0;

  // Cameras.
  virtual int startCameraCapture(VideoSourceType sourceType,
                                 const CameraCaptureSettings& config) = 0;
  virtual int stopCameraCapture(VideoSourceType sourceType) = 0;
  virtual int setCameraCapturerConfiguration(const CameraCaptureSettings& config) = 0;
  virtual int setCameraDeviceOrientation(VideoSourceType type, VideoRotation orientation) = 0;

  // Screen capture. The caller releases the source list, which is null on failure.
  virtual IShareableSourceList* getScreenCaptureSources(const PreviewImageSize& thumbSize,
                                                        const PreviewImageSize& iconSize,
                                                        bool includeScreen) = 0;
  virtual int startScreenCapture(VideoSourceType sourceType, const ScreenGrabSettings& config) = 0;
  virtual int startScreenCaptureByDisplayId(uint32_t displayId, const RectArea& regionRect,
                                            const ScreenGrabParams& captureParams) = 0;
  virtual int startScreenCaptureByScreenRect(const RectArea& screenRect, const RectArea& regionRect,
                                             const ScreenGrabParams& captureParams) = 0;
  virtual int startScreenCaptureByWindowId(void* windowId, const RectArea& regionRect,
                                           const ScreenGrabParams& captureParams) = 0;
  virtual int updateScreenCaptureParameters(const ScreenGrabParams& captureParams) = 0;
  virtual int updateScreenCaptureRegion(const RectArea& regionRect) = 0;
  virtual int setScreenCaptureContentHint(ContentHint contentHint) = 0;
  virtual int setScreenCaptureOrientation(VideoSourceType type, VideoRotation orientation) = 0;
  virtual int setScreenCaptureScenario(ScreenScenario screenScenario) = 0;
  virtual int stopScreenCapture_1(VideoSourceType sourceType) = 0;
  virtual int stopScreenCapture_2() = 0;
  int stopScreenCapture() { return stopScreenCapture_2(); }
  int stopScreenCapture(VideoSourceType sourceType) { return stopScreenCapture_1(sourceType); }

  // Other video sources. A create returns the new track's id.
  virtual uint32_t createCustomVideoTrack() = 0;
  virtual int destroyCustomVideoTrack(uint32_t video_track_id) = 0;
  virtual uint32_t createCustomEncodedVideoTrack(const SenderTuning& sender_option) = 0;
  virtual int destroyCustomEncodedVideoTrack(uint32_t video_track_id) = 0;
  virtual int enableVideoImageSource(bool enable, const StillImageTrackSettings& options) = 0;
  virtual int startLocalVideoTranscoder(const LocalMixSettings& config) = 0;
  virtual int updateLocalTranscoderConfiguration(const LocalMixSettings& config) = 0;
  virtual int stopLocalVideoTranscoder() = 0;

  // Video effects.
  virtual int setBeautyEffectOptions(bool enabled, const FaceRetouchSettings& options,
                                     MediaSourceType type) = 0;
  virtual int setColorEnhanceOptions(bool enabled, const ColorBoostSettings& options,
                                     MediaSourceType type) = 0;
  virtual int setLowlightEnhanceOptions(bool enabled, const LowLightSettings& options,
                                        MediaSourceType type) = 0;
  virtual int setVideoDenoiserOptions(bool enabled, const DenoiseSettings& options,
                                      MediaSourceType type) = 0;
  virtual int enableVirtualBackground(bool enabled, BackdropSettings backgroundSource,
                                      MattingProperties segproperty, MediaSourceType type) = 0;
  virtual int addVideoWatermark_1(const char* watermarkUrl, const OverlayMarkSettings& options) = 0;
  virtual int addVideoWatermark_2(const OverlayImage& watermark) = 0;
  int addVideoWatermark(const OverlayImage& watermark) { return addVideoWatermark_2(watermark); }
  int addVideoWatermark(const char* watermarkUrl, const OverlayMarkSettings& options) {
    return addVideoWatermark_1(watermarkUrl, options);
  }
  virtual int clearVideoWatermarks() = 0;

  // Snapshots and inspection.
  virtual int takeSnapshot_1(uid_t uid, const PositionedFile& config) = 0;
  virtual int takeSnapshot_2(uid_t uid, const char* filePath) = 0;
  int takeSnapshot(uid_t uid, const char* filePath) { return takeSnapshot_2(uid, filePath); }
  int takeSnapshot(uid_t uid, const PositionedFile& config) { return takeSnapshot_1(uid, config); }
  virtual int enableContentInspect(bool enabled, const InspectionSettings& config) = 0;

  // Volume.
  virtual int enableAudioVolumeIndication(int interval, int smooth, bool reportVad) = 0;
  virtual int adjustRecordingSignalVolume(int volume) = 0;
  virtual int muteRecordingSignal(bool mute) = 0;
  virtual int adjustPlaybackSignalVolume(int volume) = 0;
  virtual int adjustUserPlaybackSignalVolume(uid_t uid, int volume) = 0;
  virtual int adjustCustomAudioPlayoutVolume(uint32_t trackId, int volume) = 0;
  virtual int adjustCustomAudioPublishVolume(uint32_t trackId, int volume) = 0;
  virtual int enableCustomAudioLocalPlayback(uint32_t trackId, bool enabled) = 0;

  // Loopback and in-ear monitoring. `deviceName` may be null.
  virtual int enableLoopbackRecording(bool enabled, const char* deviceName) = 0;
  virtual int adjustLoopbackSignalVolume(int volume) = 0;
  virtual int getLoopbackRecordingVolume() = 0;
  virtual int enableInEarMonitoring(bool enabled, int includeAudioFilters) = 0;
  virtual int setInEarMonitoringVolume(int volume) = 0;

  // Voice effects.
  virtual int setVoiceBeautifierPreset(VoiceBeautifierPreset preset) = 0;
  virtual int setVoiceBeautifierParameters(VoiceBeautifierPreset preset, int param1,
                                           int param2) = 0;
  virtual int setAudioEffectPreset(AudioEffectPreset preset) = 0;
  virtual int setAudioEffectParameters(AudioEffectPreset preset, int param1, int param2) = 0;
  virtual int setVoiceConversionPreset(VoiceConversionPreset preset) = 0;
  virtual int setVoiceConversionParameters(VoiceConversionPreset preset, int param1,
                                           int param2) = 0;
  virtual int setLocalVoicePitch(double pitch) = 0;
  virtual int setLocalVoiceFormant(double formantRatio) = 0;
  virtual int setLocalVoiceEqualization(EqualizerBand bandFrequency, int bandGain) = 0;
  virtual int setLocalVoiceReverb(ReverbSetting reverbKey, int value) = 0;
  virtual int setHeadphoneEQPreset(HeadphonePreset preset) = 0;
  virtual int setHeadphoneEQParameters(int lowGain, int highGain) = 0;

  // Placing remote voices.
  virtual int enableSoundPositionIndication(bool enabled) = 0;
  virtual int setRemoteVoicePosition(uid_t uid, double pan, double gain) = 0;
  virtual int enableSpatialAudio(bool enabled) = 0;
  virtual int setRemoteUserSpatialAudioParams(uid_t uid, const SpeakerSpatialParams& params) = 0;

  // Mixing a file into the audio.
  virtual int startAudioMixing_1(const char* filePath, bool loopback, int cycle, int startPos) = 0;
  virtual int startAudioMixing_2(const char* filePath, bool loopback, int cycle) = 0;
  int startAudioMixing(const char* filePath, bool loopback, int cycle) {
    return startAudioMixing_2(filePath, loopback, cycle);
  }
  int startAudioMixing(const char* filePath, bool loopback, int cycle, int startPos) {
    return startAudioMixing_1(filePath, loopback, cycle, startPos);
  }
  virtual int pauseAudioMixing() = 0;
  virtual int resumeAudioMixing() = 0;
  virtual int stopAudioMixing() = 0;
  virtual int getAudioTrackCount() = 0;
  virtual int selectAudioTrack(int index) = 0;
  virtual int getAudioMixingDuration() = 0;
  virtual int getAudioMixingCurrentPosition() = 0;
  virtual int setAudioMixingPosition(int pos) = 0;
  virtual int adjustAudioMixingVolume(int volume) = 0;
  virtual int adjustAudioMixingPlayoutVolume(int volume) = 0;
  virtual int getAudioMixingPlayoutVolume() = 0;
  virtual int adjustAudioMixingPublishVolume(int volume) = 0;
  virtual int getAudioMixingPublishVolume() = 0;
  virtual int setAudioMixingDualMonoMode(DualMonoMode mode) = 0;
  virtual int setAudioMixingPitch(int pitch) = 0;
  virtual int setAudioMixingPlaybackSpeed(int speed) = 0;

  // Sound effects.
  virtual int preloadEffect(int soundId, const char* filePath, int startPos) = 0;
  virtual int playEffect(int soundId, const char* filePath, int loopCount, double pitch, double pan,
                         int gain, bool publish, int startPos) = 0;
  virtual int pauseEffect(int soundId) = 0;
  virtual int resumeEffect(int soundId) = 0;
  virtual int stopEffect(int soundId) = 0;
  virtual int unloadEffect(int soundId) = 0;
  virtual int playAllEffects(int loopCount, double pitch, double pan, int gain, bool publish) = 0;
  virtual int pauseAllEffects() = 0;
  virtual int resumeAllEffects() = 0;
  virtual int stopAllEffects() = 0;
  virtual int unloadAllEffects() = 0;
  virtual int getEffectsVolume() = 0;
  virtual int setEffectsVolume(int volume) = 0;
  virtual int getVolumeOfEffect(int soundId) = 0;
  virtual int setVolumeOfEffect(int soundId, int volume) = 0;
  virtual int getEffectDuration(const char* filePath) = 0;
  virtual int getEffectCurrentPosition(int soundId) = 0;
  virtual int setEffectPosition(int soundId, int pos) = 0;

  // Metronome.
  virtual int startRhythmPlayer(const char* sound1, const char* sound2,
                                const MetronomeSettings& config) = 0;
  virtual int configRhythmPlayer(const MetronomeSettings& config) = 0;
  virtual int stopRhythmPlayer() = 0;

  // Recording audio to a file.
  virtual int startAudioRecording_1(const char* filePath, int sampleRate,
                                    AudioRecordingQuality quality) = 0;
  virtual int startAudioRecording_2(const char* filePath, AudioRecordingQuality quality) = 0;
  virtual int startAudioRecording_3(const AudioCaptureToFileSettings& config) = 0;
  int startAudioRecording(const AudioCaptureToFileSettings& config) {
    return startAudioRecording_3(config);
  }
  int startAudioRecording(const char* filePath, AudioRecordingQuality quality) {
    return startAudioRecording_2(filePath, quality);
  }
  int startAudioRecording(const char* filePath, int sampleRate, AudioRecordingQuality quality) {
    return startAudioRecording_1(filePath, sampleRate, quality);
  }
  virtual int stopAudioRecording() = 0;
  virtual int startAudioFrameDump(const char* channel_id, uid_t uid, const char* location,
                                  const char* uuid, const char* passwd, int duration_ms,
                                  bool auto_upload) = 0;
  virtual int stopAudioFrameDump(const char* channel_id, uid_t uid, const char* location) = 0;

  // Formats of the frames that the media engine's audio observer receives.
  virtual int setRecordingAudioFrameParameters(int sampleRate, int channel, int mode,
                                               int samplesPerCall) = 0;
  virtual int setPlaybackAudioFrameParameters(int sampleRate, int channel, int mode,
                                              int samplesPerCall) = 0;
  virtual int setMixedAudioFrameParameters(int sampleRate, int channel, int samplesPerCall) = 0;
  virtual int setEarMonitoringAudioFrameParameters(int sampleRate, int channel, int mode,
                                                   int samplesPerCall) = 0;
  virtual int setPlaybackAudioFrameBeforeMixingParameters(int sampleRate, int channel) = 0;

  // Encoded audio and packets. A null observer detaches the one registered.
  virtual int registerAudioEncodedFrameObserver(const EncodedAudioTapSettings& config,
                                                IAudioEncodedFrameObserver* observer) = 0;
  virtual int registerPacketObserver(IPacketObserver* observer) = 0;

  // Audio spectrum.
  virtual int enableAudioSpectrumMonitor(int intervalInMS) = 0;
  virtual int disableAudioSpectrumMonitor() = 0;
  virtual int registerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) = 0;
  virtual int unregisterAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) = 0;

  // Data streams and metadata.
  virtual int createDataStream_1(int* streamId, bool reliable, bool ordered) = 0;
  virtual int createDataStream_2(int* streamId, const DataChannelSettings& config) = 0;
  int createDataStream(int* streamId, const DataChannelSettings& config) {
    return createDataStream_2(streamId, config);
  }
  int createDataStream(int* streamId, bool reliable, bool ordered) {
    return createDataStream_1(streamId, reliable, ordered);
  }
  virtual int sendStreamMessage(int streamId, const void* data, uint32_t length) = 0;
  virtual int sendAudioMetadata(const void* metadata, uint32_t length) = 0;
  virtual int registerMediaMetadataObserver(IMetadataObserver* observer, int type) = 0;
  virtual int unregisterMediaMetadataObserver(IMetadataObserver* observer, int type) = 0;

  // Pushing the channel to a CDN.
  virtual int startRtmpStreamWithoutTranscoding(const char* url) = 0;
  virtual int startRtmpStreamWithTranscoding(const char* url,
                                             const CdnMixSettings& transcoding) = 0;
  virtual int updateRtmpTranscoding(const CdnMixSettings& transcoding) = 0;
  virtual int stopRtmpStream(const char* url) = 0;

  // Streaming straight to a CDN. The SDK keeps `eventHandler` while it streams.
  virtual int setDirectCdnStreamingAudioConfiguration(AudioProfile profile) = 0;
  virtual int setDirectCdnStreamingVideoConfiguration(const EncoderSettings& config) = 0;
  virtual int startDirectCdnStreaming(IDirectCdnStreamingEventHandler* eventHandler,
                                      const char* publishUrl,
                                      const CdnPushPublishSettings& options) = 0;
  virtual int updateDirectCdnStreamingMediaOptions(const CdnPushPublishSettings& options) = 0;
  virtual int stopDirectCdnStreaming() = 0;

  // Relaying to other channels.
  virtual int startOrUpdateChannelMediaRelay(const RelaySettings& configuration) = 0;
  virtual int pauseAllChannelMediaRelay() = 0;
  virtual int resumeAllChannelMediaRelay() = 0;
  virtual int stopChannelMediaRelay() = 0;

  // Encryption.
  virtual int enableEncryption(bool enabled, const MediaCipherSettings& config) = 0;
  virtual int setEncryptionMode(const char* encryptionMode) = 0;
  virtual int setEncryptionSecret(const char* secret) = 0;

  // Network.
  virtual int getNetworkType() = 0;
  virtual int setCloudProxy(ProxyKind proxyType) = 0;
  virtual int setLocalAccessPoint(const PrivateAccessSettings& config) = 0;
  virtual int enableWirelessAccelerate(bool enabled) = 0;
  virtual int enableWebSdkInteroperability(bool enabled) = 0;

  // Tests before a call.
  virtual int startEchoTest_1(const LoopbackTestSettings& config) = 0;
  virtual int startEchoTest_2(int intervalInSeconds) = 0;
  virtual int startEchoTest_3() = 0;
  int startEchoTest() { return startEchoTest_3(); }
  int startEchoTest(int intervalInSeconds) { return startEchoTest_2(intervalInSeconds); }
  int startEchoTest(const LoopbackTestSettings& config) { return startEchoTest_1(config); }
  virtual int stopEchoTest() = 0;
  virtual int startLastmileProbeTest(const NetworkProbeSettings& config) = 0;
  virtual int stopLastmileProbeTest() = 0;

  // Extensions. getExtensionProperty writes at most `length` bytes into `value`.
  virtual int loadExtensionProvider(const char* path, bool unload_after_use) = 0;
  virtual int setExtensionProviderProperty(const char* provider, const char* key,
                                           const char* value) = 0;
  virtual int registerExtension(const char* provider, const char* extension,
                                MediaSourceType type) = 0;
  virtual int enableExtension_1(const char* provider, const char* extension,
                                const FrameOriginContext& extensionInfo, bool enable) = 0;
  virtual int enableExtension_2(const char* provider, const char* extension, bool enable,
                                MediaSourceType type) = 0;
  int enableExtension(const char* provider, const char* extension, bool enable,
                      MediaSourceType type) {
    return enableExtension_2(provider, extension, enable, type);
  }
  int enableExtension(const char* provider, const char* extension,
                      const FrameOriginContext& extensionInfo, bool enable) {
    return enableExtension_1(provider, extension, extensionInfo, enable);
  }
  virtual int setExtensionProperty_1(const char* provider, const char* extension,
                                     const FrameOriginContext& extensionInfo, const char* key,
                                     const char* value) = 0;
  virtual int setExtensionProperty_2(const char* provider, const char* extension, const char* key,
                                     const char* value, MediaSourceType type) = 0;
  int setExtensionProperty(const char* provider, const char* extension, const char* key,
                           const char* value, MediaSourceType type) {
    return setExtensionProperty_2(provider, extension, key, value, type);
  }
  int setExtensionProperty(const char* provider, const char* extension,
                           const FrameOriginContext& extensionInfo, const char* key,
                           const char* value) {
    return setExtensionProperty_1(provider, extension, extensionInfo, key, value);
  }
  virtual int getExtensionProperty_1(const char* provider, const char* extension,
                                     const FrameOriginContext& extensionInfo, const char* key,
                                     char* value, int length) = 0;
  virtual int getExtensionProperty_2(const char* provider, const char* extension, const char* key,
                                     char* value, int length, int type) = 0;
  int getExtensionProperty(const char* provider, const char* extension, const char* key,
                           char* value, int length, int type) {
    return getExtensionProperty_2(provider, extension, key, value, length, type);
  }
  int getExtensionProperty(const char* provider, const char* extension,
                           const FrameOriginContext& extensionInfo, const char* key, char* value,
                           int length) {
    return getExtensionProperty_1(provider, extension, extensionInfo, key, value, length);
  }

  // Feedback on a call.
  virtual int getCallId(SdkString& callId) = 0;
  virtual int rate(const char* callId, int rating, const char* description) = 0;
  virtual int complain(const char* callId, const char* description) = 0;
  virtual int sendCustomReportMessage(const char* id, const char* category, const char* event,
                                      const char* label, int value) = 0;

  // The SDK's log. writeLog takes a printf format.
  virtual int setLogFile(const char* filePath) = 0;
  virtual int setLogFileSize(uint32_t fileSizeInKBytes) = 0;
  virtual int setLogLevel(int level) = 0;
  virtual int setLogFilter(uint32_t filter) = 0;
  virtual int writeLog(LogLevel level, const char* fmt, ...) = 0;
  virtual int uploadLogFile(SdkString& requestId) = 0;

  // Clocks.
  virtual int64_t getCurrentMonotonicTimeInMs() = 0;
  virtual uint64_t getNtpWallTimeInMs() = 0;

 protected:
  ~IRtcEngine() = default;
};

// Null on failure. The engine is an IRtcEngineEx too.
extern "C" TAVIN_API IRtcEngine* createTavinRtcEngine();

}  // namespace rtc
}  // namespace tavin
