// The engine and the objects that it hands out, as Microsoft's compiler builds them. Each class
// implements what the tests reach; objects.cpp makes their instances.
#include <stdarg.h>

#include "objects.h"

namespace microsoft_sdk {

// Each slot holds one observer of its kind. Methods below store the caller's pointer here without
// taking ownership, a later one replaces an earlier one, and Fire in fire.cpp calls through
// whatever a slot holds. An observer therefore has to stay alive until its slot is emptied or
// refilled.
Observers observers;

// The id is noted before the switch, so that a refused request shows in the notes too. An id
// outside the four cases gives -3 and leaves *object as the caller had it.
int Engine::queryInterface(InterfaceId id, void** object) {
  NOTE(id);
  switch (id) {
    case InterfaceId::kMediaEngine:
      *object = TheMediaEngine();
      return 0;
    case InterfaceId::kAudioDeviceManager:
      *object = TheAudioDeviceManager();
      return 0;
    case InterfaceId::kMusicContentCenter:
      *object = TheMusicContentCenter();
      return 0;
    case InterfaceId::kH265Transcoder:
      *object = TheTranscoder();
      return 0;
    default:
      return -3;
  }
}

int Engine::initialize(const EngineInitSettings& context) {
  // The handler that Fire calls arrives here, inside the settings. Only its pointer is kept, so
  // this method does not need the settings once it returns.
  observers.engine = context.eventHandler;
  return NOTE(context.appId, context.channelProfile, context.areaCode);
}

// Leaves observers.engine as it is: Fire keeps sending its events to the handler that initialize
// stored. This call shows by its note alone.
int Engine::registerEventHandler(IRtcEngineEventHandler* eventHandler) {
  return NOTE(eventHandler);
}

int Engine::unregisterEventHandler(IRtcEngineEventHandler* eventHandler) {
  // Only the handler that is in the slot empties it. Unregistering another one, such as one that
  // was passed only to registerEventHandler, leaves a note and keeps the events going to the
  // stored handler.
  if (eventHandler == observers.engine) observers.engine = nullptr;
  return NOTE(eventHandler);
}

int Engine::setParameters(const char* parameters) { return NOTE(parameters); }

// Answers of each width.
bool Engine::isFeatureAvailableOnDevice(DeviceFeature type) {
  // A statement of its own, since the bool answer below cannot carry the value of NOTE as the int
  // methods do.
  NOTE(type);
  // True for the value 2 alone, so a caller can get either answer by its choice of type.
  return static_cast<int>(type) == 2;
}
// The answer is -4294967305, which needs more than 32 bits. A caller that kept just the low half
// would see -9, so a lost upper half shows.
int64_t Engine::getCurrentMonotonicTimeInMs() {
  NOTE();
  return -0x100000009;
}

// Both compilers pass `this` on the stack to a function with variable arguments.
int Engine::writeLog(LogLevel level, const char* fmt, ...) {
  va_list arguments;
  va_start(arguments, fmt);
  // Reads exactly one variable argument, as a C string, whatever fmt says; fmt is noted but never
  // expanded. A caller must pass at least that one argument, and it must be a string.
  const char* const text = va_arg(arguments, const char*);
  va_end(arguments);
  // 7 lies outside the 1 to 3 that the overloads below add, so this answer cannot be taken for one
  // of theirs.
  return NOTE(level, fmt, text) + 7;
}

// Each overload answers its own number, so that a call that reaches the wrong one shows twice.
int Engine::setClientRole_1(ClientRole role, const AudienceRoleSettings& options) {
  return NOTE(role, options.audienceLatencyLevel) + 1;
}
int Engine::setClientRole_2(ClientRole role) { return NOTE(role) + 2; }
int Engine::joinChannel_1(const char* token, const char* channelId, uid_t uid,
                          const ChannelPublishSettings& options) {
  // Notes has_value beside value, so that an option that was left unset can be told from one that
  // was set to false.
  return NOTE(token, channelId, uid, options.publishCameraTrack.has_value,
              options.publishCameraTrack.value) +
         1;
}
int Engine::joinChannel_2(const char* token, const char* channelId, const char* info, uid_t uid) {
  return NOTE(token, channelId, info, uid) + 2;
}
int Engine::joinChannelWithUserAccount_1(const char* token, const char* channelId,
                                         const char* userAccount,
                                         const ChannelPublishSettings& options) {
  return NOTE(token, channelId, userAccount, options.publishMicrophoneTrack.value) + 1;
}
int Engine::joinChannelWithUserAccount_2(const char* token, const char* channelId,
                                         const char* userAccount) {
  return NOTE(token, channelId, userAccount) + 2;
}
int Engine::leaveChannel_1(const ChannelExitSettings& options) {
  return NOTE(options.stopAudioMixing, options.stopAllEffect) + 1;
}
int Engine::leaveChannel_2() { return NOTE() + 2; }
int Engine::setAudioProfile_1(AudioProfile profile, AudioScenario scenario) {
  return NOTE(profile, scenario) + 1;
}
int Engine::setAudioProfile_2(AudioProfile profile) { return NOTE(profile) + 2; }
int Engine::startPreview_1(VideoSourceType sourceType) { return NOTE(sourceType) + 1; }
int Engine::startPreview_2() { return NOTE() + 2; }
int Engine::stopPreview_1(VideoSourceType sourceType) { return NOTE(sourceType) + 1; }
int Engine::stopPreview_2() { return NOTE() + 2; }
// The note takes a member of a nested structure and one that stands outside it. If the two sides
// laid LowStreamSettings out differently, the wrong numbers would appear in the text.
int Engine::enableDualStreamMode_1(bool enabled, const LowStreamSettings& streamConfig) {
  return NOTE(enabled, streamConfig.dimensions.width, streamConfig.kBitrate) + 1;
}
int Engine::enableDualStreamMode_2(bool enabled) { return NOTE(enabled) + 2; }
int Engine::setDualStreamMode_1(DualStreamMode mode, const LowStreamSettings& streamConfig) {
  return NOTE(mode, streamConfig.framerate) + 1;
}
int Engine::setDualStreamMode_2(DualStreamMode mode) { return NOTE(mode) + 2; }
int Engine::setLocalRenderMode_1(RenderMode renderMode, MirrorMode mirrorMode) {
  return NOTE(renderMode, mirrorMode) + 1;
}
int Engine::setLocalRenderMode_2(RenderMode renderMode) { return NOTE(renderMode) + 2; }
int Engine::stopScreenCapture_1(VideoSourceType sourceType) { return NOTE(sourceType) + 1; }
int Engine::stopScreenCapture_2() { return NOTE() + 2; }
int Engine::addVideoWatermark_1(const char* watermarkUrl, const OverlayMarkSettings& options) {
  return NOTE(watermarkUrl, options.visibleInPreview) + 1;
}
int Engine::addVideoWatermark_2(const OverlayImage& watermark) {
  return NOTE(watermark.url, watermark.x, watermark.alpha) + 2;
}
int Engine::takeSnapshot_1(uid_t uid, const PositionedFile& config) {
  return NOTE(uid, config.filePath, config.position) + 1;
}
int Engine::takeSnapshot_2(uid_t uid, const char* filePath) { return NOTE(uid, filePath) + 2; }
// Both overloads start with the same three parameters and differ only in startPos, so the 1 or 2
// in the answer is what tells them apart without counting the noted arguments.
int Engine::startAudioMixing_1(const char* filePath, bool loopback, int cycle, int startPos) {
  return NOTE(filePath, loopback, cycle, startPos) + 1;
}
int Engine::startAudioMixing_2(const char* filePath, bool loopback, int cycle) {
  return NOTE(filePath, loopback, cycle) + 2;
}
int Engine::startAudioRecording_1(const char* filePath, int sampleRate,
                                  AudioRecordingQuality quality) {
  return NOTE(filePath, sampleRate, quality) + 1;
}
int Engine::startAudioRecording_2(const char* filePath, AudioRecordingQuality quality) {
  return NOTE(filePath, quality) + 2;
}
int Engine::startAudioRecording_3(const AudioCaptureToFileSettings& config) {
  return NOTE(config.filePath, config.sampleRate, config.recordingChannel) + 3;
}
// The id written to *streamId names the overload as well: 11 here and 12 from createDataStream_2,
// while the Ex pair writes 21 and 22. A test can thus check the output argument apart from the
// return value. streamId must point to an int, as it is written unconditionally.
int Engine::createDataStream_1(int* streamId, bool reliable, bool ordered) {
  *streamId = 11;
  return NOTE(reliable, ordered) + 1;
}
int Engine::createDataStream_2(int* streamId, const DataChannelSettings& config) {
  *streamId = 12;
  return NOTE(config.syncWithAudio, config.ordered) + 2;
}
int Engine::startEchoTest_1(const LoopbackTestSettings& config) {
  return NOTE(config.enableAudio, config.intervalInSeconds) + 1;
}
int Engine::startEchoTest_2(int intervalInSeconds) { return NOTE(intervalInSeconds) + 2; }
int Engine::startEchoTest_3() { return NOTE() + 3; }
int Engine::enableExtension_1(const char* provider, const char* extension,
                              const FrameOriginContext& extensionInfo, bool enable) {
  // The note follows the parameter order of this overload, where enable comes last. In
  // enableExtension_2 it is the third, with the source type after it.
  return NOTE(provider, extension, extensionInfo.mediaSourceType, extensionInfo.remoteUid, enable) +
         1;
}
int Engine::enableExtension_2(const char* provider, const char* extension, bool enable,
                              MediaSourceType type) {
  return NOTE(provider, extension, enable, type) + 2;
}
int Engine::setExtensionProperty_1(const char* provider, const char* extension,
                                   const FrameOriginContext& extensionInfo, const char* key,
                                   const char* value) {
  // Each method that takes a FrameOriginContext notes other fields of it: localUid here,
  // mediaSourceType and remoteUid in enableExtension_1, channelId in getExtensionProperty_1.
  // Together they cover four of its fields.
  return NOTE(provider, extension, extensionInfo.localUid, key, value) + 1;
}
int Engine::setExtensionProperty_2(const char* provider, const char* extension, const char* key,
                                   const char* value, MediaSourceType type) {
  return NOTE(provider, extension, key, value, type) + 2;
}
int Engine::getExtensionProperty_1(const char* provider, const char* extension,
                                   const FrameOriginContext& extensionInfo, const char* key,
                                   char* value, int buf_len) {
  // The property's value is the overload's number as text, "1" here and "2" from
  // getExtensionProperty_2. buf_len is only noted, so value must have room for two characters.
  value[0] = '1';
  value[1] = '\0';
  return NOTE(provider, extension, extensionInfo.channelId, key, buf_len) + 1;
}
int Engine::getExtensionProperty_2(const char* provider, const char* extension, const char* key,
                                   char* value, int buf_len, int type) {
  value[0] = '2';
  value[1] = '\0';
  return NOTE(provider, extension, key, buf_len, type) + 2;
}

// The Ex methods find their channel through a ChannelConnection, or through a channel and an
// account, and add 1 or 2 for the overload just as the plain ones do.
int Engine::leaveChannelEx_1(const ChannelConnection& connection,
                             const ChannelExitSettings& options) {
  return NOTE(connection.channelId, connection.localUid, options.stopMicrophoneRecording) + 1;
}
int Engine::leaveChannelEx_2(const ChannelConnection& connection) {
  return NOTE(connection.channelId, connection.localUid) + 2;
}
int Engine::leaveChannelWithUserAccountEx_1(const char* channelId, const char* userAccount,
                                            const ChannelExitSettings& options) {
  return NOTE(channelId, userAccount, options.stopAllEffect) + 1;
}
int Engine::leaveChannelWithUserAccountEx_2(const char* channelId, const char* userAccount) {
  return NOTE(channelId, userAccount) + 2;
}
int Engine::createDataStreamEx_1(int* streamId, const DataChannelSettings& config,
                                 const ChannelConnection& connection) {
  *streamId = 21;
  return NOTE(config.ordered, connection.channelId) + 1;
}
int Engine::createDataStreamEx_2(int* streamId, bool reliable, bool ordered,
                                 const ChannelConnection& connection) {
  *streamId = 22;
  return NOTE(reliable, ordered, connection.localUid) + 2;
}
int Engine::takeSnapshotEx_1(const ChannelConnection& connection, uid_t uid,
                             const PositionedFile& config) {
  return NOTE(connection.channelId, uid, config.filePath) + 1;
}
int Engine::takeSnapshotEx_2(const ChannelConnection& connection, uid_t uid, const char* filePath) {
  return NOTE(connection.channelId, uid, filePath) + 2;
}

// Arguments of each kind.
int Engine::getUserInfoByUid(uid_t uid, AccountBinding* userInfo) {
  userInfo->uid = uid;
  const char account[] = "ana";
  // Copies four bytes, the three letters and the terminator, in a plain loop, since this side is
  // built with no library. userInfo is written before the note, which records only the input.
  for (unsigned i = 0; i < sizeof account; ++i) userInfo->userAccount[i] = account[i];
  return NOTE(uid);
}
int Engine::setSubscribeAudioBlocklist(const uid_t* uidList, int uidNumber) {
  // Adds the note by hand, to record the length of the list with its first and last entries.
  // uidNumber must be at least 1, because the entry at uidNumber - 1 is read; for a list of one,
  // both entries are the same.
  notes.Add("setSubscribeAudioBlocklist", uidNumber, uidList[0], uidList[uidNumber - 1]);
  return 0;
}
int Engine::setRemoteVoicePosition(uid_t uid, double pan, double gain) {
  return NOTE(uid, pan, gain);
}
// Two structures passed by value stand between plain arguments. The note takes fields from both
// and ends with type, so it shows whether the two sides agree on where each argument lies.
int Engine::enableVirtualBackground(bool enabled, BackdropSettings backgroundSource,
                                    MattingProperties segproperty, MediaSourceType type) {
  return NOTE(enabled, backgroundSource.background_source_type, backgroundSource.color,
              backgroundSource.source, backgroundSource.blur_degree, segproperty.modelType,
              segproperty.greenCapacity, type);
}
IShareableSourceList* Engine::getScreenCaptureSources(const PreviewImageSize& thumbSize,
                                                      const PreviewImageSize& iconSize,
                                                      bool includeScreen) {
  NOTE(thumbSize.width, thumbSize.height, iconSize.width, includeScreen);
  // The cast hands out the address unchanged, so the caller reaches SourceList purely by vtable
  // slot: its methods have to stand in the order that IShareableSourceList expects. The sizes and
  // includeScreen do not affect the list.
  return reinterpret_cast<IShareableSourceList*>(TheSourceList());
}

// The place for the returned reference is written out as a parameter, and its address is also the
// return value. The count taken here belongs to the caller, who gives it back through
// destroyMediaPlayer.
HandedRef<IMediaPlayer>* Engine::createMediaPlayer(HandedRef<IMediaPlayer>* result) {
  NOTE();
  result->object = ThePlayer();
  result->object->takeReference();
  return result;
}
// The reference comes by value, and the count that it carries is ended here by hand. The id is
// read first, while that count still holds the object.
int Engine::destroyMediaPlayer(HandedRef<IMediaPlayer> player) {
  NOTE(player.object->getMediaPlayerId());
  player.object->dropReference();
  return 0;
}
HandedRef<IMediaRecorder>* Engine::createMediaRecorder(HandedRef<IMediaRecorder>* result,
                                                       const RecordedStreamRef& info) {
  NOTE(info.channelId, info.uid);
  // The same exchange as in createMediaPlayer: takeReference here is matched by dropReference in
  // destroyMediaRecorder. Without it, the pair would drop a count that was never taken.
  result->object = TheRecorder();
  result->object->takeReference();
  return result;
}
int Engine::destroyMediaRecorder(HandedRef<IMediaRecorder> recorder) {
  NOTE();
  recorder.object->dropReference();
  return 0;
}

int Engine::registerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) {
  // The slot is filled before the note is made. From here on, Fire can reach the observer under
  // "onLocalAudioSpectrum".
  observers.spectrum = observer;
  return NOTE(observer);
}
int Engine::unregisterAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) {
  // Empties the slot whichever observer is passed, unlike unregisterEventHandler, which compares
  // first. The note shows which pointer came.
  observers.spectrum = nullptr;
  return NOTE(observer);
}
int Engine::registerMediaMetadataObserver(IMetadataObserver* observer, int type) {
  // type goes into the note only: there is one metadata slot, whatever the type.
  observers.metadata = observer;
  return NOTE(observer, type);
}
int Engine::unregisterMediaMetadataObserver(IMetadataObserver* observer, int type) {
  observers.metadata = nullptr;
  return NOTE(observer, type);
}

