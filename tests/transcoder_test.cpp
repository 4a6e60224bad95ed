/*
 * Registers and unregisters the transcoder's observer through the library's api and checks the
 * answers, the calls that reach the SDK and the events that the listener gets. The fixture's
 * helpers pass the listener's handle, and FireOne counts the observers still held by firing one
 * callback at them. Scripted codes make the SDK refuse a step, to show that the library's
 * registration then stays as it was.
 */
#include "host.h"
#include "tavin/h265_transcoder.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using Observer = rtc::IH265TranscoderObserver;

constexpr char kRegister[] = "H265Transcoder_registerTranscoderObserver_e1ee996";
constexpr char kUnregister[] = "H265Transcoder_unregisterTranscoderObserver_e1ee996";

class TranscoderTest : public HostTest {
 protected:
  Outcome Register() { return Call(kRegister, "", {listener_.handle()}); }
  Outcome Unregister() { return Call(kUnregister, "", {listener_.handle()}); }

  // The number of observers that the SDK holds.
  static int FireOne() {
    return Fire<Observer>("transcoder", [](Observer& observer) { observer.onEnableTranscode(0); });
  }
};

TEST_F(TranscoderTest, CallbacksBecomeEvents) {
  ASSERT_EQ(Register(), Result(0));
  Fire<Observer>("transcoder", [](Observer& observer) {
    observer.onEnableTranscode(-1);
    observer.onQueryChannel(2, "origin", nullptr);
    observer.onTriggerTranscode(3);
  });
  EXPECT_EQ(listener_.WaitFor("onEnableTranscode_6ba6646").text, R"({"result":-1})");
  EXPECT_EQ(listener_.WaitFor("onQueryChannel_31ba3df").text,
            R"({"originChannel":"origin","result":2,"transcodeChannel":""})");
  EXPECT_EQ(listener_.WaitFor("onTriggerTranscode_6ba6646").text, R"({"result":3})");
}

TEST_F(TranscoderTest, ARefusalLeavesTheRegistrationAsItWas) {
  Script("transcoder.registerTranscoderObserver", -3);
  EXPECT_EQ(Register(), Result(-3));
  standin::Reset();
  // The refusal left nothing registered, so of these two calls the first reaches the SDK and the
  // second finds the observer in place.
  EXPECT_EQ(Call(kRegister, R"({"event":0})"), Result(0));
  EXPECT_EQ(Call(kRegister, R"({"event":0})"), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("transcoder.registerTranscoderObserver()"));

  Script("transcoder.unregisterTranscoderObserver", -5);
  EXPECT_EQ(Unregister(), Result(-5));
  EXPECT_EQ(Call(kUnregister, "{}"), Failure(-2));
  FireOne();
  listener_.TakeOne();

  standin::Reset();
  EXPECT_EQ(Call(kUnregister, "{}"), Failure(-2));
  EXPECT_EQ(FireOne(), 0);
  EXPECT_EQ(Unregister(), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("transcoder.unregisterTranscoderObserver()"));

  Call(kRegister, R"({"event":0})");
  EXPECT_EQ(FireOne(), 1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

TEST_F(TranscoderTest, NoCallbackReachesTheHostAfterDestruction) {
  Destroy();
  rtc::IRtcEngine* const shared = rtc::createTavinRtcEngine();
  // With -5 the SDK keeps the observer, so the callback still runs after the engine has gone and
  // must produce no event.
  for (const int refusal : {0, -5}) {
    Recreate(shared);
    EXPECT_EQ(Register(), Result(0));
    Script("transcoder.unregisterTranscoderObserver", refusal);
    Destroy();
    EXPECT_EQ(FireOne(), refusal ? 1 : 0);
    EXPECT_THAT(listener_.Take(), IsEmpty());
  }
  rtc::IRtcEngine::release(/*sync=*/true);
}

}  // namespace
}  // namespace tavin::test
