// The "MediaRecorder" module.
#include <string>
#include <thread>

#include "host.h"
#include "tavin/media_observers.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using Observer = media::IMediaRecorderObserver;

constexpr char kCreate[] = "RtcEngine_createMediaRecorder_f779617";
constexpr char kDestroy[] = "RtcEngine_destroyMediaRecorder_95cdef5";
constexpr char kStop[] = "MediaRecorder_stopRecording";
constexpr char kObserve[] = "MediaRecorder_setMediaRecorderObserver_e1f7340";

// Returns how many observers were called, so a test can tell an event that was swallowed on its
// way from one that was never fired.
int FireState(std::string_view label) {
  return standin::FireHere<Observer>(
      label, [](Observer& observer) { observer.onRecorderStateChanged(nullptr, 7, 2, 0); });
}

class RecorderTest : public HostTest {
 protected:
  std::string Create() {
    const std::string handle = Call(kCreate, R"({"info":{}})").json()["result"];
    // Reading the calls empties the record, so a test's own expectations start after the creation.
    SdkCalls();
    return handle;
  }

  // The handle is Json rather than a string so that a test can also pass a number.
  Outcome On(const Json& handle, const char* name) {
    return Call(name, {{"nativeHandle", handle},
                       {"config", Json::object()},
                       {"event", AddressOf(listener_.handle())}});
  }
};

TEST_F(RecorderTest, TwoRecordersKeepTheirCallsAndEventsApart) {
  const std::string first = Call(kCreate, R"({"info":{"channelId":"c","uid":7}})").json()["result"];
  EXPECT_EQ(SdkArguments()[0], (Json{{"channelId", "c"}, {"uid", 7}}));
  const std::string second = Create();

  EXPECT_EQ(On(second, "MediaRecorder_startRecording_94480b3"), Result(0));
  EXPECT_EQ(SdkArguments()[0]["maxDurationMs"], 120000);
  // The first recorder is observed twice, but the SDK is told once for each recorder.
  for (const std::string& handle : {first, second, first})
    EXPECT_EQ(On(handle, kObserve), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("recorder1.setMediaRecorderObserver()",
                                      "recorder2.setMediaRecorderObserver()"));

  EXPECT_EQ(On(first, "MediaRecorder_unsetMediaRecorderObserver"), Result(0));
  EXPECT_EQ(FireState("recorder1") + FireState("recorder2"), 2);
  EXPECT_EQ(
      listener_.TakeOne().json(),
      (Json{{"channelId", ""}, {"nativeHandle", second}, {"reason", 0}, {"state", 2}, {"uid", 7}}));

  EXPECT_EQ(On(first, kDestroy), Result(0));
  Destroy();
  EXPECT_THAT(SdkCalls(),
              ElementsAre(R"(engine.destroyMediaRecorder("recorder1"))",
                          R"(engine.destroyMediaRecorder("recorder2"))", "sdk.release(true)"));
}

TEST_F(RecorderTest, OnlyTheExactTextNamesARecorder) {
  const std::string handle = Create();
  for (const char* name : {kStop, kDestroy}) {
    EXPECT_EQ(Call(name, "{}"), Failure(-2));
    // A number is the wrong type and fails the call itself. Text with a leading zero or a trailing
    // NUL is well formed but names no recorder, so the call gives a result of -2.
    EXPECT_EQ(On(std::stoull(handle), name), Failure(-2));
    EXPECT_EQ(On('0' + handle, name), Result(-2));
    EXPECT_EQ(On(handle + '\0', name), Result(-2));
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(RecorderTest, CreationCanFail) {
  EXPECT_EQ(Call(kCreate, "{}"), Failure(-2));
  Script("engine.createMediaRecorder", nullptr);
  EXPECT_EQ(Create(), "0");
  EXPECT_EQ(On("0", kStop), Result(-2));

  RecreateWithoutSdkEngine();
  EXPECT_EQ(Call(kCreate, "{}"), Failure(-7));
}

TEST_F(RecorderTest, TheSameRecorderKeepsItsWrapper) {
  const std::string handle = Create();
  On(handle, kObserve);
  // The SDK hands out the same recorder again, so the handle must stay the same and the observer
  // set earlier must still deliver.
  Script("engine.createMediaRecorder", nullptr, {"recorder1"});
  EXPECT_EQ(Create(), handle);
  FireState("recorder1");
  listener_.TakeOne();
}

TEST_F(RecorderTest, ARefusedDestructionIsReportedAndLateCallbacksReachNoOne) {
  const std::string handle = Create();
  On(handle, kObserve);
  SdkCalls();
  // After a refusal the handle is gone, although the SDK still holds the observer and can call it.
  Script("engine.destroyMediaRecorder", -5);
  EXPECT_EQ(On(handle, kDestroy), Result(-5));
  EXPECT_EQ(SdkCalls().size(), 2u) << "the engine is asked once more";
  EXPECT_EQ(On(handle, kStop), Result(-2));
  EXPECT_EQ(FireState("recorder1"), 1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

#ifndef _WIN32  // There an exception cannot leave the stand-in's DLL.
TEST_F(RecorderTest, ADestructionThatThrowsIsARefusalWhenTheApiEngineGoes) {
  // The SDK engine is made here and shared, so it outlives Destroy and can still fire. The test
  // has to release it itself at the end.
  Recreate(rtc::createTavinRtcEngine());
  Script("engine.destroyMediaRecorder", "thrown");
  const std::string handle = Create();
  On(handle, kObserve);
  EXPECT_EQ(On(handle, kDestroy), Failure(-2));
  Destroy();
  EXPECT_THAT(TakeLog(),
              testing::ContainsRegex(R"(\[E\]\[IMediaRecorder_Wrapper.cpp:\w+\] exception: )"));
  EXPECT_EQ(FireState("recorder1"), 1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  rtc::IRtcEngine::release(true);
}
#endif

TEST_F(RecorderTest, AThousandRoundsLeaveNothingBehind) {
  SetLogLevel(KALO_LOG_LEVEL_ERROR);
  const int before = standin::LiveObjects();
  for (int round = 0; round < 1000; ++round) ASSERT_EQ(On(Create(), kDestroy), Result(0));
  EXPECT_EQ(standin::LiveObjects(), before);
}

TEST_F(RecorderTest, ARecorderIsDestroyedWhileItCallsBack) {
  On(Create(), kObserve);
  // The thread is stopped and joined only when it leaves scope, after Destroy, so callbacks keep
  // coming during the destruction. Waiting for a first event makes sure that they have begun.
  std::jthread sdk([](std::stop_token stop) {
    while (!stop.stop_requested()) FireState("recorder1");
  });
  listener_.WaitFor("onRecorderStateChanged");
  Destroy();
}

}  // namespace
}  // namespace tavin::test
