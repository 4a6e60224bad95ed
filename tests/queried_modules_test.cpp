// What the modules that query their object from the SDK engine have in common.
#include "host.h"

namespace tavin::test {
namespace {

// Runs the same tests over a table of modules, where a row pairs one call and its parameters with
// the SDK call it should cause and the code its release answers with. The test's index picks the
// row. The order of SDK calls is what counts: the query comes first, then the module's own calls,
// and the row's last calls come just before the SDK engine is released.
struct Module {
  const char* api;
  const char* params;
  std::string call;
  int interface_id;
  const char* release;
  int release_code;
  std::vector<std::string> last_calls;
};

// The numbers check conversion as well: uid 3.9 reaches the SDK as 3, and 5000000000 does not fit
// in 32 bits, so a narrower type on the way would change the text of the call.
const Module kModules[] = {
    {"H265Transcoder_queryChannel_a0779eb",
     R"({"token":"t","channel":"c","uid":3.9})",
     R"(transcoder.queryChannel("t","c",3))",
     16,
     "H265Transcoder_release",
     -1009,
     {}},
    {"VideoDeviceManager_startDeviceTest_a55f55f",
     R"({"hwnd":4294901760})",
     "videoDevices.startDeviceTest(4294901760)",
     2,
     "VideoDeviceManager_release",
     -4,
     {"videoDevices.release()"}},
    {"AudioDeviceManager_stopPlaybackDeviceTest",
     "",
     "audioDevices.stopPlaybackDeviceTest()",
     1,
     "AudioDeviceManager_release",
     -4,
     {"audioDevices.release()"}},
    {"MusicContentCenter_isPreloaded_f631116",
     R"({"songCode":5000000000})",
     "center.isPreloaded(5000000000)",
     15,
     "MusicContentCenter_release",
     -4,
     {"center.unregisterEventHandler()", "center.release()"}},
    {"LocalSpatialAudioEngine_clearRemotePositions",
     "",
     "spatial.clearRemotePositions()",
     11,
     "LocalSpatialAudioEngine_release",
     0,
     {}},
};

class QueriedModuleTest : public HostTest, public testing::WithParamInterface<int> {
 protected:
  Outcome CallModule() { return Call(module_.api, module_.params); }
  std::string Query() const {
    return "engine.queryInterface(" + std::to_string(module_.interface_id) + ")";
  }

  const Module& module_ = kModules[GetParam()];
};

INSTANTIATE_TEST_SUITE_P(All, QueriedModuleTest, testing::Range<int>(0, std::size(kModules)));

TEST_P(QueriedModuleTest, WithoutAnSdkEngineOnlyReleaseAnswersAsUsual) {
  RecreateWithoutSdkEngine();
  EXPECT_EQ(CallModule(), Failure(-7));
  EXPECT_THAT(TakeLog(), HasSubstr("rtc engine is not initialized"));
  EXPECT_EQ(Call(module_.release), Failure(module_.release_code));
}

TEST_P(QueriedModuleTest, AFailedQueryIsReportedAndTriedAgain) {
  Script("engine.queryInterface", 5);
  EXPECT_EQ(CallModule(), Result(5));
  EXPECT_THAT(TakeLog(), HasSubstr("queryInterface(" + std::to_string(module_.interface_id) +
                                   ") failed, ret: 5"));

  // A query that answers 0 but gives no object still fails, here with -1. Both attempts show up as
  // queries, so a failure is not remembered.
  Script("engine.queryInterface", 0);
  EXPECT_EQ(CallModule(), Result(-1));
  EXPECT_THAT(SdkCalls(), ElementsAre(Query(), Query()));

  standin::Reset();
  EXPECT_EQ(CallModule(), Result(0));
}

TEST_P(QueriedModuleTest, TheObjectIsHeldUntilJustBeforeTheEngineGoes) {
  EXPECT_EQ(CallModule(), Result(0));
  // Release answers its usual code yet lets go of nothing: the next call works without a second
  // query.
  EXPECT_EQ(Call(module_.release), Failure(module_.release_code));
  EXPECT_EQ(CallModule(), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre(Query(), module_.call, module_.call));

  Destroy();
  std::vector<std::string> expected = module_.last_calls;
  expected.push_back("sdk.release(true)");
  EXPECT_EQ(SdkCalls(), expected);
}

}  // namespace
}  // namespace tavin::test
