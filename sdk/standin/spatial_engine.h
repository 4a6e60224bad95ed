#pragma once

#include "object.h"
#include "tavin/spatial_audio.h"

namespace tavin::standin {

class SpatialEngine final : public Counted<rtc::ILocalSpatialAudioEngine> {
 public:
  SpatialEngine() : Counted("spatial") {}

  int initialize(const SpatialEngineSetup& config) override { return NOTE(config); }
  int updateRemotePosition(uid_t uid, const VoicePlacement& posInfo) override {
    return NOTE(uid, posInfo);
  }
  int updateRemotePositionEx(uid_t uid, const VoicePlacement& posInfo,
                             const ChannelConnection& connection) override {
    return NOTE(uid, posInfo, connection);
  }
  int removeRemotePosition(uid_t uid) override { return NOTE(uid); }
  int removeRemotePositionEx(uid_t uid, const ChannelConnection& connection) override {
    return NOTE(uid, connection);
  }
  int clearRemotePositionsEx(const ChannelConnection& connection) override {
    return NOTE(connection);
  }
  int updateSelfPositionEx(const float* position, const float* axisForward, const float* axisRight,
                           const float* axisUp, const ChannelConnection& connection) override {
    return NOTE(Elements(position, 3), Elements(axisForward, 3), Elements(axisRight, 3),
                Elements(axisUp, 3), connection);
  }
  int setMaxAudioRecvCount(int maxCount) override { return NOTE(maxCount); }
  int setAudioRecvRange(float range) override { return NOTE(range); }
  int setDistanceUnit(float unit) override { return NOTE(unit); }
  int updateSelfPosition(const float* position, const float* axisForward, const float* axisRight,
                         const float* axisUp) override {
    return NOTE(Elements(position, 3), Elements(axisForward, 3), Elements(axisRight, 3),
                Elements(axisUp, 3));
  }
  int updatePlayerPositionInfo(int playerId, const VoicePlacement& positionInfo) override {
    return NOTE(playerId, positionInfo);
  }
  int setParameters(const char* params) override { return NOTE(params); }
  int muteLocalAudioStream(bool mute) override { return NOTE(mute); }
  int muteAllRemoteAudioStreams(bool mute) override { return NOTE(mute); }
  int muteRemoteAudioStream(uid_t uid, bool mute) override { return NOTE(uid, mute); }
  int setRemoteAudioAttenuation(uid_t uid, double attenuation, bool forceSet) override {
    return NOTE(uid, attenuation, forceSet);
  }
  int setZones(const SoundZone* zones, uint32_t zoneCount) override {
    return NOTE(Elements(zones, zoneCount), zoneCount);
  }
  int setPlayerAttenuation(int playerId, double attenuation, bool forceSet) override {
    return NOTE(playerId, attenuation, forceSet);
  }
  int clearRemotePositions() override { return NOTE(); }
};

}  // namespace tavin::standin
