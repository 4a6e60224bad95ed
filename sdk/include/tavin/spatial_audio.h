// Spatial audio, computed on this device from the positions that the caller gives.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/types.h"

namespace tavin::rtc {

// Queried with InterfaceId::kLocalSpatialAudioEngine. A position or an axis is three floats.
class ILocalSpatialAudioEngine : public IRefCounted {
 public:
  // Holds the slot before initialize, which must stay at 5. Removing it would move every method
  // below up by one. The empty body means that an implementing class needn't override it.
  virtual void reserved4() {}
  virtual int initialize(const SpatialEngineSetup& config) = 0;                    // slot 5
  virtual int updateRemotePosition(uid_t uid, const VoicePlacement& posInfo) = 0;  // slot 6
  // The form with a connection places the user in that one channel. The plain form has no
  // parameter to say which channel is meant.
  virtual int updateRemotePositionEx(uid_t uid, const VoicePlacement& posInfo,
                                     const ChannelConnection& connection) = 0;             // slot 7
  virtual int removeRemotePosition(uid_t uid) = 0;                                         // slot 8
  virtual int removeRemotePositionEx(uid_t uid, const ChannelConnection& connection) = 0;  // slot 9
  virtual int clearRemotePositionsEx(const ChannelConnection& connection) = 0;  // slot 10
  // Each pointer must lead to three readable floats, since no length is passed. All four have the
  // same type, so a wrong order compiles: position, forward, right, up.
  virtual int updateSelfPositionEx(const float* position, const float* axisForward,
                                   const float* axisRight, const float* axisUp,
                                   const ChannelConnection& connection) = 0;  // slot 11
  virtual int setMaxAudioRecvCount(int maxCount) = 0;                         // slot 12
  virtual int setAudioRecvRange(float range) = 0;                             // slot 13
  virtual int setDistanceUnit(float unit) = 0;                                // slot 14
  virtual int updateSelfPosition(const float* position, const float* axisForward,
                                 const float* axisRight, const float* axisUp) = 0;  // slot 15
  // Players are addressed by player id, not uid. Both are integers, so the compiler won't catch
  // one passed for the other.
  virtual int updatePlayerPositionInfo(int playerId,
                                       const VoicePlacement& positionInfo) = 0;  // slot 16
  virtual int setParameters(const char* params) = 0;                             // slot 17
  virtual int muteLocalAudioStream(bool mute) = 0;                               // slot 18
  virtual int muteAllRemoteAudioStreams(bool mute) = 0;                          // slot 19
  virtual int muteRemoteAudioStream(uid_t uid, bool mute) = 0;                   // slot 20
  virtual int setRemoteAudioAttenuation(uid_t uid, double attenuation,
                                        bool forceSet) = 0;                               // slot 21
  // `zoneCount` is the number of SoundZone structures in the array, not its size in bytes.
  virtual int setZones(const SoundZone* zones, uint32_t zoneCount) = 0;                   // slot 22
  virtual int setPlayerAttenuation(int playerId, double attenuation, bool forceSet) = 0;  // slot 23
  // Stays apart from clearRemotePositionsEx at slot 10 on purpose of the numbering: moved up
  // beside it, this method would push slots 11 to 23 down by one.
  virtual int clearRemotePositions() = 0;                                                 // slot 24

 protected:
  // Protected, so a holder of the interface pointer can't use delete on it.
  ~ILocalSpatialAudioEngine() = default;
};

}  // namespace tavin::rtc
