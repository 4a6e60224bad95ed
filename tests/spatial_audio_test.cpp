/*
 * Calls the spatial audio API by name with JSON parameters and checks what comes back, what
 * reaches the SDK and what is logged. The fixture starts each test with an empty list of SDK
 * notes. Reading that list also empties it, so a later check sees only the calls made since the
 * previous one.
 */
#include "host.h"

namespace tavin::test {
namespace {

constexpr char kSetZones[] = "LocalSpatialAudioEngine_setZones_414a27e";

class SpatialAudioTest : public HostTest {
 protected:
  SpatialAudioTest() {
    Call("LocalSpatialAudioEngine_clearRemotePositions");
    // Drops the note of the call above, which would otherwise break the exact lists of calls
    // expected below.
    standin::TakeNotes();
  }
};

TEST_F(SpatialAudioTest, InitializePassesTheModulesOwnEngine) {
  const Json engine = Call("RtcEngine_getNativeHandle").json()["result"];
  // The 8 must not get through: the SDK has to receive the handle fetched above.
  EXPECT_EQ(Call("LocalSpatialAudioEngine_initialize_cf94fbf", R"({"config":{"rtcEngine":8}})"),
            Result(0));
  EXPECT_EQ(SdkArguments()[0]["rtcEngine"], engine);
}

TEST_F(SpatialAudioTest, ReleaseLeavesTheEngineInUse) {
  EXPECT_EQ(Call("LocalSpatialAudioEngine_release"), Failure(0));
  EXPECT_EQ(Call("LocalSpatialAudioEngine_setDistanceUnit_685e803", R"({"unit":2})"), Result(0));
  // The exact list also shows that the release itself never reached the SDK.
  EXPECT_THAT(SdkCalls(), ElementsAre("spatial.setDistanceUnit(2.0)"));
}

TEST_F(SpatialAudioTest, SelfPositionTakesArraysOfAnyLengthAndNothingElse) {
  constexpr char kUpdate[] = "LocalSpatialAudioEngine_updateSelfPosition_9c9930f";
  constexpr char kUpdateEx[] = "LocalSpatialAudioEngine_updateSelfPositionEx_502183a";
  // Short arrays are filled up with zeros, so [1,2] becomes [1.0,2.0,0.0] and [] all zeros.
  // Elements past the third are not even type-checked, and true counts as 1.0.
  const Json params = Json::parse(R"({"position":[1,2], "axisForward":[3,4,5,"ignored"],
      "axisRight":[], "axisUp":[true,0.5,6], "connection":{"channelId":"c","localUid":7}})");
  const std::string vectors = "[1.0,2.0,0.0],[3.0,4.0,5.0],[0.0,0.0,0.0],[1.0,0.5,6.0]";
  EXPECT_EQ(Call(kUpdate, params), Result(0));
  EXPECT_EQ(Call(kUpdateEx, params), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("spatial.updateSelfPosition(" + vectors + ")",
                                      "spatial.updateSelfPositionEx(" + vectors +
                                          R"(,{"channelId":"c","localUid":7}))"));

  // A null patch removes the key.
  const std::pair<const char*, const char*> broken_by[] = {
      {R"({"axisUp":[1,"x"]})", "key axisUp[1]: wanted a number, found a string"},
      {R"({"position":5})", "key position: wanted an array, found a number"},
      {R"({"axisRight":{}})", "key axisRight: wanted an array, found an object"},
      {R"({"axisForward":null})", "key axisForward: wanted an array, found nothing"},
      {R"({"connection":null})", "key connection: wanted an object, found nothing"},
  };
  for (const auto& [patch, reason] : broken_by) {
    Json broken = params;
    broken.merge_patch(Json::parse(patch));
    EXPECT_EQ(Call(kUpdateEx, broken), Failure(-2)) << patch;
    // The '\r' pins the end of the line, so a reason with more text after it fails.
    EXPECT_THAT(TakeLog(), HasSubstr(std::string("exception: ") + reason + '\r')) << patch;
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(SpatialAudioTest, TheZoneCountIsHeldToTheZonesThatAreThere) {
  const Json zones = Json::parse(R"([{"zoneSetId":1,"up":[0,1]},{"zoneSetId":2}])");
  // With two zones there, asking for 3 or -1 sends 2, while asking for 1 leaves the second zone
  // out.
  for (const auto& [asked, sent] : {std::pair<int64_t, int>{1, 1}, {3, 2}, {-1, 2}}) {
    EXPECT_EQ(Call(kSetZones, {{"zoneCount", asked}, {"zones", zones}}), Result(0));
    const Json arguments = SdkArguments();
    EXPECT_EQ(arguments[1], sent);
    EXPECT_EQ(arguments[0][0]["up"], Json({0, 1, 0}));
    // Ids match positions, so the last id shows that the array was cut along with the count.
    EXPECT_EQ(arguments[0].back()["zoneSetId"], sent);
  }
}

TEST_F(SpatialAudioTest, WithoutZonesTheSdkIsNotCalled) {
  // Either a zero count or an empty array is enough. Null passes for zones only because the count
  // is 0.
  for (const char* params : {R"({"zoneCount":0,"zones":[{}]})", R"({"zoneCount":9,"zones":[]})",
                             R"({"zoneCount":0,"zones":null})"}) {
    EXPECT_EQ(Call(kSetZones, params), Result(4)) << params;
    EXPECT_THAT(TakeLog(), HasSubstr("setZones parameter zoneCount: 0"));
  }
  // A missing key is refused even with a count of 0, unlike null.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"zoneCount":0})", "key zones: wanted an array, found nothing"},
      {R"({"zoneCount":4294967295,"zones":null})", "key zones: wanted an array, found null"},
      {R"({"zoneCount":63161284,"zones":{}})", "key zones: wanted an array, found an object"},
      {R"({"zoneCount":1,"zones":[{"upLength":"x"}]})",
       "key zones[0].upLength: wanted a number, found a string"},
  };
  for (const auto& [params, reason] : refused) {
    EXPECT_EQ(Call(kSetZones, params), Failure(-2)) << params;
    EXPECT_THAT(TakeLog(), HasSubstr(std::string("exception: ") + reason + '\r')) << params;
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

}  // namespace
}  // namespace tavin::test
