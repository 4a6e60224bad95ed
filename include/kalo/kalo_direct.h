/* Kalo's direct exports: the calls that come too often for JSON, made straight on the SDK.
 *
 * This header compiles as C and as C++, with or without the SDK's headers beside it.
 *
 * Engine     `engine` is the SDK engine that "RtcEngine_getNativeHandle" reports, not a
 *            KaloEngineHandle. It must stay alive until the call returns.
 * Ownership  Every record, text and buffer stays the host's, and Kalo keeps none past the call. The
 *            SDK is given a copy of each record, but never of samples, pixels or zones.
 * Threads    Any thread may call, and any number at once as far as the SDK allows. Unless the log
 *            is at debug level, Kalo takes no lock, allocates nothing and formats nothing.
 * Result     The SDK's own code; KALO_ERROR_INVALID_ARGUMENT for a null record or when the SDK
 *            throws; KALO_ERROR_NOT_INITIALIZED when `engine` is null or withholds the interface.
 */
#ifndef KALO_KALO_DIRECT_H_
#define KALO_KALO_DIRECT_H_

#include "kalo/kalo.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each record below is laid out like the SDK's structure of the same name without "Kalo", with the
 * SDK's enumerations as int32_t. */

/* One of the channels that the engine is in. */
typedef struct KaloChannelConnection {
  const char* channelId; /* NUL-terminated, or null */
  uint32_t localUid;
} KaloChannelConnection;

/* Where a voice is and which way it faces. */
typedef struct KaloVoicePlacement {
  float position[3];
  float forward[3];
} KaloVoicePlacement;

/* A region of space with an attenuation of its own. */
typedef struct KaloSoundZone {
  int32_t zoneSetId;
  float position[3];
  float forward[3];
  float right[3];
  float up[3];
  float forwardLength;
  float rightLength;
  float upLength;
  float audioAttenuation;
} KaloSoundZone;

/* PCM audio. `buffer` holds samplesPerChannel * channels * bytesPerSample bytes. */
typedef struct KaloRawAudioFrame {
  int32_t type;
  int32_t samplesPerChannel;
  int32_t bytesPerSample;
  int32_t channels;
  int32_t samplesPerSec;
  void* buffer;
  int64_t renderTimeMs;
  int32_t avsync_type;
  int64_t presentationMs;
  int32_t audioTrackNumber;
  uint32_t rtpTimestamp;
} KaloRawAudioFrame;

/* A picture as pixels, a texture or both. */
typedef struct KaloPushedVideoFrame {
  int32_t type;
  int32_t format;
  void* buffer;
  int32_t stride;
  int32_t height;
  int32_t cropLeft;
  int32_t cropTop;
  int32_t cropRight;
  int32_t cropBottom;
  int32_t rotation;
  int64_t timestamp;
  void* eglContext;
  int32_t eglType;
  int32_t textureId;
  int64_t fence_object;
  float matrix[16];
  uint8_t* metadata_buffer;
  int32_t metadata_size;
  uint8_t* alphaBuffer;
  bool fillAlphaBuffer;
  void* d3d11_texture_2d;
  int32_t texture_slice_index;
} KaloPushedVideoFrame;

/* What the bytes of an encoded picture are. */
typedef struct KaloEncodedVideoFrameMeta {
  uint32_t uid;
  int32_t codecType;
  int32_t width;
  int32_t height;
  int32_t framesPerSecond;
  int32_t frameType;
  int32_t rotation;
  int32_t trackId;
  int64_t captureTimeMs;
  int64_t decodeTimeMs;
  int32_t streamType;
  int64_t presentationMs;
} KaloEncodedVideoFrameMeta;

/* A position or an axis. */
typedef struct KaloVector3 {
  float xyz[3];
} KaloVector3;

/* The local listener. */
KALO_API int ILocalSpatialAudioEngine_UpdateSelfPosition(void* engine, KaloVector3 position,
                                                         KaloVector3 axisForward,
                                                         KaloVector3 axisRight, KaloVector3 axisUp);
