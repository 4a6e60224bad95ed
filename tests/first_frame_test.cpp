// The first-frame events that the library raises itself, and the records behind their times.
#include <chrono>
#include <future>
#include <optional>

#include "video_frames.h"

namespace tavin::test {
namespace {

using enum VideoSourceType;

// Checks when a video stream reports its first frame, and from which join or preview the event's
// elapsed time counts. CallAt notes the clock around an API call, and FirstFrameOf delivers a
// frame and holds the event's elapsed time against those readings. Reports and NextFrameIsFirst
// look in the log instead, where a missing report shows without waiting for an event. Script sets
// what an SDK method returns, so that tests can tell refused calls from successful ones.
std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The clock's readings around some work.
struct Moment {
  std::int64_t earliest, latest;
};

// No two moments overlap, so an elapsed time shows which one it counts from.
Moment When(auto work) {
  const std::int64_t earliest = NowMs();
  work();
  // The loop below waits until the clock leaves this millisecond, say from 103 to 104, which makes
  // the next moment's `earliest` greater than this `latest`.
  const std::int64_t latest = NowMs();
  while (NowMs() == latest) std::this_thread::yield();
  return {earliest, latest};
}

constexpr char kJoin[] = "RtcEngine_joinChannel_f097389";
constexpr char kJoinEx[] = "RtcEngineEx_joinChannelEx_a3cd08c";
// Has the keys of every join and leave.
constexpr char kChannel[] =
    R"({"token":"t","channelId":"c","uid":7,"userAccount":"me","options":{},)"
    R"("connection":{"channelId":"c","localUid":7}})";

class FirstFrameTest : public FramesTest {
 protected:
  // The call must give code 0 even where a test has scripted a refusal: the SDK method's own
  // result is not the call's code.
  Moment CallAt(const char* name, const Params& params = "") {
    return When([&] { EXPECT_EQ(Call(name, params).code, 0) << name; });
  }

  // The event of a fresh stream, whose time must count from `start`, or be 0 without one.
  Json FirstFrameOf(const Key& key, std::optional<Moment> start) {
    const int id = rendering_->AddVideoFrameObserverDelegate(key, &delegate_);
    const Moment frame = When([&] { Deliver(key, picture_.frame); });
    rendering_->RemoveVideoFrameObserverDelegate(id);
    Json data = listener_.WaitFor("onFirst").json();
    // With a start read as 100 to 103 and a frame as 110 to 112, the elapsed time must lie between
    // 110 - 103 = 7 and 112 - 100 = 12. Without a start both bounds are 0, so only 0 passes.
    EXPECT_GE(data["elapsed"], start ? frame.earliest - start->latest : 0);
    EXPECT_LE(data["elapsed"], start ? frame.latest - start->earliest : 0);
    return data;
  }

  // Whether `work` makes the rendering report a first frame.
  bool Reports(auto work) {
    // Drops what was logged before, so that only lines written during `work` count.
    TakeLog();
    work();
    return testing::Value(TakeLog(), HasSubstr("on first video frame received"));
  }
  bool NextFrameIsFirst(const Key& key) {
    return Reports([&] { Deliver(key, picture_.frame); });
  }