int Engine::registerAudioEncodedFrameObserver(const EncodedAudioTapSettings& config,
                                              IAudioEncodedFrameObserver* observer) {
  // A null observer empties the slot, after which Fire reports the callback as not registered.
  observers.encoded_audio = observer;
  return NOTE(config.postionType, config.encodingType, observer);
}
int Engine::startDirectCdnStreaming(IDirectCdnStreamingEventHandler* eventHandler,
                                    const char* publishUrl, const CdnPushPublishSettings& options) {
  observers.cdn = eventHandler;
  return NOTE(eventHandler, publishUrl, options.publishCameraTrack.value);
}

int Engine::setRecordingAudioFrameParameters(int sampleRate, int channel, int mode,
                                             int samplesPerCall) {
  return NOTE(sampleRate, channel, mode, samplesPerCall);
}
int Engine::setPlaybackAudioFrameParameters(int sampleRate, int channel, int mode,
                                            int samplesPerCall) {
  return NOTE(sampleRate, channel, mode, samplesPerCall);
}
// The mixed format has no mode parameter, while the recording, playback and ear monitoring setters
// take one before samplesPerCall.
int Engine::setMixedAudioFrameParameters(int sampleRate, int channel, int samplesPerCall) {
  return NOTE(sampleRate, channel, samplesPerCall);
}
int Engine::setEarMonitoringAudioFrameParameters(int sampleRate, int channel, int mode,
                                                 int samplesPerCall) {
  return NOTE(sampleRate, channel, mode, samplesPerCall);
}

