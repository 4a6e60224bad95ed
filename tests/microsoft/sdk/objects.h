// The SDK's objects, compiled for Microsoft's ABI. Most implement the declarations that the library
// is built from. Some follow the SDK's own form instead, which overloads names and passes counted
// references and structures by value, to show that the library's form means the same: the music
// content center, the audio device manager and the source list.
#pragma once

#include "notes.h"
#include "tavin/device_managers.h"
#include "tavin/h265_transcoder.h"
#include "tavin/media_engine.h"
#include "tavin/music_content_center.h"
#include "tavin/rtc_engine_ex.h"

namespace microsoft_sdk {

using namespace tavin;
using namespace tavin::media;
using namespace tavin::rtc;

// What the library registered, for MicrosoftSdkFire to call.
struct Observers {
  IRtcEngineEventHandler* engine;
  IMetadataObserver* metadata;
  IAudioSpectrumObserver* spectrum;
  IAudioFrameObserver* audio_frame;
  // The same interface type as renderer below. MediaEngine takes one through
  // registerVideoFrameObserver and the other through addVideoFrameRenderer, so the two are kept
  // apart here.
  IVideoFrameObserver* video_frame;
  IVideoFrameObserver* renderer;
  IVideoEncodedFrameObserver* encoded_video;
  IFaceInfoObserver* face_info;
  IMediaPlayerSourceObserver* player_source;
  IAudioPcmFrameSink* pcm;
  IMediaRecorderObserver* recorder;
  IH265TranscoderObserver* transcoder;
  IMusicContentCenterEventHandler* music;
  // Arrives as an argument of startDirectCdnStreaming, since the engine has no separate register
  // call for it.
  IDirectCdnStreamingEventHandler* cdn;
  IAudioEncodedFrameObserver* encoded_audio;
  // Handed over by Player::openWithCustomSource, not by a register method.
  base::IMediaPlayerCustomDataProvider* provider;
  // The player's own frame interface, from the base namespace. It is a different type from
  // IVideoFrameObserver above, so the two cannot share a field.
  base::IVideoFrameObserver* player_video;
};
extern Observers observers;

// One count of references for each class: the tests use one object of each.
template <class Interface>
class Counted : public Interface {
 public:
  // May be const and still count, because the counter is static and so not part of the object.
  void takeReference() const override { ++references; }
  // Only the step from 1 to 0 leaves a note, such as released("player"); going from 2 to 1 is
  // silent. Nothing is deleted, since the object is a static Instance that lasts as long as the
  // process.
  void dropReference() const override {
    if (--references == 0) notes.Add("released", Interface::kName);
  }
  // True from the second reference on: with a count of 1 the holder is alone and the answer is
  // false.
  bool isShared() const override { return references > 1; }

  // Must stay static. The object behind these methods is an Instance with room for a table pointer
  // and nothing else, so a field of the object would lie outside its memory. Each Interface gets a
  // counter of its own, which lasts for the whole process and is not reset between tests.
  static inline int references = 0;
};

// Implements just the methods that the tests reach; a call to another pure method ends in
// _purecall. Its object holds only a table pointer, so the class must not gain fields.
class Engine : public IRtcEngineEx {
 public:
  // Empty, but it has to be defined in objects.cpp, because that is what makes the compiler emit
  // the virtual table that TheEngine's object points to. The object itself is cast from an
  // Instance, so no constructor runs for it and a body here would have no effect on it.
  Engine();

  int queryInterface(InterfaceId id, void** object) override;
  int initialize(const EngineInitSettings& context) override;
  int registerEventHandler(IRtcEngineEventHandler* eventHandler) override;
  int unregisterEventHandler(IRtcEngineEventHandler* eventHandler) override;
  int setParameters(const char* parameters) override;
  // Variadic, so the arguments after fmt cross by the C convention for such calls. The library is
  // expected to pass "%s" as fmt and the host's text behind it.
  int writeLog(LogLevel level, const char* fmt, ...) override;
  bool isFeatureAvailableOnDevice(DeviceFeature type) override;
  // The answer needs all 64 bits: the test expects a negative number that does not fit into 32.
  int64_t getCurrentMonotonicTimeInMs() override;