  const Key remote_ = KeyOf(kRemote, 9, "c");
  Picture picture_;
  Delegate delegate_;
};

TEST_F(FirstFrameTest, EventsComeOnceFromAWorkerThatMayUseTheRendering) {
  // The handler calls into the rendering during the event, which would hang if the event were
  // raised under a lock that this call takes.
  listener_.OnEvent(
      [this](EventRecord&) { rendering_->AddVideoFrameCacheKey(KeyOf(kTranscoded)); });
  const struct {
    Key key;
    const char* name;
    const char* text;
  } cases[] = {
      {KeyOf(VideoSourceType{2}), "RtcEngineEventHandler_onFirstLocalVideoFrame_ebdfd19",
       R"({"elapsed":0,"height":2,"source":2,"width":4})"},
      {remote_, "RtcEngineEventHandler_onFirstRemoteVideoFrame_a68170a",
       R"({"connection":{"channelId":"c","localUid":0},"elapsed":0,"height":2,"remoteUid":9,"width":4})"},
  };
  for (const auto& [key, name, text] : cases) {
    rendering_->AddVideoFrameObserverDelegate(key, &delegate_);
    EXPECT_TRUE(NextFrameIsFirst(key));
    EXPECT_FALSE(NextFrameIsFirst(key));
    const Event event = listener_.WaitFor(name);
    EXPECT_EQ(event.text, text);
    EXPECT_NE(event.thread, std::this_thread::get_id());
  }
}

TEST_F(FirstFrameTest, ACacheReportsOnceAtTheFetchAfterItsFirstCopy) {
  CachedVideoFrame frame{};
  const auto fetch = [&](Fetched expected) {
    return Reports([&] { EXPECT_EQ(Fetch(remote_, frame), expected); });
  };
  rendering_->AddVideoFrameCacheKey(remote_);
  EXPECT_FALSE(NextFrameIsFirst(remote_));
  // The zeroed `frame` goes through three fetches: kResized, then kNew with the copy, then
  // kNothingNew, and only the third reports.
  EXPECT_FALSE(fetch(kResized));
  EXPECT_FALSE(fetch(kNew));
  EXPECT_TRUE(fetch(kNothingNew));
  EXPECT_EQ(listener_.WaitFor("onFirstRemoteVideoFrame").json()["width"], 4);

  // A leave makes remote streams with a delegate new, but a cache that has reported stays silent,
  // even after another copy.
  Call("RtcEngine_leaveChannel");
  Deliver(remote_, picture_.frame);
  EXPECT_FALSE(fetch(kNew));
  EXPECT_FALSE(fetch(kNothingNew));
}

TEST_F(FirstFrameTest, RemoteStreamsCountFromTheFirstJoinThatSucceeded) {
  // `local_uid` is what the event must show: 0 for the joins by user account, although kChannel
  // gives a uid of 7 to every row.
  const struct {
    const char* api;
    const char* method;
    int local_uid;
  } joins[] = {
      {kJoin, "engine.joinChannel", 7},
      {"RtcEngine_joinChannel_cdbb747", "engine.joinChannel", 7},
      {kJoinEx, "engine.joinChannelEx", 7},
      {"RtcEngine_joinChannelWithUserAccount_0e4f59e", "engine.joinChannelWithUserAccount", 0},
      {"RtcEngine_joinChannelWithUserAccount_4685af9", "engine.joinChannelWithUserAccount", 0},
      {"RtcEngine_joinChannelWithUserAccountEx_268b977", "engine.joinChannelWithUserAccountEx", 0},
  };
  for (const auto& [api, method, local_uid] : joins) {
    SCOPED_TRACE(api);
    // The refused join must leave no record, and the later join with uid 8 must not replace the
    // middle one, so both the time and the local uid come from `joined`.
    Script(method, -17);
    CallAt(api, kChannel);
    Script(method, 0);
    const Moment joined = CallAt(api, kChannel);
    CallAt(kJoin, R"({"channelId":"c","uid":8})");
    EXPECT_EQ(FirstFrameOf(remote_, joined)["connection"]["localUid"], local_uid);
    Call("RtcEngine_leaveChannel");
  }
}

TEST_F(FirstFrameTest, AConnectionWithoutAChannelIdTouchesNoRecord) {
  constexpr char kNameless[] = R"({"connection":{"localUid":5},"options":{}})";
  const Key unnamed = KeyOf(kRemote, 9, "");
  // If the missing id were read as an empty one, this join would give the unnamed stream a start
  // and a local uid of 5.
  CallAt(kJoinEx, kNameless);
  EXPECT_EQ(FirstFrameOf(unnamed, {})["connection"]["localUid"], 0);

  // An empty id that is given does make a record, and the nameless leave must not remove it.
  const Moment joined = CallAt(kJoin, R"({"channelId":"","uid":8})");
  CallAt("RtcEngineEx_leaveChannelEx_c81e1a4", kNameless);
  FirstFrameOf(unnamed, joined);
}

TEST_F(FirstFrameTest, ALeaveForgetsItsChannelsAndMakesRemoteStreamsNew) {
  // `forgets_all` marks the leaves that also forget channel "d", not just the "c" of kChannel.
  // `resets_when_refused` marks the one that makes remote streams new even when the SDK method
  // returns an error.
  const struct {
    const char* api;
    const char* method;
    bool forgets_all, resets_when_refused;
  } leaves[] = {
      {"RtcEngine_leaveChannel", "engine.leaveChannel", true, false},
      {"RtcEngine_leaveChannel_2c0e3aa", "engine.leaveChannel", true, false},
      {"RtcEngineEx_leaveChannelEx_c81e1a4", "engine.leaveChannelEx", false, true},
      {"RtcEngineEx_leaveChannelEx_b03ee9a", "engine.leaveChannelEx", false, false},
      {"RtcEngineEx_leaveChannelWithUserAccountEx_ccad422", "engine.leaveChannelWithUserAccountEx",
       false, false},
      {"RtcEngineEx_leaveChannelWithUserAccountEx_8bbe372", "engine.leaveChannelWithUserAccountEx",
       false, false},
  };
  const Key lasting = KeyOf(kRemote, 1, "elsewhere");
  const auto is_new_again = [&](const Key& key) {
    // The event is awaited only after a report, as none comes otherwise. Taking it here keeps it
    // from a later FirstFrameOf, which accepts any `onFirst` event.
    return NextFrameIsFirst(key) && !listener_.WaitFor("onFirst").name.empty();
  };
  for (const Key& key : {camera_, lasting}) {
    rendering_->AddVideoFrameObserverDelegate(key, &delegate_);
    EXPECT_TRUE(is_new_again(key));
  }
  for (const auto& [api, method, forgets_all, resets_when_refused] : leaves) {
    SCOPED_TRACE(api);
    const Moment joined = CallAt(kJoin, kChannel);
    const Moment joined_other = CallAt(kJoinEx, R"({"connection":{"channelId":"d"},"options":{}})");
    Script(method, -5);
    CallAt(api, kChannel);
    EXPECT_EQ(is_new_again(lasting), resets_when_refused);
    // A refused leave keeps the join's record, even in the row where it makes remote streams new.
    FirstFrameOf(remote_, joined);

    Script(method, 0);
    CallAt(api, kChannel);
    EXPECT_TRUE(is_new_again(lasting));
    EXPECT_FALSE(is_new_again(camera_));
    EXPECT_EQ(FirstFrameOf(remote_, {})["connection"]["localUid"], 0);
    FirstFrameOf(KeyOf(kRemote, 9, "d"), forgets_all ? std::nullopt : std::optional(joined_other));

    // Forgets "d" where this row's leave kept it. It also makes `lasting` new, so the next line
    // uses up that first frame; else the next row's refused leave would seem to have reset it.
    Call("RtcEngine_leaveChannel");
    is_new_again(lasting);
  }
}

TEST_F(FirstFrameTest, LocalStreamsCountFromTheirJoinOrElseTheLatestPreview) {
  constexpr char kScreen[] = R"({"sourceType":2})";
  const Key screen = KeyOf(VideoSourceType{2});
  CallAt("RtcEngine_startPreview");
  const Moment restarted = CallAt("RtcEngine_startPreview");
  const Moment screen_started = CallAt("RtcEngine_startPreview_4fd718e", kScreen);
  CallAt("RtcEngine_startPreview_4fd718e", R"({"sourceType":9})");
  const Moment joined = CallAt(kJoin, kChannel);
  // From here starts and stops are refused, so the next two calls must neither move nor drop the
  // camera's record.
  Script("engine.startPreview", -1);
  Script("engine.stopPreview", -1);
  CallAt("RtcEngine_startPreview");
  CallAt("RtcEngine_stopPreview");
  FirstFrameOf(camera_, restarted);
  // This camera key names the joined channel, so it counts from the join and not from the preview.
  FirstFrameOf(KeyOf(kCamera, 0, "c"), joined);
  FirstFrameOf(KeyOf(kRemote, 9, "unjoined"), {});

  // Ends the scripted refusals, so this stop drops the camera's start, while the screen keeps its
  // own until it is stopped by its source type.
  standin::Reset();
  CallAt("RtcEngine_stopPreview");
  FirstFrameOf(camera_, {});
  FirstFrameOf(screen, screen_started);
  CallAt("RtcEngine_stopPreview_4fd718e", kScreen);
  FirstFrameOf(screen, {});
}

TEST_F(FirstFrameTest, EnginesShareTheRecordsUntilOneOfThemGoes) {
  const KaloEngineHandle other = CreateKaloApiEngine(nullptr);
  FirstFrameOf(remote_, When([&] { CallEngine(other, kJoin, kChannel); }));
  CallAt("RtcEngine_startPreview");
  // Must drop the records of both engines, even that of the preview started by the engine that
  // stays.
  DestroyKaloApiEngine(other);
  FirstFrameOf(remote_, {});
  FirstFrameOf(camera_, {});
}

TEST_F(FirstFrameTest, DestructionWaitsForAHandlerThatStillUsesTheRendering) {
  std::promise<void> entered;
  const std::future<void> has_entered = entered.get_future();
  // Spins until Destroy has released the SDK's objects and only then uses the rendering, which
  // must therefore still exist. If Destroy waited for the handler before that release, neither
  // would finish.
  listener_.OnEvent([&](EventRecord&) {
    entered.set_value();
    while (standin::LiveObjects() > 0) std::this_thread::yield();
    rendering_->RemoveVideoFrameCacheKey(camera_);
  });
  rendering_->AddVideoFrameObserverDelegate(camera_, &delegate_);
  Deliver(camera_, picture_.frame);
  // Without this wait Destroy could run before the handler has begun.
  has_entered.wait();
  Destroy();
  listener_.TakeOne();
}

// As the README promises of the stand-in: in a channel with video, the camera and user 42 show.
TEST_F(FirstFrameTest, ALivelySdkShowsTheCameraAndItsRemoteUserInAChannelWithVideo) {
  standin::SetLively(true);
  // One delegate for each stream, since each stream has a thread of its own.
  Delegate remote_delegate;
  rendering_->AddVideoFrameObserverDelegate(camera_, &delegate_);
  rendering_->AddVideoFrameObserverDelegate(KeyOf(kRemote, 42, "lobby"), &remote_delegate);
  Call("MediaEngine_registerVideoFrameObserver_2cc0ef1", "", {listener_.handle()});
  Call(kJoin, R"({"channelId":"lobby","uid":7})");
  listener_.WaitFor("onUserJoined");
  Call("RtcEngine_enableVideo");
  EXPECT_EQ(listener_.WaitFor("onFirstLocalVideoFrame").json()["width"], 320);
  const Json remote = listener_.WaitFor("onFirstRemoteVideoFrame").json();
  EXPECT_EQ(remote["remoteUid"], 42);
  EXPECT_EQ(remote["connection"]["channelId"], "lobby");
  EXPECT_EQ(remote["height"], 180);
  EXPECT_EQ(listener_.WaitFor("onCaptureVideoFrame").json()["sourceType"], 0);
  const Json rendered = listener_.WaitFor("onRenderVideoFrame").json();
  EXPECT_EQ(rendered["channelId"], "lobby");
  EXPECT_EQ(rendered["remoteUid"], 42);
  Call("RtcEngine_leaveChannel");
  listener_.WaitFor("onLeaveChannel");
}

TEST_F(FirstFrameTest, AnEngineCanGoWhileItsPreviewRuns) {
  standin::SetLively(true);
  rendering_->AddVideoFrameObserverDelegate(camera_, &delegate_);
  Call("RtcEngine_startPreview");
  EXPECT_EQ(listener_.WaitFor("onFirstLocalVideoFrame").json()["width"], 320);
  // No stopPreview comes first, so the engine has to go while its preview is still running.
  Destroy();
}

}  // namespace
}  // namespace tavin::test
