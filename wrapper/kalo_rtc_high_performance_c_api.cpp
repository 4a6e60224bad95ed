// The direct exports. They belong to no api engine and share no state: each asks the SDK engine for
// its interface, makes one call and gives the interface back.
#include <cstdint>
#include <span>

#include "kalo/kalo_direct.h"
#include "kalo_direct_records.h"
#include "kalo_sdk_object.h"
#include "tavin/media_engine.h"
#include "tavin/spatial_audio.h"

// Turns one vector into three arguments, so KALO_XYZ(position.xyz) fills three {} of a format
// string. The operand is repeated three times and stands without parentheses, so pass a plain name
// or member, not an expression with side effects.
#define KALO_XYZ(vector) vector[0], vector[1], vector[2]

namespace {

using tavin::InterfaceId;
using tavin::kalo::KaloLogger;
using tavin::kalo::ToSdk;
using Media = tavin::media::IMediaEngine;
using Spatial = tavin::rtc::ILocalSpatialAudioEngine;

// Only whether an interface came back counts, not the code of the query.
template <class Sdk>
int CallSdk(void* engine, InterfaceId id, auto method, auto&... arguments) {
  // Returned as it stands if the lambda ends before its last statement has stored a result.
  int code = KALO_ERROR_INVALID_ARGUMENT;
  // The lambda holds code, engine and the arguments by reference, and the result comes out through
  // code, not through GuardedExport.
  tavin::kalo::GuardedExport([&] {
    void* object = nullptr;
    // The cast from void* holds only for a pointer that was an IRtcEngine* when it was converted.
    // With a null engine the query is skipped and object stays null, which ends in
    // KALO_ERROR_NOT_INITIALIZED below.
    if (engine) static_cast<tavin::rtc::IRtcEngine*>(engine)->queryInterface(id, &object);
    // Sdk has to be the interface that id names, since a cast from void* checks nothing;
    // CallSpatial and CallMedia keep the two paired. The owner is a local of the lambda, so it
    // lasts until the SDK method has returned and its result is in code.
    const tavin::kalo::rtc::SdkOwner<Sdk> sdk(static_cast<Sdk*>(object));
    // The SDK's own result goes back unchanged. Arguments are passed as lvalues, so a method that
    // takes a non-const reference works on the very object the export handed over.
    code = sdk ? (sdk.get()->*method)(arguments...) : KALO_ERROR_NOT_INITIALIZED;
  });
  return code;
}

// auto&& lets the exports pass temporaries such as ToSdk(connection); in here each argument has a
// name and is an lvalue, which the auto& of CallSdk needs. The temporaries last until the export's
// return expression is finished, so they outlive the SDK call. Because the type of method is
// deduced, naming an overloaded SDK method takes a cast to pick one.
int CallSpatial(void* engine, auto method, auto&&... arguments) {
  return CallSdk<Spatial>(engine, InterfaceId::kLocalSpatialAudioEngine, method, arguments...);
}

// Forwards like CallSpatial, with the media interface and its id as the pair. The method has to be
// a member of Media, because it is applied to a Media pointer.
int CallMedia(void* engine, auto method, auto&&... arguments) {
  return CallSdk<Media>(engine, InterfaceId::kMediaEngine, method, arguments...);
}

// For log lines only: a null channelId must not reach the formatter as a string. With null and
// localUid 7, "connection:{},{}" becomes "connection:,7". The SDK still gets the null, as ToSdk
// copies the pointer untouched.
const char* ChannelOf(const KaloChannelConnection& connection) {
  return connection.channelId ? connection.channelId : "";
}

// Formatters take void pointers but not typed ones such as const uint8_t*, and a char pointer
// would be read as text. As an integer the address prints in decimal, so 0x1000 shows as 4096, and
// the memory behind it is not read.
std::uintptr_t AddressOf(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

}  // namespace

// The vectors are this function's own copies and CallSpatial passes references to them, so what
// the SDK receives is valid only until this call returns.
int ILocalSpatialAudioEngine_UpdateSelfPosition(void* engine, KaloVector3 position,
                                                KaloVector3 axisForward, KaloVector3 axisRight,
                                                KaloVector3 axisUp) {
  // Four vectors at three values each fill the twelve placeholders; the order of the arguments has
  // to follow the text. The line comes before the engine is looked at, so a call with a null
  // engine is logged as well.
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_UpdateSelfPosition:position:{},{},{},"
      "axisForward:{},{},{},axisRight:{},{},{},axisUp:{},{},{}",
      KALO_XYZ(position.xyz), KALO_XYZ(axisForward.xyz), KALO_XYZ(axisRight.xyz),
      KALO_XYZ(axisUp.xyz));
  return CallSpatial(engine, &Spatial::updateSelfPosition, position.xyz, axisForward.xyz,
                     axisRight.xyz, axisUp.xyz);
}