  // From here on, the number at the end of a name tells apart what would be overloads of one name.
  // NOTE writes __func__, so the number shows in the note, and the test also expects it as the
  // result: setClientRole_2 answers 2.
  int setClientRole_1(ClientRole role, const AudienceRoleSettings& options) override;
  int setClientRole_2(ClientRole role) override;
  // The uid comes third here and last in joinChannel_2, where info stands before it.
  int joinChannel_1(const char* token, const char* channelId, uid_t uid,
                    const ChannelPublishSettings& options) override;
  int joinChannel_2(const char* token, const char* channelId, const char* info, uid_t uid) override;
  int joinChannelWithUserAccount_1(const char* token, const char* channelId,
                                   const char* userAccount,
                                   const ChannelPublishSettings& options) override;
  int joinChannelWithUserAccount_2(const char* token, const char* channelId,
                                   const char* userAccount) override;
  int leaveChannel_1(const ChannelExitSettings& options) override;
  int leaveChannel_2() override;
  int setAudioProfile_1(AudioProfile profile, AudioScenario scenario) override;
  int setAudioProfile_2(AudioProfile profile) override;
  int startPreview_1(VideoSourceType sourceType) override;
  int startPreview_2() override;
  int stopPreview_1(VideoSourceType sourceType) override;
  int stopPreview_2() override;
  int enableDualStreamMode_1(bool enabled, const LowStreamSettings& streamConfig) override;
  int enableDualStreamMode_2(bool enabled) override;
  int setDualStreamMode_1(DualStreamMode mode, const LowStreamSettings& streamConfig) override;
  int setDualStreamMode_2(DualStreamMode mode) override;
  int setLocalRenderMode_1(RenderMode renderMode, MirrorMode mirrorMode) override;
  int setLocalRenderMode_2(RenderMode renderMode) override;
  int stopScreenCapture_1(VideoSourceType sourceType) override;
  int stopScreenCapture_2() override;
  int addVideoWatermark_1(const char* watermarkUrl, const OverlayMarkSettings& options) override;
  int addVideoWatermark_2(const OverlayImage& watermark) override;
  int takeSnapshot_1(uid_t uid, const PositionedFile& config) override;
  int takeSnapshot_2(uid_t uid, const char* filePath) override;
  int startAudioMixing_1(const char* filePath, bool loopback, int cycle, int startPos) override;
  int startAudioMixing_2(const char* filePath, bool loopback, int cycle) override;
  int startAudioRecording_1(const char* filePath, int sampleRate,
                            AudioRecordingQuality quality) override;
  int startAudioRecording_2(const char* filePath, AudioRecordingQuality quality) override;
  int startAudioRecording_3(const AudioCaptureToFileSettings& config) override;
  // The flags come with _1 and the structure with _2. In createDataStreamEx below it is the other
  // way round, so the numbers of the two families must not be matched up.
  int createDataStream_1(int* streamId, bool reliable, bool ordered) override;
  int createDataStream_2(int* streamId, const DataChannelSettings& config) override;
  int startEchoTest_1(const LoopbackTestSettings& config) override;
  int startEchoTest_2(int intervalInSeconds) override;
  int startEchoTest_3() override;
  int enableExtension_1(const char* provider, const char* extension,
                        const FrameOriginContext& extensionInfo, bool enable) override;
  int enableExtension_2(const char* provider, const char* extension, bool enable,
                        MediaSourceType type) override;
  int setExtensionProperty_1(const char* provider, const char* extension,
                             const FrameOriginContext& extensionInfo, const char* key,
                             const char* value) override;
  int setExtensionProperty_2(const char* provider, const char* extension, const char* key,
                             const char* value, MediaSourceType type) override;
  // The caller owns value and tells its size in buf_len; the expected notes show 1024 for it.
  int getExtensionProperty_1(const char* provider, const char* extension,
                             const FrameOriginContext& extensionInfo, const char* key, char* value,
                             int buf_len) override;
  // The type is a plain int here, while setExtensionProperty_2 takes a MediaSourceType.
  int getExtensionProperty_2(const char* provider, const char* extension, const char* key,
                             char* value, int buf_len, int type) override;
  int leaveChannelEx_1(const ChannelConnection& connection,
                       const ChannelExitSettings& options) override;
  int leaveChannelEx_2(const ChannelConnection& connection) override;
  int leaveChannelWithUserAccountEx_1(const char* channelId, const char* userAccount,
                                      const ChannelExitSettings& options) override;
  int leaveChannelWithUserAccountEx_2(const char* channelId, const char* userAccount) override;
  int createDataStreamEx_1(int* streamId, const DataChannelSettings& config,
                           const ChannelConnection& connection) override;
  int createDataStreamEx_2(int* streamId, bool reliable, bool ordered,
                           const ChannelConnection& connection) override;
  int takeSnapshotEx_1(const ChannelConnection& connection, uid_t uid,
                       const PositionedFile& config) override;
  int takeSnapshotEx_2(const ChannelConnection& connection, uid_t uid,
                       const char* filePath) override;