// 5 here and 6 from MusicPlayer, so the note of a destroy call shows which kind of player was
// handed back.
int Player::getMediaPlayerId() { return 5; }
// A 64-bit position stands before the pointer. If a caller passed only 32 bits of it, the provider
// stored here could be wrong as well. Fire later reads and seeks through this provider.
int Player::openWithCustomSource(int64_t startPos, base::IMediaPlayerCustomDataProvider* provider) {
  observers.provider = provider;
  return NOTE(startPos, provider);
}
int Player::registerVideoFrameObserver(base::IVideoFrameObserver* observer) {
  observers.player_video = observer;
  return NOTE(observer);
}
int Player::unregisterVideoFrameObserver(base::IVideoFrameObserver* observer) {
  observers.player_video = nullptr;
  return NOTE(observer);
}
int Player::seek(int64_t newPos) { return NOTE(newPos); }
// The duration is 4294967298, so a caller that kept 32 bits of it would see 2. It is returned
// through the pointer, and the return value stays free for the status.
int Player::getDuration(int64_t* duration) {
  *duration = 0x100000002;
  return NOTE();
}
// The two overloads differ only in the type of value, a string here and an int in
// setPlayerOption_2. The 1 or 2 in the answer shows which type the call was made with.
int Player::setPlayerOption_1(const char* key, const char* value) { return NOTE(key, value) + 1; }
int Player::setPlayerOption_2(const char* key, int value) { return NOTE(key, value) + 2; }
int Player::registerPlayerSourceObserver(IMediaPlayerSourceObserver* observer) {
  observers.player_source = observer;
  return NOTE(observer);
}
int Player::unregisterPlayerSourceObserver(IMediaPlayerSourceObserver* observer) {
  observers.player_source = nullptr;
  return NOTE(observer);
}
// Both overloads fill the same slot, so the sink that was registered last gets the frames, and the
// one unregister method serves both.
int Player::registerAudioFrameObserver_1(media::IAudioPcmFrameSink* observer, RawAudioMode mode) {
  observers.pcm = observer;
  return NOTE(observer, mode) + 1;
}
int Player::registerAudioFrameObserver_2(media::IAudioPcmFrameSink* observer) {
  observers.pcm = observer;
  return NOTE(observer) + 2;
}
int Player::unregisterAudioFrameObserver(media::IAudioPcmFrameSink* observer) {
  observers.pcm = nullptr;
  return NOTE(observer);
}
// Takes floats where Engine::setRemoteVoicePosition takes doubles, so the two methods between them
// cover both widths of floating argument.
int Player::setSoundPositionParams(float pan, float gain) { return NOTE(pan, gain); }
int Player::renewTavinCDNSrcToken(const char* token, int64_t ts) { return NOTE(token, ts); }