// Differs from the plain form by the connection, which travels by value as a pointer and a uid.
int ILocalSpatialAudioEngine_UpdateSelfPositionEx(void* engine, KaloVector3 position,
                                                  KaloVector3 axisForward, KaloVector3 axisRight,
                                                  KaloVector3 axisUp,
                                                  KaloChannelConnection connection) {
  // Fourteen values: twelve from the vectors, then the channel and localUid, with ChannelOf
  // standing in for a null name.
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_UpdateSelfPositionEx,position:{},{},{},"
      "axisForward:{},{},{},axisRight:{},{},{},axisUp:{},{},{},Rtcconnection:{},{}",
      KALO_XYZ(position.xyz), KALO_XYZ(axisForward.xyz), KALO_XYZ(axisRight.xyz),
      KALO_XYZ(axisUp.xyz), ChannelOf(connection), connection.localUid);
  return CallSpatial(engine, &Spatial::updateSelfPositionEx, position.xyz, axisForward.xyz,
                     axisRight.xyz, axisUp.xyz, ToSdk(connection));
}

// posInfo comes in by value, and ToSdk makes a second copy in the SDK's type, so nothing the SDK
// does to its record reaches the caller.
int ILocalSpatialAudioEngine_UpdateRemotePosition(void* engine, uint32_t uid,
                                                  KaloVoicePlacement posInfo) {
  // Seven values: uid and two vectors. The literal breaks inside the position triple, so count
  // placeholders across the pieces when changing it.
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_UpdateRemotePosition,uid:{},position:{},{},"
      "{},forward:{},{},{}",
      uid, KALO_XYZ(posInfo.position), KALO_XYZ(posInfo.forward));
  return CallSpatial(engine, &Spatial::updateRemotePosition, uid, ToSdk(posInfo));
}

// Two records are converted here, each by its own ToSdk overload, chosen by the parameter type.
int ILocalSpatialAudioEngine_UpdateRemotePositionEx(void* engine, uint32_t uid,
                                                    KaloVoicePlacement posInfo,
                                                    KaloChannelConnection connection) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_UpdateRemotePositionEx,uid:{},position:{},{},"
      "{},forward:{},{},{},connection:{},{}",
      uid, KALO_XYZ(posInfo.position), KALO_XYZ(posInfo.forward), ChannelOf(connection),
      connection.localUid);
  return CallSpatial(engine, &Spatial::updateRemotePositionEx, uid, ToSdk(posInfo),
                     ToSdk(connection));
}

// playerId is signed, unlike the uid of the remote calls, and goes on as it is, without a range
// check.
int ILocalSpatialAudioEngine_UpdatePlayerPositionInfo(void* engine, int32_t playerId,
                                                      KaloVoicePlacement positionInfo) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_UpdatePlayerPositionInfo,playerId:{},"
      "postion:{},{},{},forward:{},{},{}",
      playerId, KALO_XYZ(positionInfo.position), KALO_XYZ(positionInfo.forward));
  return CallSpatial(engine, &Spatial::updatePlayerPositionInfo, playerId, ToSdk(positionInfo));
}

// Whether uid is known is not checked here; the answer is the SDK's return value.
int ILocalSpatialAudioEngine_RemoveRemotePosition(void* engine, uint32_t uid) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_RemoveRemotePosition,uid:{}", uid);
  return CallSpatial(engine, &Spatial::removeRemotePosition, uid);
}