  int getUserInfoByUid(uid_t uid, AccountBinding* userInfo) override;
  // A bare pointer with its count beside it: uidNumber says how many entries of uidList may be
  // read.
  int setSubscribeAudioBlocklist(const uid_t* uidList, int uidNumber) override;
  int setRemoteVoicePosition(uid_t uid, double pan, double gain) override;
  // Both structures are passed by value, unlike the options of most calls above, so this method
  // tries out how a copied structure crosses as well as its layout.
  int enableVirtualBackground(bool enabled, BackdropSettings backgroundSource,
                              MattingProperties segproperty, MediaSourceType type) override;
  IShareableSourceList* getScreenCaptureSources(const PreviewImageSize& thumbSize,
                                                const PreviewImageSize& iconSize,
                                                bool includeScreen) override;

  // The place for the result is written out as a parameter and returned again. This is how
  // Microsoft's ABI returns a class by value from a method: the caller passes the address after
  // the this pointer and gets it back. SdkMusicContentCenter::createMusicPlayer has the same
  // shape, with the compiler adding the pointer.
  HandedRef<IMediaPlayer>* createMediaPlayer(HandedRef<IMediaPlayer>* result) override;
  // The reference comes by value. The expected notes put this call first and the release of the
  // player after it.
  int destroyMediaPlayer(HandedRef<IMediaPlayer> player) override;
  HandedRef<IMediaRecorder>* createMediaRecorder(HandedRef<IMediaRecorder>* result,
                                                 const RecordedStreamRef& info) override;
  int destroyMediaRecorder(HandedRef<IMediaRecorder> recorder) override;

  int registerAudioSpectrumObserver(IAudioSpectrumObserver* observer) override;
  int unregisterAudioSpectrumObserver(IAudioSpectrumObserver* observer) override;
  int registerMediaMetadataObserver(IMetadataObserver* observer, int type) override;
  int unregisterMediaMetadataObserver(IMetadataObserver* observer, int type) override;
  int registerAudioEncodedFrameObserver(const EncodedAudioTapSettings& config,
                                        IAudioEncodedFrameObserver* observer) override;
  int startDirectCdnStreaming(IDirectCdnStreamingEventHandler* eventHandler, const char* publishUrl,
                              const CdnPushPublishSettings& options) override;
  // The order is rate, channels, mode, samples. TheFrameQueriesAnswerWithStructures expects the
  // library to give the same four back in this order when the SDK asks.
  int setRecordingAudioFrameParameters(int sampleRate, int channel, int mode,
                                       int samplesPerCall) override;
  int setPlaybackAudioFrameParameters(int sampleRate, int channel, int mode,
                                      int samplesPerCall) override;
  // Has no mode, unlike its three neighbours. When the SDK queries these parameters, the expected
  // mode is 0.
  int setMixedAudioFrameParameters(int sampleRate, int channel, int samplesPerCall) override;
  int setEarMonitoringAudioFrameParameters(int sampleRate, int channel, int mode,
                                           int samplesPerCall) override;
};

// Gives Counted the kName that dropReference writes. The member is static and no virtual method is
// added, so neither the object's layout nor its virtual table differs from the interface's.
struct NamedPlayer : IMediaPlayer {
  static constexpr const char* kName = "player";
};

// A single line of inheritance from the interface through NamedPlayer and Counted, which keeps one
// table pointer at the start of the object, as Instance has it. The counting methods fill their
// slots in that same table.
class Player : public Counted<NamedPlayer> {
 public:
  Player();

  // The id under which the library knows the player from then on. The test expects 5 here and 6
  // from MusicPlayer, which keeps the two apart.
  int getMediaPlayerId() override;
  int seek(int64_t newPos) override;
  int getDuration(int64_t* duration) override;
  int setPlayerOption_1(const char* key, const char* value) override;
  int setPlayerOption_2(const char* key, int value) override;
  int registerPlayerSourceObserver(IMediaPlayerSourceObserver* observer) override;
  int unregisterPlayerSourceObserver(IMediaPlayerSourceObserver* observer) override;
  // Answers its own number like the other overloads, which the library takes for a refusal of the
  // observer.
  int registerAudioFrameObserver_1(IAudioPcmFrameSink* observer, RawAudioMode mode) override;
  int registerAudioFrameObserver_2(IAudioPcmFrameSink* observer) override;
  int unregisterAudioFrameObserver(IAudioPcmFrameSink* observer) override;
  // Takes float where the engine's setRemoteVoicePosition takes double, so the two cover both
  // widths of floating-point argument.
  int setSoundPositionParams(float pan, float gain) override;
  int renewTavinCDNSrcToken(const char* token, int64_t ts) override;
  int openWithCustomSource(int64_t startPos,
                           base::IMediaPlayerCustomDataProvider* provider) override;
  int registerVideoFrameObserver(base::IVideoFrameObserver* observer) override;
  int unregisterVideoFrameObserver(base::IVideoFrameObserver* observer) override;
};

struct NamedMusicPlayer : IMusicPlayer {
  static constexpr const char* kName = "music player";
};

class MusicPlayer : public Counted<NamedMusicPlayer> {
 public:
  MusicPlayer();

