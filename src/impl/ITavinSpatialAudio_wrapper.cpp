#include "impl/ITavinSpatialAudio_wrapper.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tavin::kalo::rtc {
namespace {

// Positive, unlike the SDK's own codes. Hosts test for it.
constexpr int kNoZonesToSet = 4;

struct SelfPosition {
  float position[3];
  float forward[3];
  float right[3];
  float up[3];
};

// Stricter than a structure's vector: the key must be there and hold an array, however short.
void ReadVector(Json& params, const char* key, float (&vector)[3]) {
  const std::span<Json> elements = RequiredArray(params, key);
  ForEachElement(key, elements.first(std::min(elements.size(), std::size(vector))),
                 [&](Json& element, std::size_t i) { vector[i] = Read<float>(element); });
}

SelfPosition ReadSelfPosition(Json& params) {
  SelfPosition self{};
  ReadVector(params, "position", self.position);
  ReadVector(params, "axisForward", self.forward);
  ReadVector(params, "axisRight", self.right);
  ReadVector(params, "axisUp", self.up);
  return self;
}

int UpdateSelfPosition(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  const auto [position, forward, right, up] = ReadSelfPosition(params);
  return Answer(output, spatial.updateSelfPosition(position, forward, right, up));
}

int UpdateSelfPositionEx(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  const auto [position, forward, right, up] = ReadSelfPosition(params);
  const auto connection = ReadMember<ChannelConnection>(params, "connection");
  return Answer(output, spatial.updateSelfPositionEx(position, forward, right, up, connection));
}

int SetZones(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  std::size_t count = ReadMember<std::uint32_t>(params, "zoneCount");
  // Without a zone to send, the list need not be an array.
  const Json& list = RequiredMember(params, "zones", "an array");
  if (list.is_array()) count = std::min(count, list.size());
  if (count == 0) {
    KALO_LOG_INFO("setZones parameter zoneCount: {}", count);
    return Answer(output, kNoZonesToSet);
  }
  std::vector<SoundZone> zones;
  ForEachElement("zones", RequiredArray(params, "zones").first(count),
                 [&](Json& zone, std::size_t) { zones.push_back(Read<SoundZone>(zone)); });
  return Answer(output, spatial.setZones(zones.data(), count));
}

}  // namespace

void ILocalSpatialAudioEngineWrapper::RegisterCustomApis() {
  // The SDK object stays until the module goes.
  RegisterApi("LocalSpatialAudioEngine_release", [](Json&, Json&) { return KALO_OK; });
  Bind("LocalSpatialAudioEngine_initialize_cf94fbf", &ILocalSpatialAudioEngine::initialize,
       Fixed(SpatialEngineSetup{rtc_engine_}));
  Handle("LocalSpatialAudioEngine_updateSelfPositionEx_502183a", UpdateSelfPositionEx);
  Handle("LocalSpatialAudioEngine_updateSelfPosition_9c9930f", UpdateSelfPosition);
  Handle("LocalSpatialAudioEngine_setZones_414a27e", SetZones);
}

}  // namespace tavin::kalo::rtc