// Here the connection only selects; no position record is needed, so uid and the converted
// connection are the whole argument list.
int ILocalSpatialAudioEngine_RemoveRemotePositionEx(void* engine, uint32_t uid,
                                                    KaloChannelConnection connection) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_RemoveRemotePositionEx,uid:{},connection:{},"
      "{}",
      uid, ChannelOf(connection), connection.localUid);
  return CallSpatial(engine, &Spatial::removeRemotePositionEx, uid, ToSdk(connection));
}

int ILocalSpatialAudioEngine_ClearRemotePositions(void* engine) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_ClearRemotePositions");
  // With no further arguments the pack is empty and CallSdk calls the method with ().
  return CallSpatial(engine, &Spatial::clearRemotePositions);
}

// The connection is the only argument, and its channelId has to stay valid until the call returns.
int ILocalSpatialAudioEngine_ClearRemotePositionsEx(void* engine,
                                                    KaloChannelConnection connection) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_ClearRemotePositionsEx:connection:{},{}",
      ChannelOf(connection), connection.localUid);
  return CallSpatial(engine, &Spatial::clearRemotePositionsEx, ToSdk(connection));
}

// The count is not limited here: zero or a negative value reaches the SDK, whose result decides.
// The same goes for the range and unit setters below.
int ILocalSpatialAudioEngine_SetMaxAudioRecvCount(void* engine, int32_t maxCount) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_SetMaxAudioRecvCount,maxCount:{}",
                 maxCount);
  return CallSpatial(engine, &Spatial::setMaxAudioRecvCount, maxCount);
}

int ILocalSpatialAudioEngine_SetAudioRecvRange(void* engine, float range) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_SetAudioRecvRange,range:{}", range);
  return CallSpatial(engine, &Spatial::setAudioRecvRange, range);
}

int ILocalSpatialAudioEngine_SetDistanceUnit(void* engine, float unit) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_SetDistanceUnit,unit:{}", unit);
  return CallSpatial(engine, &Spatial::setDistanceUnit, unit);
}

int ILocalSpatialAudioEngine_MuteLocalAudioStream(void* engine, bool mute) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_MuteLocalAudioStream,mute:{}", mute);
  return CallSpatial(engine, &Spatial::muteLocalAudioStream, mute);
}

int ILocalSpatialAudioEngine_MuteAllRemoteAudioStreams(void* engine, bool mute) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_MuteAllRemoteAudioStreams,mute:{}",
                 mute);
  return CallSpatial(engine, &Spatial::muteAllRemoteAudioStreams, mute);
}

// uid comes before mute in the SDK call too; both convert to each other without an error, so a
// swap would compile.
int ILocalSpatialAudioEngine_MuteRemoteAudioStream(void* engine, uint32_t uid, bool mute) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_MuteRemoteAudioStream,uid:{},mute:{}",
                 uid, mute);
  return CallSpatial(engine, &Spatial::muteRemoteAudioStream, uid, mute);
}

// attenuation stays a double all the way and is not clamped here.
int ILocalSpatialAudioEngine_SetRemoteAudioAttenuation(void* engine, uint32_t uid,
                                                       double attenuation, bool forceSet) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_SetRemoteAudioAttenuation,uid:{},"
      "attenuation:{},forceSet:{}",
      uid, attenuation, forceSet);
  return CallSpatial(engine, &Spatial::setRemoteAudioAttenuation, uid, attenuation, forceSet);
}

// Same shape as the remote form, but keyed by the signed playerId and bound to a different SDK
// method.
int ILocalSpatialAudioEngine_SetPlayerAttenuation(void* engine, int32_t playerId,
                                                  double attenuation, bool forceSet) {
  KALO_LOG_DEBUG(
      "hight performance:ILocalSpatialAudioEngine_SetPlayerAttenuation,playerId:{},"
      "attenuation:{},forceSet:{}",
      playerId, attenuation, forceSet);
  return CallSpatial(engine, &Spatial::setPlayerAttenuation, playerId, attenuation, forceSet);
}

