// The engine's methods for being in several channels at once: each names its channel.
#pragma once

#include <stdint.h>

#include "tavin/rtc_engine.h"

namespace tavin::rtc {

// Gives the engine a set of calls that act on one connection at a time. Callers reach the virtual
// methods by slot: 261 to 319 follow one another in declaration order, so a method added, removed
// or moved shifts the slots after it and breaks callers built against the old order. Where a call
// has two forms, each has a virtual method with the suffix _1 or _2, and inline overloads without
// a suffix choose between them by the arguments. Nearly every call finds its connection by a
// ChannelConnection, which pairs a channel with a local uid.
class IRtcEngineEx : public IRtcEngine {
 public:
  // Channels. `token` and `eventHandler` may be null.
  virtual int joinChannelEx(const char* token, const ChannelConnection& connection,
                            const ChannelPublishSettings& options,
                            IRtcEngineEventHandler* eventHandler) = 0;  // slot 261
  // The suffixes keep the slot order predictable: some compilers, MSVC among them, group
  // overloaded virtual methods in the table instead of following the declarations. With names of
  // their own, this form stays at 262 and the next at 263.
  virtual int leaveChannelEx_1(const ChannelConnection& connection,
                               const ChannelExitSettings& options) = 0;   // slot 262
  virtual int leaveChannelEx_2(const ChannelConnection& connection) = 0;  // slot 263
  // Hands over no settings, which isn't the same call as leaveChannelEx(connection, {}): that one
  // goes to slot 262 with the three stop flags of ChannelExitSettings at true.
  int leaveChannelEx(const ChannelConnection& connection) { return leaveChannelEx_2(connection); }
  int leaveChannelEx(const ChannelConnection& connection, const ChannelExitSettings& options) {
    return leaveChannelEx_1(connection, options);
  }
  // The account stands in for the local uid, so the two strings replace a ChannelConnection. Both
  // are const char*, and swapped arguments still compile: the channel comes first.
  virtual int leaveChannelWithUserAccountEx_1(const char* channelId, const char* userAccount,
                                              const ChannelExitSettings& options) = 0;  // slot 264
  virtual int leaveChannelWithUserAccountEx_2(const char* channelId,
                                              const char* userAccount) = 0;  // slot 265
  int leaveChannelWithUserAccountEx(const char* channelId, const char* userAccount) {
    return leaveChannelWithUserAccountEx_2(channelId, userAccount);
  }
  int leaveChannelWithUserAccountEx(const char* channelId, const char* userAccount,
                                    const ChannelExitSettings& options) {
    return leaveChannelWithUserAccountEx_1(channelId, userAccount, options);
  }
  // Takes the options before the connection, the reverse of joinChannelEx. The options are
  // Optional fields, so a caller can set just publishCameraTrack to false, and that explicit false
  // differs from the fields left unset.
  virtual int updateChannelMediaOptionsEx(const ChannelPublishSettings& options,
                                          const ChannelConnection& connection) = 0;  // slot 266

  // Publishing and subscribing.
  virtual int setVideoEncoderConfigurationEx(const EncoderSettings& config,
                                             const ChannelConnection& connection) = 0;  // slot 267
  virtual int setupRemoteVideoEx(const RenderTarget& canvas,
                                 const ChannelConnection& connection) = 0;  // slot 268
  // Two uids are in play: `uid` is the remote user's, while connection.localUid is the one this
  // side uses in the channel.
  virtual int muteRemoteAudioStreamEx(uid_t uid, bool mute,
                                      const ChannelConnection& connection) = 0;  // slot 269
  virtual int muteRemoteVideoStreamEx(uid_t uid, bool mute,
                                      const ChannelConnection& connection) = 0;  // slot 270
  virtual int setRemoteVideoStreamTypeEx(uid_t uid, VideoStreamType streamType,
                                         const ChannelConnection& connection) = 0;  // slot 271
  virtual int muteLocalAudioStreamEx(bool mute,
                                     const ChannelConnection& connection) = 0;  // slot 272
  virtual int muteLocalVideoStreamEx(bool mute,
                                     const ChannelConnection& connection) = 0;  // slot 273
  virtual int muteAllRemoteAudioStreamsEx(bool mute,
                                          const ChannelConnection& connection) = 0;  // slot 274
  virtual int muteAllRemoteVideoStreamsEx(bool mute,
                                          const ChannelConnection& connection) = 0;  // slot 275
  // `uidNumber` counts entries, not bytes: for an array of three uids pass 3, not sizeof the
  // array. The four list methods have identical signatures, so the compiler won't notice a
  // blocklist call written for an allowlist, or audio for video.
  virtual int setSubscribeAudioBlocklistEx(const uid_t* uidList, int uidNumber,
                                           const ChannelConnection& connection) = 0;  // slot 276
  virtual int setSubscribeAudioAllowlistEx(const uid_t* uidList, int uidNumber,
                                           const ChannelConnection& connection) = 0;  // slot 277
  virtual int setSubscribeVideoBlocklistEx(const uid_t* uidList, int uidNumber,
                                           const ChannelConnection& connection) = 0;  // slot 278
  virtual int setSubscribeVideoAllowlistEx(const uid_t* uidList, int uidNumber,
                                           const ChannelConnection& connection) = 0;  // slot 279
  virtual int setRemoteVideoSubscriptionOptionsEx(
      uid_t uid, const SubscribeSettings& options,
      const ChannelConnection& connection) = 0;  // slot 280

