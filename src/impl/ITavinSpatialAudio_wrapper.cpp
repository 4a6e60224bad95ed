/*
 * Turns the JSON of the spatial-audio calls into the plain arrays and zone lists that the SDK
 * takes, and answers with the SDK's code. Positions and zones are read by hand, because their
 * rules for missing or short lists differ from those of an ordinary structure. Setting zones can
 * end without any SDK call.
 */
#include "impl/ITavinSpatialAudio_wrapper.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tavin::kalo::rtc {
namespace {

// Positive, unlike the SDK's own codes. Hosts test for it.
constexpr int kNoZonesToSet = 4;

// The callers unpack this by position, and all fields have the same type, so a changed order would
// compile and silently swap the axes.
struct SelfPosition {
  float position[3];
  float forward[3];
  float right[3];
  float up[3];
};

// Stricter than a structure's vector: the key must be there and hold an array, however short.
void ReadVector(Json& params, const char* key, float (&vector)[3]) {
  const std::span<Json> elements = RequiredArray(params, key);
  // Elements after the third are ignored, and missing ones leave the target as it was: [1, 2]
  // gives 1, 2, 0.
  ForEachElement(key, elements.first(std::min(elements.size(), std::size(vector))),
                 [&](Json& element, std::size_t i) { vector[i] = Read<float>(element); });
}

// The four vectors of a position, each of three components.
constexpr Takes<float[3]> kPosition{"position"};
constexpr Takes<float[3]> kForward{"axisForward"};
constexpr Takes<float[3]> kRight{"axisRight"};
constexpr Takes<float[3]> kUp{"axisUp"};

SelfPosition ReadSelfPosition(Json& params) {
  // The braces zero every component, which short arrays rely on.
  SelfPosition self{};
  ReadVector(params, kPosition.key, self.position);
  ReadVector(params, kForward.key, self.forward);
  ReadVector(params, kRight.key, self.right);
  ReadVector(params, kUp.key, self.up);
  return self;
}

int UpdateSelfPosition(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  const auto [position, forward, right, up] = ReadSelfPosition(params);
  return Answer(output, spatial.updateSelfPosition(position, forward, right, up));
}

constexpr Takes<ChannelConnection> kConnection{"connection"};

int UpdateSelfPositionEx(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  const auto [position, forward, right, up] = ReadSelfPosition(params);
  const auto connection = kConnection.Read(params);
  return Answer(output, spatial.updateSelfPositionEx(position, forward, right, up, connection));
}

constexpr Takes<std::uint32_t> kZoneCount{"zoneCount"};
constexpr Takes<SoundZone[]> kZones{"zones"};

int SetZones(ILocalSpatialAudioEngine& spatial, Json& params, Json& output) {
  std::size_t count = kZoneCount.Read(params);
  // Without a zone to send, the list need not be an array.
  const Json& list = RequiredMember(params, kZones.key, "an array");
  // The smaller number wins: a zoneCount of 5 with two zones sends two, and 1 with two zones sends
  // one. Anything but an array leaves the count alone, so RequiredArray gets to judge it below.
  if (list.is_array()) count = std::min(count, list.size());
  // Reached by a zoneCount of 0 or an empty array.
  if (count == 0) {
    KALO_LOG_INFO("setZones parameter zoneCount: {}", count);
    return Answer(output, kNoZonesToSet);
  }
  std::vector<SoundZone> zones;
  // The count was cut to the list's size above, so first() stays in range.
  ForEachElement("zones", RequiredArray(params, "zones").first(count),
                 [&](Json& zone, std::size_t) { zones.push_back(Read<SoundZone>(zone)); });
  return Answer(output, spatial.setZones(zones.data(), count));
}

}  // namespace

void ILocalSpatialAudioEngineWrapper::RegisterCustomApis() {
  // The SDK object stays until the module goes.
  RegisterApi("LocalSpatialAudioEngine_release", [](Json&, Json&) { return KALO_OK; });
  // The host sends no setup: the engine pointer is fixed at registration.
  Bind("LocalSpatialAudioEngine_initialize_cf94fbf", &ILocalSpatialAudioEngine::initialize,
       Fixed(SpatialEngineSetup{rtc_engine_}));
  Handle("LocalSpatialAudioEngine_updateSelfPositionEx_502183a", UpdateSelfPositionEx, kPosition,
         kForward, kRight, kUp, kConnection);
  Handle("LocalSpatialAudioEngine_updateSelfPosition_9c9930f", UpdateSelfPosition, kPosition,
         kForward, kRight, kUp);
  Handle("LocalSpatialAudioEngine_setZones_414a27e", SetZones, kZoneCount, kZones);
}

}  // namespace tavin::kalo::rtc