  int getMediaPlayerId() override;
  // The song code needs 64 bits: the test passes 12345678901, together with a startPos of -1.
  int open(int64_t songCode, int64_t startPos) override;
};

struct NamedRecorder : IMediaRecorder {
  static constexpr const char* kName = "recorder";
};

class Recorder : public Counted<NamedRecorder> {
 public:
  Recorder();

  // A single setter, where the player and the transcoder have a pair of register and unregister
  // methods.
  int setMediaRecorderObserver(IMediaRecorderObserver* observer) override;
};

struct NamedTranscoder : IH265Transcoder {
  static constexpr const char* kName = "transcoder";
};

class Transcoder : public Counted<NamedTranscoder> {
 public:
  Transcoder();

  int registerTranscoderObserver(IH265TranscoderObserver* observer) override;
  int unregisterTranscoderObserver(IH265TranscoderObserver* observer) override;
};

// Not counted, unlike the player and the recorder: its interface ends with release, so there is no
// reference count to keep.
class MediaEngine : public IMediaEngine {
 public:
  MediaEngine();

  int registerAudioFrameObserver(IAudioFrameObserver* observer) override;
  int registerVideoFrameObserver(IVideoFrameObserver* observer) override;
  int registerVideoEncodedFrameObserver(IVideoEncodedFrameObserver* observer) override;
  int registerFaceInfoObserver(IFaceInfoObserver* observer) override;
  int setExternalVideoSource(bool enabled, bool useTexture, ExternalVideoKind sourceType,
                             SenderTuning encodedVideoOption) override;
  // Called while the engine is being initialized, which is how a rendered frame later finds its
  // way into the library's cache.
  int addVideoFrameRenderer(IVideoFrameObserver* renderer) override;
  int removeVideoFrameRenderer(IVideoFrameObserver* renderer) override;
  void release() override;
};

// The music content center as the SDK declares it.
class SdkMusicContentCenter {
 public:
  // Fills slot 0, so that initialize lands in slot 1. Only its position matters.
  virtual void reserved0() {}
  virtual int initialize(const CatalogServiceSettings& configuration) = 0;  // slot 1
  virtual int renewToken(const char* token) = 0;                            // slot 2
  virtual void release() = 0;                                               // slot 3
  // Slot 4. MusicContentCenter does not override it, so a call that reached it would end in
  // _purecall.
  virtual int registerEventHandler(IMusicContentCenterEventHandler* eventHandler) = 0;
  virtual int unregisterEventHandler() = 0;
  // Returns a class by value, so the compiler passes a hidden pointer to the result, the same
  // pointer that createMediaPlayer spells out.
  virtual SdkRefPtr<IMusicPlayer> createMusicPlayer() = 0;             // slot 6
  virtual int destroyMusicPlayer(SdkRefPtr<IMusicPlayer> player) = 0;  // slot 7
  virtual int getMusicCharts(SdkString& requestId) = 0;
  virtual int getMusicCollectionByMusicChartId(SdkString& requestId, int musicChartId, int page,
                                               int pageSize, const char* jsonOption) = 0;
  virtual int searchMusic(SdkString& requestId, const char* keyWord, int page, int pageSize,
                          const char* jsonOption) = 0;
  // Microsoft's compiler puts overloads of one name side by side in the table, in the reverse of
  // their order here. The slots before them end at 10 with searchMusic, so the second preload gets
  // 11 and this one 12; removeCache follows at 13. Swapping the two declarations would swap their
  // slots.
  virtual int preload(int64_t songCode, const char* jsonOption) = 0;  // slot 12
  virtual int preload(SdkString& requestId, int64_t songCode) = 0;    // slot 11
  virtual int removeCache(int64_t songCode) = 0;
};

class MusicContentCenter : public SdkMusicContentCenter {
 public:
  MusicContentCenter();