// Recorder has no method here to unregister: passing null is what empties the slot.
int Recorder::setMediaRecorderObserver(media::IMediaRecorderObserver* observer) {
  observers.recorder = observer;
  return NOTE(observer);
}

int MediaEngine::registerAudioFrameObserver(IAudioFrameObserver* observer) {
  observers.audio_frame = observer;
  return NOTE(observer);
}
int MediaEngine::registerVideoFrameObserver(IVideoFrameObserver* observer) {
  observers.video_frame = observer;
  return NOTE(observer);
}
int MediaEngine::registerVideoEncodedFrameObserver(IVideoEncodedFrameObserver* observer) {
  observers.encoded_video = observer;
  return NOTE(observer);
}
int MediaEngine::registerFaceInfoObserver(IFaceInfoObserver* observer) {
  observers.face_info = observer;
  return NOTE(observer);
}
int MediaEngine::setExternalVideoSource(bool enabled, bool useTexture, ExternalVideoKind sourceType,
                                        SenderTuning encodedVideoOption) {
  // encodedVideoOption is a structure by value and the last argument. Three of its fields are
  // noted, so a shift in any earlier argument would show in them.
  return NOTE(enabled, useTexture, sourceType, encodedVideoOption.ccMode,
              encodedVideoOption.codecType, encodedVideoOption.targetBitrate);
}
// A renderer has the same interface as the observer in video_frame but a slot of its own, so both
// can be registered at once. Fire reaches this one as "onRenderedFrame".
int MediaEngine::addVideoFrameRenderer(IVideoFrameObserver* renderer) {
  observers.renderer = renderer;
  return NOTE(renderer);
}
int MediaEngine::removeVideoFrameRenderer(IVideoFrameObserver* renderer) {
  // Removing a renderer that is not the stored one leaves the stored one in place; the note is
  // made either way.
  if (renderer == observers.renderer) observers.renderer = nullptr;
  return NOTE(renderer);
}
// Only notes the call: nothing is destroyed here, and the observers stay registered.
void MediaEngine::release() { NOTE(); }