KALO_API int ILocalSpatialAudioEngine_UpdateSelfPositionEx(void* engine, KaloVector3 position,
                                                           KaloVector3 axisForward,
                                                           KaloVector3 axisRight,
                                                           KaloVector3 axisUp,
                                                           KaloChannelConnection connection);

/* The voices of remote users and of media players. */
KALO_API int ILocalSpatialAudioEngine_UpdateRemotePosition(void* engine, uint32_t uid,
                                                           KaloVoicePlacement posInfo);
KALO_API int ILocalSpatialAudioEngine_UpdateRemotePositionEx(void* engine, uint32_t uid,
                                                             KaloVoicePlacement posInfo,
                                                             KaloChannelConnection connection);
KALO_API int ILocalSpatialAudioEngine_UpdatePlayerPositionInfo(void* engine, int32_t playerId,
                                                               KaloVoicePlacement positionInfo);
KALO_API int ILocalSpatialAudioEngine_RemoveRemotePosition(void* engine, uint32_t uid);
KALO_API int ILocalSpatialAudioEngine_RemoveRemotePositionEx(void* engine, uint32_t uid,
                                                             KaloChannelConnection connection);
KALO_API int ILocalSpatialAudioEngine_ClearRemotePositions(void* engine);
KALO_API int ILocalSpatialAudioEngine_ClearRemotePositionsEx(void* engine,
                                                             KaloChannelConnection connection);

/* What is heard, and how loud. */
KALO_API int ILocalSpatialAudioEngine_SetMaxAudioRecvCount(void* engine, int32_t maxCount);
KALO_API int ILocalSpatialAudioEngine_SetAudioRecvRange(void* engine, float range);
KALO_API int ILocalSpatialAudioEngine_SetDistanceUnit(void* engine, float unit);
KALO_API int ILocalSpatialAudioEngine_MuteLocalAudioStream(void* engine, bool mute);
KALO_API int ILocalSpatialAudioEngine_MuteAllRemoteAudioStreams(void* engine, bool mute);
KALO_API int ILocalSpatialAudioEngine_MuteRemoteAudioStream(void* engine, uint32_t uid, bool mute);
KALO_API int ILocalSpatialAudioEngine_SetRemoteAudioAttenuation(void* engine, uint32_t uid,
                                                                double attenuation, bool forceSet);
KALO_API int ILocalSpatialAudioEngine_SetPlayerAttenuation(void* engine, int32_t playerId,
                                                           double attenuation, bool forceSet);

/* The SDK reads the host's array in place. `zones` may be null only when `zoneCount` is 0. */
KALO_API int ILocalSpatialAudioEngine_SetZones(void* engine, const KaloSoundZone* zones,
                                               uint32_t zoneCount);

/* The SDK reads the samples in place, from the host's frame->buffer. */
KALO_API int IMediaEngine_PushAudioFrame(void* engine, const KaloRawAudioFrame* frame,
                                         uint32_t trackId);

/* The SDK writes samples into the host's frame->buffer, which must hold as many as the record asks
 * for. The record itself is left as it is. */
KALO_API int IMediaEngine_PullAudioFrame(void* engine, const KaloRawAudioFrame* frame);

/* The SDK reads the pixels, the alpha plane, the metadata and the texture in place. */
KALO_API int IMediaEngine_PushVideoFrame(void* engine, const KaloPushedVideoFrame* frame,
                                         uint32_t videoTrackId);

/* The SDK reads the host's `imageBuffer` in place, and is given the low 32 bits of `length`. */
KALO_API int IMediaEngine_PushEncodedVideoImage(
    void* engine, const uint8_t* imageBuffer, uint64_t length,
    const KaloEncodedVideoFrameMeta* videoEncodedFrameInfo, uint32_t videoTrackId);

#ifdef __cplusplus
}
#endif

#endif /* KALO_KALO_DIRECT_H_ */