  // Playing remote users.
  virtual int setRemoteVoicePositionEx(uid_t uid, double pan, double gain,
                                       const ChannelConnection& connection) = 0;  // slot 281
  virtual int setRemoteUserSpatialAudioParamsEx(
      uid_t uid, const SpeakerSpatialParams& params,
      const ChannelConnection& connection) = 0;  // slot 282
  virtual int setRemoteRenderModeEx(uid_t uid, RenderMode renderMode, MirrorMode mirrorMode,
                                    const ChannelConnection& connection) = 0;  // slot 283

  // Loopback and volume. `deviceName` may be null.
  virtual int enableLoopbackRecordingEx(const ChannelConnection& connection, bool enabled,
                                        const char* deviceName) = 0;  // slot 284
  virtual int adjustRecordingSignalVolumeEx(int volume,
                                            const ChannelConnection& connection) = 0;  // slot 285
  virtual int muteRecordingSignalEx(bool mute,
                                    const ChannelConnection& connection) = 0;  // slot 286
  // `uid` and `volume` are both integers, so swapping them compiles and addresses the wrong user.
  virtual int adjustUserPlaybackSignalVolumeEx(
      uid_t uid, int volume, const ChannelConnection& connection) = 0;  // slot 287

  // The connection and its data streams.
  virtual ConnectionState getConnectionStateEx(
      const ChannelConnection& connection) = 0;  // slot 288
  // `config` is a reference, so a caller must supply a structure even when `enabled` is false.
  virtual int enableEncryptionEx(const ChannelConnection& connection, bool enabled,
                                 const MediaCipherSettings& config) = 0;  // slot 289
  // The new stream's id comes back through `streamId`, while the return value is a separate int.
  // Keep the id, since sendStreamMessageEx needs it together with the same connection.
  virtual int createDataStreamEx_1(int* streamId, const DataChannelSettings& config,
                                   const ChannelConnection& connection) = 0;  // slot 290
  virtual int createDataStreamEx_2(int* streamId, bool reliable, bool ordered,
                                   const ChannelConnection& connection) = 0;  // slot 291
  // The two forms don't translate into each other. Here the flags are reliable, then ordered;
  // DataChannelSettings holds syncWithAudio, then ordered. So (true, true) asks for a reliable,
  // ordered stream, while {true, true} asks for one synced with audio and ordered.
  int createDataStreamEx(int* streamId, bool reliable, bool ordered,
                         const ChannelConnection& connection) {
    return createDataStreamEx_2(streamId, reliable, ordered, connection);
  }
  int createDataStreamEx(int* streamId, const DataChannelSettings& config,
                         const ChannelConnection& connection) {
    return createDataStreamEx_1(streamId, config, connection);
  }
  // The data is raw bytes with an explicit length, so zero bytes inside it don't end the message.
  // `length` is unsigned: a -1 passed by mistake arrives as 4294967295.
  virtual int sendStreamMessageEx(int streamId, const void* data, uint32_t length,
                                  const ChannelConnection& connection) = 0;  // slot 292

  // Watermarks and reports.
  virtual int addVideoWatermarkEx(const char* watermarkUrl, const OverlayMarkSettings& options,
                                  const ChannelConnection& connection) = 0;    // slot 293
  // Takes no URL, so it can't single out one watermark that addVideoWatermarkEx put on the
  // connection.
  virtual int clearVideoWatermarkEx(const ChannelConnection& connection) = 0;  // slot 294
  virtual int sendCustomReportMessageEx(const char* id, const char* category, const char* event,
                                        const char* label, int value,
                                        const ChannelConnection& connection) = 0;  // slot 295
  virtual int enableAudioVolumeIndicationEx(int interval, int smooth, bool reportVad,
                                            const ChannelConnection& connection) = 0;  // slot 296