  int initialize(const CatalogServiceSettings& configuration) override;
  void release() override;
  int unregisterEventHandler() override;
  SdkRefPtr<IMusicPlayer> createMusicPlayer() override;
  int destroyMusicPlayer(SdkRefPtr<IMusicPlayer> player) override;
  // Both overloads write the name "preload", so the arguments and the result tell them apart: this
  // one answers 2, the other 1.
  int preload(int64_t songCode, const char* jsonOption) override;
  // Fills requestId, which the test then finds in the output as "request".
  int preload(SdkString& requestId, int64_t songCode) override;
};

// The audio device manager as the SDK declares it, with its two overloaded names.
class SdkAudioDeviceManager {
 public:
  // The placeholders hold the slots that the tests leave alone, and the number in each name is its
  // slot. Adding or removing one would shift every method after it.
  virtual void unused0() = 0;
  virtual void unused1() = 0;
  virtual void unused2() = 0;
  virtual void unused3() = 0;
  virtual void unused4() = 0;
  virtual void unused5() = 0;
  virtual void unused6() = 0;
  virtual void unused7() = 0;
  // Declared first but placed second: overloads are laid out in reverse, so the pair takes slots 8
  // and 9 with the longer form in front. The recording pair below takes 14 and 15 in the same way.
  virtual int getPlaybackDeviceInfo(char* deviceId, char* deviceName) = 0;  // slot 9
  virtual int getPlaybackDeviceInfo(char* deviceId, char* deviceName,
                                    char* deviceTypeName) = 0;  // slot 8
  virtual void unused10() = 0;
  virtual void unused11() = 0;
  virtual void unused12() = 0;
  virtual void unused13() = 0;
  virtual int getRecordingDeviceInfo(char* deviceId, char* deviceName) = 0;  // slot 15
  virtual int getRecordingDeviceInfo(char* deviceId, char* deviceName,
                                     char* deviceTypeName) = 0;  // slot 14
  virtual void unused16() = 0;
  virtual void unused17() = 0;
  virtual void unused18() = 0;
  virtual void unused19() = 0;
  virtual void unused20() = 0;
  virtual void unused21() = 0;
  virtual void unused22() = 0;
  virtual void unused23() = 0;
  virtual void unused24() = 0;
  virtual void unused25() = 0;
  virtual void unused26() = 0;
  virtual void unused27() = 0;
  virtual void unused28() = 0;
  virtual void unused29() = 0;
  virtual void unused30() = 0;
  virtual void unused31() = 0;
  virtual void unused32() = 0;
  virtual void release() = 0;  // slot 33
};

// The placeholders stay pure, so their slots hold _purecall and a call through a wrong slot is
// reported.
class AudioDeviceManager : public SdkAudioDeviceManager {
 public:
  AudioDeviceManager();

  // The buffers belong to the caller and carry no size, so an implementation must write short
  // texts. The test finds a single letter in each.
  int getPlaybackDeviceInfo(char* deviceId, char* deviceName) override;
  int getPlaybackDeviceInfo(char* deviceId, char* deviceName, char* deviceTypeName) override;
  int getRecordingDeviceInfo(char* deviceId, char* deviceName) override;
  int getRecordingDeviceInfo(char* deviceId, char* deviceName, char* deviceTypeName) override;
  void release() override;
};

// The list of screens and windows as the SDK declares it: a structure comes back by value.
class SourceList {
 public:
  SourceList();

  // The order of these three methods is the order of their slots, 0 to 2, and has to match the
  // list interface that the library calls through.
  virtual uint32_t getCount();
  // The structure is built in memory that the caller provides, through a hidden pointer. The index
  // runs from 0 to getCount() - 1.
  virtual ShareableSourceInfo getSource(uint32_t index);
  virtual void release();
};

struct NamedCharts : MusicChartCollection {
  static constexpr const char* kName = "charts";
};

class Charts : public Counted<NamedCharts> {
 public:
  Charts();

  int getCount() override;
  const ChartEntry* getChart(int index) override;
};

// Neither counted nor named: whoever receives the string ends its use with release.
class String : public IString {
 public:
  String();

  bool isEmpty() const override;
  const char* text() const override;
  void release() override;
};

// The one object of each class, which objects.cpp makes.
Engine* TheEngine();
// The accessors return the same static object on each call, and the caller must not delete it.
MediaEngine* TheMediaEngine();
Player* ThePlayer();
MusicPlayer* TheMusicPlayer();
Recorder* TheRecorder();
Transcoder* TheTranscoder();
// The type follows the SDK's own form and shares no base with the library's interface, so the
// pointer has to be reinterpreted, not converted, before the library can use it. The same holds
// for the device manager and the source list.
MusicContentCenter* TheMusicContentCenter();
AudioDeviceManager* TheAudioDeviceManager();
SourceList* TheSourceList();
Charts* TheCharts();
String* TheString();

}  // namespace microsoft_sdk
