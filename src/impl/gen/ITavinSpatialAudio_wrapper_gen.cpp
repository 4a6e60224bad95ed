#include "impl/gen/ITavinSpatialAudio_wrapper_gen.h"

namespace tavin::kalo::rtc {

void tavin_rtc_ILocalSpatialAudioEngineWrapperGen::InitHandlers() {
  Bind("LocalSpatialAudioEngine_updateRemotePosition_adc0909",
       &ILocalSpatialAudioEngine::updateRemotePosition, "uid", "posInfo");
  Bind("LocalSpatialAudioEngine_updateRemotePositionEx_f0252d9",
       &ILocalSpatialAudioEngine::updateRemotePositionEx, "uid", "posInfo", "connection");
  Bind("LocalSpatialAudioEngine_removeRemotePosition_c8d091a",
       &ILocalSpatialAudioEngine::removeRemotePosition, "uid");
  Bind("LocalSpatialAudioEngine_removeRemotePositionEx_58a9850",
       &ILocalSpatialAudioEngine::removeRemotePositionEx, "uid", "connection");
  Bind("LocalSpatialAudioEngine_clearRemotePositionsEx_c81e1a4",
       &ILocalSpatialAudioEngine::clearRemotePositionsEx, "connection");
  Bind("LocalSpatialAudioEngine_setMaxAudioRecvCount_46f8ab7",
       &ILocalSpatialAudioEngine::setMaxAudioRecvCount, "maxCount");
  Bind("LocalSpatialAudioEngine_setAudioRecvRange_685e803",
       &ILocalSpatialAudioEngine::setAudioRecvRange, "range");
  Bind("LocalSpatialAudioEngine_setDistanceUnit_685e803",
       &ILocalSpatialAudioEngine::setDistanceUnit, "unit");
  Bind("LocalSpatialAudioEngine_updatePlayerPositionInfo_b37c59d",
       &ILocalSpatialAudioEngine::updatePlayerPositionInfo, "playerId", "positionInfo");
  Bind("LocalSpatialAudioEngine_setParameters_3a2037f", &ILocalSpatialAudioEngine::setParameters,
       "params");
  Bind("LocalSpatialAudioEngine_muteLocalAudioStream_5039d15",
       &ILocalSpatialAudioEngine::muteLocalAudioStream, "mute");
  Bind("LocalSpatialAudioEngine_muteAllRemoteAudioStreams_5039d15",
       &ILocalSpatialAudioEngine::muteAllRemoteAudioStreams, "mute");
  Bind("LocalSpatialAudioEngine_muteRemoteAudioStream_dbdc15a",
       &ILocalSpatialAudioEngine::muteRemoteAudioStream, "uid", "mute");
  Bind("LocalSpatialAudioEngine_setRemoteAudioAttenuation_74c3e98",
       &ILocalSpatialAudioEngine::setRemoteAudioAttenuation, "uid", "attenuation", "forceSet");
  Bind("LocalSpatialAudioEngine_setPlayerAttenuation_a15bc51",
       &ILocalSpatialAudioEngine::setPlayerAttenuation, "playerId", "attenuation", "forceSet");
  Bind("LocalSpatialAudioEngine_clearRemotePositions",
       &ILocalSpatialAudioEngine::clearRemotePositions);
}

}  // namespace tavin::kalo::rtc
