// Holds the public records against the SDK's structures, and turns the one into the other.
#pragma once

#include <bit>
#include <cstddef>

#include "kalo/kalo_direct.h"
#include "tavin/types.h"

namespace tavin::kalo {

// std::bit_cast demands equal sizes, so with the fields in place it copies each of them.
#define KALO_SAME_RECORD(Type)                         \
  static_assert(alignof(Kalo##Type) == alignof(Type)); \
  inline Type ToSdk(const Kalo##Type& record) { return std::bit_cast<Type>(record); }
// Needs the field under the same name in both records and compares offset and width, not type, so
// an int32_t facing a float at the same offset would pass. Two fields of one type that trade
// places do not: with cropLeft and cropTop exchanged on one side, both offsets differ and the
// build stops.
#define KALO_SAME_FIELD(Type, field)                                    \
  static_assert(offsetof(Kalo##Type, field) == offsetof(Type, field) && \
                sizeof(Kalo##Type::field) == sizeof(Type::field))

// channelId is copied as a pointer, not as text, so the caller's string has to stay alive during
// the SDK call that receives the converted record.
KALO_SAME_RECORD(ChannelConnection)
KALO_SAME_FIELD(ChannelConnection, channelId);
KALO_SAME_FIELD(ChannelConnection, localUid);

// Both fields hold three components. The sizeof half of the field check covers a whole array, so a
// change in the number of elements on one side fails too.
KALO_SAME_RECORD(VoicePlacement)
KALO_SAME_FIELD(VoicePlacement, position);
KALO_SAME_FIELD(VoicePlacement, forward);

// ILocalSpatialAudioEngine_SetZones hands whole arrays of these to the SDK in place instead of
// calling ToSdk. It leans on the checks here all the same: the bit_cast in the generated function
// fixes the record size, and with it the distance from one array element to the next.
KALO_SAME_RECORD(SoundZone)
KALO_SAME_FIELD(SoundZone, zoneSetId);
KALO_SAME_FIELD(SoundZone, position);
KALO_SAME_FIELD(SoundZone, forward);
KALO_SAME_FIELD(SoundZone, right);
KALO_SAME_FIELD(SoundZone, up);
KALO_SAME_FIELD(SoundZone, forwardLength);
KALO_SAME_FIELD(SoundZone, rightLength);
KALO_SAME_FIELD(SoundZone, upLength);
KALO_SAME_FIELD(SoundZone, audioAttenuation);

// The copy is shallow: buffer in the result still points at the caller's samples.
KALO_SAME_RECORD(RawAudioFrame)
KALO_SAME_FIELD(RawAudioFrame, type);
KALO_SAME_FIELD(RawAudioFrame, samplesPerChannel);
KALO_SAME_FIELD(RawAudioFrame, bytesPerSample);
KALO_SAME_FIELD(RawAudioFrame, channels);
KALO_SAME_FIELD(RawAudioFrame, samplesPerSec);
KALO_SAME_FIELD(RawAudioFrame, buffer);
KALO_SAME_FIELD(RawAudioFrame, renderTimeMs);
KALO_SAME_FIELD(RawAudioFrame, avsync_type);
KALO_SAME_FIELD(RawAudioFrame, presentationMs);
KALO_SAME_FIELD(RawAudioFrame, audioTrackNumber);
KALO_SAME_FIELD(RawAudioFrame, rtpTimestamp);

// A field added to one side only is stopped by bit_cast if it changes the record's size, but not
// if it fits into padding, so give each new field its own line here.
KALO_SAME_RECORD(PushedVideoFrame)
KALO_SAME_FIELD(PushedVideoFrame, type);
KALO_SAME_FIELD(PushedVideoFrame, format);
KALO_SAME_FIELD(PushedVideoFrame, buffer);
KALO_SAME_FIELD(PushedVideoFrame, stride);
KALO_SAME_FIELD(PushedVideoFrame, height);
KALO_SAME_FIELD(PushedVideoFrame, cropLeft);
KALO_SAME_FIELD(PushedVideoFrame, cropTop);
KALO_SAME_FIELD(PushedVideoFrame, cropRight);
KALO_SAME_FIELD(PushedVideoFrame, cropBottom);
KALO_SAME_FIELD(PushedVideoFrame, rotation);
KALO_SAME_FIELD(PushedVideoFrame, timestamp);
KALO_SAME_FIELD(PushedVideoFrame, eglContext);
KALO_SAME_FIELD(PushedVideoFrame, eglType);
KALO_SAME_FIELD(PushedVideoFrame, textureId);
KALO_SAME_FIELD(PushedVideoFrame, fence_object);
KALO_SAME_FIELD(PushedVideoFrame, matrix);
KALO_SAME_FIELD(PushedVideoFrame, metadata_buffer);
KALO_SAME_FIELD(PushedVideoFrame, metadata_size);
KALO_SAME_FIELD(PushedVideoFrame, alphaBuffer);
KALO_SAME_FIELD(PushedVideoFrame, fillAlphaBuffer);
KALO_SAME_FIELD(PushedVideoFrame, d3d11_texture_2d);
KALO_SAME_FIELD(PushedVideoFrame, texture_slice_index);

KALO_SAME_RECORD(EncodedVideoFrameMeta)
KALO_SAME_FIELD(EncodedVideoFrameMeta, uid);
KALO_SAME_FIELD(EncodedVideoFrameMeta, codecType);
KALO_SAME_FIELD(EncodedVideoFrameMeta, width);
KALO_SAME_FIELD(EncodedVideoFrameMeta, height);
KALO_SAME_FIELD(EncodedVideoFrameMeta, framesPerSecond);
KALO_SAME_FIELD(EncodedVideoFrameMeta, frameType);
KALO_SAME_FIELD(EncodedVideoFrameMeta, rotation);
KALO_SAME_FIELD(EncodedVideoFrameMeta, trackId);
KALO_SAME_FIELD(EncodedVideoFrameMeta, captureTimeMs);
KALO_SAME_FIELD(EncodedVideoFrameMeta, decodeTimeMs);
KALO_SAME_FIELD(EncodedVideoFrameMeta, streamType);
KALO_SAME_FIELD(EncodedVideoFrameMeta, presentationMs);

#undef KALO_SAME_RECORD
#undef KALO_SAME_FIELD

// By value, a vector takes the place of three floats in the argument list.
static_assert(sizeof(KaloVector3) == 3 * sizeof(float));

}  // namespace tavin::kalo