// A null zones with a zoneCount of 0 is accepted and passed on as an empty list; null with a count
// above 0 is refused. Since the count is logged first, a refused call leaves a log line as well.
int ILocalSpatialAudioEngine_SetZones(void* engine, const KaloSoundZone* zones,
                                      uint32_t zoneCount) {
  KALO_LOG_DEBUG("hight performance:ILocalSpatialAudioEngine_SetZones,zoneCount:{}", zoneCount);
  // Has to come before the span below, which would otherwise walk zoneCount records from a null
  // pointer.
  if (!zones && zoneCount > 0) return KALO_ERROR_INVALID_ARGUMENT;
  // Without this test the loop would visit each zone even when debug logging is off.
  if (KaloLogger::IsEnabled(KALO_LOG_LEVEL_DEBUG)) {
    for (const KaloSoundZone& zone : std::span(zones, zoneCount)) {
      KALO_LOG_DEBUG(
          "zoneSetId:{},position:{},{},{},forward:{},{},{},right:{},{},{},up:{},{},{},"
          "forwardLength:{},rightLength:{},upLength:{},audioAttenuation:{}",
          zone.zoneSetId, KALO_XYZ(zone.position), KALO_XYZ(zone.forward), KALO_XYZ(zone.right),
          KALO_XYZ(zone.up), zone.forwardLength, zone.rightLength, zone.upLength,
          zone.audioAttenuation);
    }
  }
  // The array is passed in place, without a copy per zone. This works because the record checks
  // hold size, alignment and field offsets equal, so zones[1] starts at the same byte for both
  // types.
  return CallSpatial(engine, &Spatial::setZones, reinterpret_cast<const tavin::SoundZone*>(zones),
                     zoneCount);
}

int IMediaEngine_PushAudioFrame(void* engine, const KaloRawAudioFrame* frame, uint32_t trackId) {
  // Tested before the log line, because that already reads the fields; a null frame therefore
  // returns without a trace in the log.
  if (!frame) return KALO_ERROR_INVALID_ARGUMENT;
  KALO_LOG_DEBUG(
      "hight performance:IMediaEngine_PushAudioFrame trackId:{}, frame.type:{}, "
      "frame.samplesPerChannel:{}, frame.bytesPerSample:{}, frame.channels:{}, "
      "frame.samplesPerSec:{}, frame.buffer:{}, frame.renderTimeMs:{}, frame.avsync_type:{}, "
      "frame.presentationMs:{}, frame.audioTrackNumber:{}, frame.rtpTimestamp:{}",
      trackId, frame->type, frame->samplesPerChannel, frame->bytesPerSample, frame->channels,
      frame->samplesPerSec, AddressOf(frame->buffer), frame->renderTimeMs, frame->avsync_type,
      frame->presentationMs, frame->audioTrackNumber, frame->rtpTimestamp);
  // Only the record is copied. The samples are read through the caller's buffer pointer, which has
  // to be valid for the call.
  return CallMedia(engine, &Media::pushAudioFrame, ToSdk(*frame), trackId);
}

int IMediaEngine_PullAudioFrame(void* engine, const KaloRawAudioFrame* frame) {
  if (!frame) return KALO_ERROR_INVALID_ARGUMENT;
  KALO_LOG_DEBUG(
      "hight performance:IMediaEngine_PullAudioFrame frame.type:{}, "
      "frame.samplesPerChannel:{}, frame.bytesPerSample:{}, frame.channels:{}, "
      "frame.samplesPerSec:{}, frame.buffer:{}, frame.renderTimeMs:{}, frame.avsync_type:{}, "
      "frame.presentationMs:{}, frame.audioTrackNumber:{}, frame.rtpTimestamp:{}",
      frame->type, frame->samplesPerChannel, frame->bytesPerSample, frame->channels,
      frame->samplesPerSec, AddressOf(frame->buffer), frame->renderTimeMs, frame->avsync_type,
      frame->presentationMs, frame->audioTrackNumber, frame->rtpTimestamp);
  // The caller's record is const, so the SDK gets a copy. Changes to the copy's own fields end
  // with this function, while samples written through buffer land in the caller's memory.
  auto copy = ToSdk(*frame);
  return CallMedia(engine, &Media::pullAudioFrame, copy);
}