  // Pushing the channel to a CDN.
  virtual int startRtmpStreamWithoutTranscodingEx(
      const char* url, const ChannelConnection& connection) = 0;  // slot 297
  virtual int startRtmpStreamWithTranscodingEx(
      const char* url, const CdnMixSettings& transcoding,
      const ChannelConnection& connection) = 0;  // slot 298
  // Carries no URL, unlike the start and stop calls, so it can't name one of several pushes on the
  // same connection.
  virtual int updateRtmpTranscodingEx(const CdnMixSettings& transcoding,
                                      const ChannelConnection& connection) = 0;  // slot 299
  // The URL tells which push to stop, so keep the one given to the start call.
  virtual int stopRtmpStreamEx(const char* url,
                               const ChannelConnection& connection) = 0;  // slot 300

  // Relaying to other channels.
  virtual int startOrUpdateChannelMediaRelayEx(
      const RelaySettings& configuration, const ChannelConnection& connection) = 0;   // slot 301
  // Stop, pause and resume name just the connection, not a destination. To change single
  // destinations, pass a new RelaySettings to startOrUpdateChannelMediaRelayEx.
  virtual int stopChannelMediaRelayEx(const ChannelConnection& connection) = 0;       // slot 302
  virtual int pauseAllChannelMediaRelayEx(const ChannelConnection& connection) = 0;   // slot 303
  virtual int resumeAllChannelMediaRelayEx(const ChannelConnection& connection) = 0;  // slot 304

  // User accounts.
  virtual int getUserInfoByUserAccountEx(const char* userAccount, AccountBinding* userInfo,
                                         const ChannelConnection& connection) = 0;  // slot 305
  // The caller provides the AccountBinding that receives the answer. The account text lies inside
  // that structure, so there is no separate string to free.
  virtual int getUserInfoByUidEx(uid_t uid, AccountBinding* userInfo,
                                 const ChannelConnection& connection) = 0;  // slot 306

  // Video layers and priorities.
  virtual int enableDualStreamModeEx(bool enabled, const LowStreamSettings& streamConfig,
                                     const ChannelConnection& connection) = 0;  // slot 307
  // Differs from enableDualStreamModeEx in taking a DualStreamMode, which can express more than on
  // and off. Both need a `streamConfig`, whatever the mode.
  virtual int setDualStreamModeEx(DualStreamMode mode, const LowStreamSettings& streamConfig,
                                  const ChannelConnection& connection) = 0;  // slot 308
  virtual int setSimulcastConfigEx(const LayeredStreamSet& simulcastConfig,
                                   const ChannelConnection& connection) = 0;  // slot 309
  virtual int setHighPriorityUserListEx(const uid_t* uidList, int uidNum, int option,
                                        const ChannelConnection& connection) = 0;  // slot 310

  // Snapshots, inspection and diagnostics.
  virtual int takeSnapshotEx_1(const ChannelConnection& connection, uid_t uid,
                               const PositionedFile& config) = 0;  // slot 311
  virtual int takeSnapshotEx_2(const ChannelConnection& connection, uid_t uid,
                               const char* filePath) = 0;  // slot 312
  // The type of the third argument picks the form: a plain path goes to slot 312, a PositionedFile
  // to slot 311.
  int takeSnapshotEx(const ChannelConnection& connection, uid_t uid, const char* filePath) {
    return takeSnapshotEx_2(connection, uid, filePath);
  }
  int takeSnapshotEx(const ChannelConnection& connection, uid_t uid, const PositionedFile& config) {
    return takeSnapshotEx_1(connection, uid, config);
  }
  virtual int enableContentInspectEx(bool enabled, const InspectionSettings& config,
                                     const ChannelConnection& connection) = 0;        // slot 313
  virtual int startMediaRenderingTracingEx(const ChannelConnection& connection) = 0;  // slot 314
  virtual int setParametersEx(const ChannelConnection& connection,
                              const char* parameters) = 0;                              // slot 315
  // `callId` is an output: the caller owns the SdkString and passes it by non-const reference for
  // the engine to fill.
  virtual int getCallIdEx(SdkString& callId, const ChannelConnection& connection) = 0;  // slot 316

  // Audio metadata and sound effects.
  virtual int sendAudioMetadataEx(const ChannelConnection& connection, const void* metadata,
                                  uint32_t length) = 0;  // slot 317
  // The connection comes first in the sound effect calls, whereas most calls above take it last.
  virtual int preloadEffectEx(const ChannelConnection& connection, int soundId,
                              const char* filePath, int startPos) = 0;  // slot 318
  // `gain` is an int here but a double in setRemoteVoicePositionEx. A fraction passed here is cut
  // to a whole number, so 0.5 becomes 0. `pitch` and `pan` are neighboring doubles, and swapping
  // them compiles.
  virtual int playEffectEx(const ChannelConnection& connection, int soundId, const char* filePath,
                           int loopCount, double pitch, double pan, int gain, bool publish,
                           int startPos) = 0;  // slot 319

 protected:
  // Protected, so code that merely holds an IRtcEngineEx pointer can't delete the engine through
  // it.
  ~IRtcEngineEx() = default;
};

}  // namespace tavin::rtc