int Transcoder::registerTranscoderObserver(IH265TranscoderObserver* observer) {
  observers.transcoder = observer;
  return NOTE(observer);
}
int Transcoder::unregisterTranscoderObserver(IH265TranscoderObserver* observer) {
  observers.transcoder = nullptr;
  return NOTE(observer);
}

// The SDK's own declarations, which these classes follow: overloads as overloads, and counted
// references and structures by value.
int MusicContentCenter::initialize(const CatalogServiceSettings& configuration) {
  // The handler comes inside the configuration, as it does for Engine::initialize.
  // unregisterEventHandler takes no argument, so it has nothing to compare and simply empties this
  // slot.
  observers.music = configuration.eventHandler;
  return NOTE(configuration.appId, configuration.mccUid, configuration.maxCacheSize);
}
void MusicContentCenter::release() { NOTE(); }
int MusicContentCenter::unregisterEventHandler() {
  observers.music = nullptr;
  return NOTE();
}
// Returned by value, so Microsoft's compiler has the caller pass a hidden pointer to the place for
// the result. Engine::createMediaPlayer spells the same argument out as its result parameter.
SdkRefPtr<IMusicPlayer> MusicContentCenter::createMusicPlayer() {
  NOTE();
  return SdkRefPtr<IMusicPlayer>(TheMusicPlayer());
}
// In Microsoft's ABI the called function destroys its by-value parameters, so the reference that
// player holds ends on return with no statement for it. Engine::destroyMediaPlayer has to drop its
// own by hand.
int MusicContentCenter::destroyMusicPlayer(SdkRefPtr<IMusicPlayer> player) {
  return NOTE(player->getMediaPlayerId());
}
// The number added is 2 although this overload is defined first; the one that fills a request id
// adds 1. The parameters, not the order of the definitions, decide which number belongs to which.
int MusicContentCenter::preload(int64_t songCode, const char* jsonOption) {
  return NOTE(songCode, jsonOption) + 2;
}
int MusicContentCenter::preload(SdkString& requestId, int64_t songCode) {
  // Gives the caller a string object through its own reference. String below answers "request",
  // the same id that Fire passes to onMusicChartsResult, so a test can match the result to this
  // call.
  requestId.reset(TheString());
  return NOTE(songCode) + 1;
}