int IMediaEngine_PushVideoFrame(void* engine, const KaloPushedVideoFrame* frame,
                                uint32_t videoTrackId) {
  if (!frame) return KALO_ERROR_INVALID_ARGUMENT;
  // Twenty-two values: the fields other than matrix, then videoTrackId. Pointers go through
  // AddressOf, so no pixel, metadata or texture memory is read for the log.
  KALO_LOG_DEBUG(
      "hight performance:IMediaEngine_PushVideoFrame: frame.type:{}, frame.format:{}, "
      "frame.buffer:{}, frame.stride:{}, frame.height:{}, frame.cropLeft:{}, frame.cropTop:{}, "
      "frame.cropRight:{}, frame.cropBottom:{}frame.rotation:{}, frame.timestamp:{}, "
      "frame.eglContext:{}, frame.eglType:{}, frame.textureId:{}, frame.fence_object:{}, "
      "frame.metadata_buffer:{}, frame.metadata_size:{}, frame.alphaBuffer:{}, "
      "frame.fillAlphaBuffer:{}, frame.d3d11_texture_2d:{}, frame.texture_slice_index:{}, "
      "videoTrackId:{}",
      frame->type, frame->format, AddressOf(frame->buffer), frame->stride, frame->height,
      frame->cropLeft, frame->cropTop, frame->cropRight, frame->cropBottom, frame->rotation,
      frame->timestamp, AddressOf(frame->eglContext), frame->eglType, frame->textureId,
      frame->fence_object, AddressOf(frame->metadata_buffer), frame->metadata_size,
      AddressOf(frame->alphaBuffer), frame->fillAlphaBuffer, AddressOf(frame->d3d11_texture_2d),
      frame->texture_slice_index, videoTrackId);
  // The pixel, alpha and metadata pointers in the copy are still the caller's, so that memory must
  // stay valid during the call.
  return CallMedia(engine, &Media::pushVideoFrame, ToSdk(*frame), videoTrackId);
}

int IMediaEngine_PushEncodedVideoImage(void* engine, const uint8_t* imageBuffer, uint64_t length,
                                       const KaloEncodedVideoFrameMeta* videoEncodedFrameInfo,
                                       uint32_t videoTrackId) {
  // The log line and ToSdk both read through this pointer, so the test has to stand ahead of them.
  if (!videoEncodedFrameInfo) return KALO_ERROR_INVALID_ARGUMENT;
  KALO_LOG_DEBUG(
      "hight performance:IMediaEngine_PushEncodedVideoImage,videoTrackId:{}, imageBuffer:{}, "
      "length:{}, videoEncodedFrameInfo.uid:{}, videoEncodedFrameInfo.codecType:{}, "
      "videoEncodedFrameInfo.width:{}, videoEncodedFrameInfo.height:{}, "
      "videoEncodedFrameInfo.framesPerSecond:{}, videoEncodedFrameInfo.frameType:{}, "
      "videoEncodedFrameInfo.rotation:{}, videoEncodedFrameInfo.trackId:{}, "
      "videoEncodedFrameInfo.captureTimeMs:{}, videoEncodedFrameInfo.decodeTimeMs:{}, "
      "videoEncodedFrameInfo.streamType:{}, videoEncodedFrameInfo.presentationMs:{}",
      videoTrackId, AddressOf(imageBuffer), length, videoEncodedFrameInfo->uid,
      videoEncodedFrameInfo->codecType, videoEncodedFrameInfo->width, videoEncodedFrameInfo->height,
      videoEncodedFrameInfo->framesPerSecond, videoEncodedFrameInfo->frameType,
      videoEncodedFrameInfo->rotation, videoEncodedFrameInfo->trackId,
      videoEncodedFrameInfo->captureTimeMs, videoEncodedFrameInfo->decodeTimeMs,
      videoEncodedFrameInfo->streamType, videoEncodedFrameInfo->presentationMs);
  // The image bytes go by pointer and only the frame's description is copied into the SDK's type.
  return CallMedia(engine, &Media::pushEncodedVideoImage, imageBuffer, static_cast<int>(length),
                   ToSdk(*videoEncodedFrameInfo), videoTrackId);
}