int MusicPlayer::getMediaPlayerId() { return 6; }
int MusicPlayer::open(int64_t songCode, int64_t startPos) { return NOTE(songCode, startPos); }

// The letter written tells which method ran: "a" for playback with a type name and "b" without,
// "c" for recording with a type name and "d" without. Each buffer must hold two characters.
int AudioDeviceManager::getPlaybackDeviceInfo(char* deviceId, char* deviceName) {
  deviceId[0] = deviceName[0] = 'b';
  deviceId[1] = deviceName[1] = '\0';
  return NOTE() + 2;
}
int AudioDeviceManager::getPlaybackDeviceInfo(char* deviceId, char* deviceName,
                                              char* deviceTypeName) {
  deviceId[0] = deviceName[0] = deviceTypeName[0] = 'a';
  deviceId[1] = deviceName[1] = deviceTypeName[1] = '\0';
  return NOTE() + 1;
}
int AudioDeviceManager::getRecordingDeviceInfo(char* deviceId, char* deviceName) {
  deviceId[0] = deviceName[0] = 'd';
  deviceId[1] = deviceName[1] = '\0';
  return NOTE() + 2;
}
int AudioDeviceManager::getRecordingDeviceInfo(char* deviceId, char* deviceName,
                                               char* deviceTypeName) {
  deviceId[0] = deviceName[0] = deviceTypeName[0] = 'c';
  deviceId[1] = deviceName[1] = deviceTypeName[1] = '\0';
  return NOTE() + 1;
}
void AudioDeviceManager::release() { NOTE(); }

// Matches getSource, which has distinct answers for indexes 0 and 1.
uint32_t SourceList::getCount() { return 2; }
// Index 0 gives "Screen", the primary monitor, with a width of 1920; index 1 gives "Window", not
// primary, with 1921. The index is not checked against getCount, and anything but 0 counts as a
// window. The structure is returned by value, and its names come from string literals, which last
// as long as the program.
ShareableSourceInfo SourceList::getSource(uint32_t index) {
  NOTE(index);
  ShareableSourceInfo source;
  source.sourceName = index == 0 ? "Screen" : "Window";
  source.primaryMonitor = index == 0;
  source.position.width = 1920 + index;
  return source;
}
void SourceList::release() { NOTE(); }

int Charts::getCount() { return 1; }
// The entry is static, so the pointer stays good after the return and the caller has nothing to
// free. An index other than 0 gives null, in line with the count of 1.
const ChartEntry* Charts::getChart(int index) {
  static const ChartEntry chart{"Top", 9};
  return index == 0 ? &chart : nullptr;
}

bool String::isEmpty() const { return false; }
const char* String::text() const { return "request"; }
void String::release() { NOTE(); }

}  // namespace microsoft_sdk
