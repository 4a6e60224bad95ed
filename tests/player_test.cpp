// The "MediaPlayer" and "MediaPlayerCacheManager" modules.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "host.h"
#include "tavin/media_player.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using SourceObserver = rtc::IMediaPlayerSourceObserver;
using PcmSink = media::IAudioPcmFrameSink;
using VideoObserver = media::base::IVideoFrameObserver;
using testing::ContainsRegex;
using SpectrumObserver = media::IAudioSpectrumObserver;
using Provider = media::base::IMediaPlayerCustomDataProvider;

// Calls the API by name and JSON, as a host would, on top of a scripted SDK that records the calls
// it receives. A test creates players, attaches the fixture's listener, fires the observers that
// the SDK side holds, then compares outcomes, SDK calls, events and log. Reading the recorded
// calls, events or log also empties them, so a test drains them before the step it wants to check.
// A scripted answer stays in force until it is scripted anew or reset.
constexpr char kCreate[] = "RtcEngine_createMediaPlayer";
constexpr char kDestroy[] = "RtcEngine_destroyMediaPlayer_328a49b";
constexpr char kCreateMusic[] = "MusicContentCenter_createMusicPlayer";
constexpr char kDestroyMusic[] = "MusicContentCenter_destroyMusicPlayer_876d086";
constexpr char kObserveSource[] = "MediaPlayer_registerPlayerSourceObserver_15621d7";
constexpr char kObservePcm[] = "MediaPlayer_registerAudioFrameObserver_89ab9b5";
constexpr char kObservePcmWithMode[] = "MediaPlayer_registerAudioFrameObserver_a5b510b";
constexpr char kObserveVideo[] = "MediaPlayer_registerVideoFrameObserver_833bd8d";
constexpr char kObserveSpectrum[] = "MediaPlayer_registerMediaPlayerAudioSpectrumObserver_226bb48";
constexpr char kOpenCustom[] = "MediaPlayer_openWithCustomSource_5131151";
constexpr char kOpenMedia[] = "MediaPlayer_openWithMediaSource_3c11499";
// 2^33, or 8589934592, has 32 zero low bits, so a value cut to 32 bits on its way shows up as 0.
constexpr std::int64_t kWide = std::int64_t{1} << 33;

// Calls each observer and provider that the player holds, and gives their number.
int FireAll(std::string_view label) {
  using standin::FireHere;
  const auto pcm = std::make_unique<PcmFrameData>();
  const RawVideoFrame picture;
  // A player with everything attached gives 5. The sum counts the objects called, not the events
  // delivered, so it can stay 5 when the listener hears nothing.
  return FireHere<SourceObserver>(label, [](auto& observer) { observer.onCompleted(); }) +
         FireHere<PcmSink>(label, [&](auto& sink) { sink.onFrame(pcm.get()); }) +
         FireHere<VideoObserver>(label, [&](auto& observer) { observer.onFrame(&picture); }) +
         FireHere<SpectrumObserver>(label,
                                    [](auto& observer) { observer.onLocalAudioSpectrum({}); }) +
         FireHere<Provider>(label, [](auto& provider) { provider.onSeek(0, 0); });
}

class PlayerTest : public HostTest {
 protected:
  int Create(const char* name = kCreate) {
    const int id = Call(name).json()["result"];
    // Drops the SDK calls made by the creation, so that the test sees only those it causes
    // afterwards.
    SdkCalls();
    return id;
  }

  Outcome On(int id, const char* name, const char* params = "{}", Listener* listener = nullptr) {
    Json json = Json::parse(params);
    // The id is written into the parsed parameters, so these must be a JSON object, and a playerId
    // already in them is overwritten.
    json["playerId"] = id;
    return listener ? Call(name, json, {listener->handle()}) : Call(name, json);
  }

  // Registers listener_ for all four observers, and as the source of `open`.
  void ObserveAll(int id, const char* open = kOpenCustom) {
    // One set of parameters serves all five calls. A failed ASSERT_EQ leaves only this helper, and
    // the calling test runs on.
    for (const char* name : {kObserveSource, kObservePcm, kObserveVideo, kObserveSpectrum, open}) {
      ASSERT_EQ(On(id, name, R"({"intervalInMS":1,"startPos":0,"source":{}})", &listener_),
                Result(0));
    }
    SdkCalls();
  }
};

TEST_F(PlayerTest, TwoPlayersKeepTheirCallsAndEventsApart) {
  // Plain and music players draw their ids from one sequence, so the second player gets 2 although
  // it is the first of its kind.
  ASSERT_EQ(Create(), 1);
  ASSERT_EQ(Create(kCreateMusic), 2);
  EXPECT_EQ(On(2, "MediaPlayer_play"), Result(0));
  EXPECT_EQ(On(1, "MediaPlayer_pause"), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("player2.play()", "player1.pause()"));

  ObserveAll(1);
  ObserveAll(2, kOpenMedia);
  for (const int id : {1, 2}) {
    FireAll("player" + std::to_string(id));
    const std::vector<Event> events = listener_.Take();
    // One event from each of the four observers and one from the provider. Checking the id in each
    // shows that no observer is shared between the players.
    EXPECT_EQ(events.size(), 5u);
    for (const Event& event : events) EXPECT_EQ(event.json()["playerId"], id) << event.name;
  }

  EXPECT_EQ(On(1, kDestroy), Result(0));
  // The id of a destroyed player is unknown at once, while its neighbour goes on working.
  EXPECT_EQ(On(1, "MediaPlayer_play"), Result(-2));
  EXPECT_EQ(On(2, "MediaPlayer_play"), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre(R"(engine.destroyMediaPlayer("player1"))", "player2.play()"));
}

TEST_F(PlayerTest, ACallThatNamesNoPlayerReachesNothing) {
  Create();
  // An id that is absent or not a number is a Failure, but a proper id that no player has is a
  // Result of -2. The same empty parameters log an exception for the destroy call and none for
  // play.
  const struct {
    const char* name;
    const char* params;
    Outcome outcome;
    bool logs_exception;
  } cases[] = {
      {"MediaPlayer_play", "{}", Failure(-2), false},
      {"MediaPlayer_play", "[1]", Failure(-2), false},
      {"MediaPlayer_play", R"({"playerId":"1"})", Failure(-2), true},
      {"MediaPlayer_play", R"({"playerId":2})", Result(-2), false},
      {"MediaPlayer_fly", R"({"playerId":1})", Failure(-1009), false},
      {"MediaPlayer_initialize_1972bc2", R"({"playerId":1})", Failure(-4), false},
      {kDestroy, "{}", Failure(-2), true},
      {kDestroy, R"({"playerId":2})", Result(-2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.params);
    EXPECT_EQ(Call(c.name, c.params), c.outcome);
    // Taking the log in each round keeps one case's exception from counting for the next.
    EXPECT_EQ(TakeLog().find("exception: ") != std::string::npos, c.logs_exception);
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(PlayerTest, CreationCanFail) {
  Script("engine.createMediaPlayer", nullptr);
  Script("center.createMusicPlayer", nullptr);
  for (const char* name : {kCreate, kCreateMusic}) EXPECT_EQ(Call(name), Result(-1));
  // The -1 that a failed creation reports must not work as a player id afterwards.
  EXPECT_EQ(On(-1, "MediaPlayer_play"), Result(-2));

  RecreateWithoutSdkEngine();
  // Without an SDK engine the call itself fails with -7, unlike a factory that returned null,
  // which gives a Result of -1.
  for (const char* name : {kCreate, kCreateMusic}) EXPECT_EQ(Call(name), Failure(-7));
}

TEST_F(PlayerTest, ArgumentsAndOutputsCrossWhole) {
  Create(kCreateMusic);
  // The view 4026531840 lies above the largest signed 32-bit number, 2147483647, so it would turn
  // negative if it passed through an int. The switchSrc case leaves out the second argument, which
  // then reaches the SDK as false.
  const struct {
    const char* name;
    const char* params;
    const char* call;
  } cases[] = {
      {"MediaPlayer_seek_f631116", R"({"newPos":8589934592})", "player1.seek(8589934592)"},
      {"MediaPlayer_setPlayerOption_4d05d29", R"({"key":"k","value":3})",
       R"(player1.setPlayerOption("k",3))"},
      {"MediaPlayer_setPlayerOption_ccad422", R"({"key":"k","value":"v"})",
       R"(player1.setPlayerOption("k","v"))"},
      {"MediaPlayer_switchSrc_7a174df", R"({"src":"s"})", R"(player1.switchSrc("s",false))"},
      {"MediaPlayer_setView_cb1a81f", R"({"view":4026531840})", "player1.setView(4026531840)"},
      {"MusicPlayer_open_303b92e", R"({"songCode":8589934592,"startPos":5})",
       "player1.open(8589934592,5)"},
      {"MusicPlayer_setPlayMode_748bee0", R"({"mode":2})", "player1.setPlayMode(2)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(On(1, c.name, c.params), Result(0)) << c.name;
    EXPECT_THAT(SdkCalls(), ElementsAre(c.call));
  }

  Script("player1.getDuration", 0, {kWide});
  EXPECT_EQ(On(1, "MediaPlayer_getDuration_b12f121").text, R"({"duration":8589934592,"result":0})");
  Script("player1.getMute", -3);
  // A failing getter still reports its output field, here the untouched false, beside the SDK's
  // error code.
  EXPECT_EQ(On(1, "MediaPlayer_getMute_c93e9d4").text, R"({"muted":false,"result":-3})");
  EXPECT_EQ(On(1, "MediaPlayer_getPlaySrc"), Result(""));
}

TEST_F(PlayerTest, APlainPlayerIsNeverTreatedAsAMusicPlayer) {
  Create();
  for (const char* name :
       {"MusicPlayer_open_303b92e", "MusicPlayer_setPlayMode_748bee0", kDestroyMusic}) {
    // Music calls on a plain player are answered as if the id were unknown. This includes the
    // music destroy call, which must leave the player usable, as the play call below shows.
    EXPECT_EQ(On(1, name, R"({"songCode":1,"startPos":0,"mode":1})"), Result(-2)) << name;
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
  EXPECT_EQ(On(1, "MediaPlayer_play"), Result(0));
}

TEST_F(PlayerTest, TheCenterIsHeldFromTheFirstMusicPlayerUntilTheLastHasGone) {
  Create(kCreateMusic);
  EXPECT_EQ(Call(kCreateMusic), Result(2));
  // There is no queryInterface here: the second music player uses the center obtained for the
  // first.
  EXPECT_THAT(SdkCalls(), ElementsAre("center.createMusicPlayer()", "player2.getMediaPlayerId()",
                                      "player2.getMediaPlayerId()"));

  EXPECT_EQ(On(1, kDestroyMusic), Result(0));
  // The destruction queries the center for itself and releases that reference afterwards. The
  // reference held for player 2 is not given up yet.
  EXPECT_THAT(SdkCalls(),
              ElementsAre("engine.queryInterface(15)", R"(center.destroyMusicPlayer("player1"))",
                          "center.release()"));
  Destroy();
  // The remaining music player goes through the engine's destroy call, not the center's. The
  // center is released after it and before the SDK, since it came from that engine.
  EXPECT_THAT(SdkCalls(), ElementsAre(R"(engine.destroyMediaPlayer("player2"))", "center.release()",
                                      "sdk.release(true)"));
}

TEST_F(PlayerTest, AQueryThatGivesNoCenterIsReportedAndTriedAgain) {
  // With -5 the query fails and its code is passed on. With 0 it claims success but yields no
  // center, which is reported as -1.
  for (const auto& [answer, result] : {std::pair{-5, -5}, {0, -1}}) {
    Recreate();
    Script("engine.queryInterface", answer);
    EXPECT_EQ(Call(kCreateMusic), Result(result));
    // Once the query works again, creation must succeed: the earlier failure is not remembered.
    standin::Reset();
    ASSERT_EQ(Create(kCreateMusic), 1);

    Script("engine.queryInterface", answer);
    EXPECT_EQ(On(1, kDestroyMusic), Result(result));
    // When no center can be had, the player is destroyed through the engine instead, so it does
    // not leak. The caller still gets the query's error, and the id is gone.
    EXPECT_THAT(SdkCalls(), ElementsAre("engine.queryInterface(15)",
                                        R"(engine.destroyMediaPlayer("player1"))"));
    EXPECT_EQ(On(1, "MediaPlayer_play"), Result(-2));
  }
  EXPECT_THAT(TakeLog(), Not(HasSubstr("queryInterface")));
}

TEST_F(PlayerTest, ARefusedDestructionIsReportedAndLateCallbacksReachNoOne) {
  Script("engine.destroyMediaPlayer", -5);
  Script("center.destroyMusicPlayer", -6);
  ObserveAll(Create(), kOpenCustom);
  ObserveAll(Create(kCreateMusic), kOpenMedia);

  // The refusal reaches the caller, yet the wrapper is dropped all the same, so the id answers -2
  // below.
  EXPECT_EQ(On(1, kDestroy), Result(-5));
  EXPECT_EQ(SdkCalls().size(), 2u) << "the engine is asked once more";
  EXPECT_EQ(On(2, kDestroyMusic), Result(-6));
  for (const int id : {1, 2}) {
    EXPECT_EQ(On(id, "MediaPlayer_play"), Result(-2));
    // The SDK kept both players, so it still holds and calls their five objects each. These must
    // remain valid to call, but must no longer pass anything to the listener.
    EXPECT_EQ(FireAll("player" + std::to_string(id)), 5);
  }
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

TEST_F(PlayerTest, APlayerThatOutlivesTheApiEngineReachesNoOne) {
  // The SDK engine is made here and handed in, so destroying the api engine does not release it.
  // The test does that itself at the end.
  Recreate(rtc::createTavinRtcEngine());
  ObserveAll(Create());
  Script("engine.destroyMediaPlayer", -5);
  Destroy();
  // The refused destruction leaves player1 alive with its observers after the api engine is gone,
  // so the callbacks must not depend on that engine.
  EXPECT_EQ(FireAll("player1"), 5);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  rtc::IRtcEngine::release(true);
}

#ifndef _WIN32  // There an exception cannot leave the stand-in's DLL.
// The wrapper goes when another player takes its id, or with the api engine.
TEST_F(PlayerTest, ADestructionThatThrowsIsARefusalWhenTheWrapperGoes) {
  Recreate(rtc::createTavinRtcEngine());
  Script("engine.destroyMediaPlayer", "thrown");
  ObserveAll(Create());
  EXPECT_EQ(On(1, kDestroy), Failure(-2));
  // The next player claims id 1, which pushes out the wrapper whose destruction threw. The
  // exception must not spoil this creation, which still returns 1.
  Script("player2.getMediaPlayerId", 1);
  EXPECT_EQ(Call(kCreate), Result(1));
  ObserveAll(1);
  // The second wrapper goes here and meets the same exception. It has to be caught and logged, or
  // it would escape while the api engine is torn down.
  Destroy();
  EXPECT_THAT(TakeLog(), ContainsRegex(R"(\[E\]\[IMediaPlayer_Wrapper.cpp:\w+\] exception: )"));
  for (const char* player : {"player1", "player2"}) EXPECT_EQ(FireAll(player), 5) << player;
  EXPECT_THAT(listener_.Take(), IsEmpty());
  rtc::IRtcEngine::release(true);
}
#endif

TEST_F(PlayerTest, TheSamePlayerKeepsItsWrapperButAnotherWithItsIdReplacesIt) {
  ObserveAll(Create());
  // The SDK hands out player1 a second time. The wrapper is kept with its observers, so all five
  // events still arrive without registering again.
  Script("engine.createMediaPlayer", nullptr, {"player1"});
  EXPECT_EQ(Create(), 1);
  FireAll("player1");
  EXPECT_EQ(listener_.Take().size(), 5u);

  standin::Reset();
  Script("player2.getMediaPlayerId", 1);
  EXPECT_EQ(Call(kCreate), Result(1));
  On(1, "MediaPlayer_play");
  // The old player is destroyed only after the new one's id has been read and found to be taken.
  // From then on id 1 leads to player2.
  EXPECT_THAT(SdkCalls(), ElementsAre("engine.createMediaPlayer()", "player2.getMediaPlayerId()",
                                      "player2.getMediaPlayerId()",
                                      R"(engine.destroyMediaPlayer("player1"))", "player2.play()"));
}

TEST_F(PlayerTest, AThousandRoundsLeaveNothingBehind) {
  SetLogLevel(KALO_LOG_LEVEL_ERROR);
  Create(kCreateMusic);
  // Counted while one music player exists, so whatever that player keeps alive is in both counts.
  // Even rounds use plain players and odd rounds music players.
  const int before = standin::LiveObjects();
  for (int round = 0; round < 1000; ++round) {
    const bool music = round % 2;
    const int id = Create(music ? kCreateMusic : kCreate);
    ASSERT_EQ(On(id, music ? kDestroyMusic : kDestroy), Result(0));
  }
  EXPECT_EQ(standin::LiveObjects(), before);
}

TEST_F(PlayerTest, EachObserverIsRegisteredOnceAndSurvivesRefusals) {
  const struct {
    const char* observe;
    const char* ignore;
    std::string attach;
    const char* arguments;
    std::string detach;
  } cases[] = {
      {kObserveSource, "MediaPlayer_unregisterPlayerSourceObserver_15621d7",
       "player1.registerPlayerSourceObserver", "()", "player1.unregisterPlayerSourceObserver"},
      {kObservePcm, "MediaPlayer_unregisterAudioFrameObserver_89ab9b5",
       "player1.registerAudioFrameObserver", "()", "player1.unregisterAudioFrameObserver"},
      {kObservePcmWithMode, "MediaPlayer_unregisterAudioFrameObserver_89ab9b5",
       "player1.registerAudioFrameObserver", "(2)", "player1.unregisterAudioFrameObserver"},
      {kObserveVideo, "MediaPlayer_unregisterVideoFrameObserver_5165d4c",
       "player1.registerVideoFrameObserver", "()", "player1.unregisterVideoFrameObserver"},
      {kObserveSpectrum, "MediaPlayer_unregisterMediaPlayerAudioSpectrumObserver_09064ce",
       "player1.registerMediaPlayerAudioSpectrumObserver", "(50)",
       "player1.unregisterMediaPlayerAudioSpectrumObserver"},
  };
  Create();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.observe);
    const auto call = [&](const char* name) {
      return On(1, name, R"({"mode":2,"intervalInMS":50})", &listener_);
    };
    // A refused registration must not be remembered as done, or the next attempt would skip the
    // SDK and the observer would never be attached.
    Script(c.attach, -4);
    EXPECT_EQ(call(c.observe), Result(-4));
    standin::Reset();
    EXPECT_EQ(call(c.observe), Result(0));
    EXPECT_EQ(call(c.observe), Result(0));
    // Two successful registrations of the same handler make one SDK call.
    EXPECT_THAT(SdkCalls(), ElementsAre(c.attach + c.arguments));

    Script(c.detach, -3);
    EXPECT_EQ(call(c.ignore), Result(-3));
    // After a refused unregister the SDK still holds the observer, so its events must go on
    // reaching the listener.
    FireAll("player1");
    listener_.TakeOne();
    standin::Reset();
    EXPECT_EQ(call(c.ignore), Result(0));
    EXPECT_EQ(call(c.ignore), Result(0));
    // The first unregister detaches, and the second finds nothing to detach and still gives 0.
    // Each case thus ends with no observer attached, which the next case needs, as it expects
    // exactly one event from FireAll.
    EXPECT_THAT(SdkCalls(), ElementsAre(c.detach + "()"));
  }
}

TEST_F(PlayerTest, AHandlerStaysListedWhenTheModeIsMissing) {
  Create();
  // The listener is added before the missing mode is noticed, so the call fails but the listener
  // stays in the list.
  EXPECT_EQ(On(1, kObservePcmWithMode, "{}", &listener_), Failure(-2));
  // This registration brings no handler of its own. The single event that follows therefore goes
  // to the listener from the failed call.
  EXPECT_EQ(On(1, kObservePcm, R"({"event":0})"), Result(0));
  FireAll("player1");
  listener_.TakeOne();
}

TEST_F(PlayerTest, AnUnregisterWithoutAHandlerNeverReachesTheSdk) {
  Create();
  On(1, kObservePcm, "{}", &listener_);
  SdkCalls();
  EXPECT_EQ(On(1, "MediaPlayer_unregisterAudioFrameObserver_89ab9b5"), Failure(-2));
  EXPECT_THAT(SdkCalls(), IsEmpty());
  // The refused unregister removed nothing, so the listener still gets its event.
  FireAll("player1");
  listener_.TakeOne();
}

TEST_F(PlayerTest, SourceEventsCarryTheirArguments) {
  ObserveAll(Create());
  Fire<SourceObserver>("player1", [](SourceObserver& observer) {
    observer.onPositionChanged(kWide, 7);
    observer.onPlayerEvent(3, 4, nullptr);
    observer.onPlayerSrcInfoChanged({1, "a"}, {2, nullptr});
    observer.onPlayerCacheStats({1, 2, 3});
  });
  std::vector<std::string> texts;
  for (const Event& event : listener_.Take()) texts.push_back(event.text);
  // Null strings become empty ones. Keys come out in alphabetical order, which is why playerId
  // changes its place from one event to the next.
  EXPECT_THAT(
      texts,
      ElementsAre(
          R"({"playerId":1,"positionMs":8589934592,"timestampMs":7})",
          R"({"elapsedTime":4,"eventCode":3,"message":"","playerId":1})",
          R"({"from":{"bitrateInKbps":1,"name":"a"},"playerId":1,"to":{"bitrateInKbps":2,"name":""}})",
          R"({"playerId":1,"stats":{"cacheSize":2,"downloadSize":3,"fileSize":1}})"));
}

TEST_F(PlayerTest, MediaReachesTheHostUncopied) {
  ObserveAll(Create());
  std::uint8_t bytes[18] = {};

  Fire<SourceObserver>("player1", [&](auto& observer) { observer.onMetaData(bytes, 5); });
  Event event = listener_.TakeOne();
  EXPECT_EQ(event.json(), (Json{{"data", AddressOf(bytes)}, {"length", 5}, {"playerId", 1}}));
  // Comparing addresses, not contents, proves that the host receives the SDK's own memory.
  EXPECT_THAT(event.buffers, ElementsAre(bytes));
  EXPECT_THAT(event.lengths, ElementsAre(5));

  PcmFrameData pcm{
      .samples_per_channel_ = 160, .num_channels_ = 2, .bytes_per_sample = BytesPerSample{4}};
  Fire<PcmSink>("player1", [&](auto& sink) { sink.onFrame(&pcm); });
  event = listener_.TakeOne();
  EXPECT_EQ(event.json()["frame"]["samples_per_channel_"], 160);
  EXPECT_THAT(event.buffers, ElementsAre(pcm.samples));
  EXPECT_THAT(event.lengths, ElementsAre(640));

  const RawVideoFrame picture{.height = 3,
                              .yStride = 4,
                              .uStride = 2,
                              .vStride = 2,
                              .yBuffer = bytes,
                              .uBuffer = bytes + 12,
                              .vBuffer = bytes + 15};
  Fire<VideoObserver>("player1", [&](auto& observer) { observer.onFrame(&picture); });
  event = listener_.TakeOne();
  EXPECT_EQ(event.json()["frame"]["height"], 3);
  EXPECT_THAT(event.buffers, ElementsAre(bytes, bytes + 12, bytes + 15));
  // The first plane has 4 * 3 = 12 bytes. The others have 2 * 3 / 2 = 3 each, multiplied before
  // halving, as halving the height first would give 2. Together they fill the 18 bytes exactly.
  EXPECT_THAT(event.lengths, ElementsAre(12, 3, 3));

  Fire<VideoObserver>("player1", [](auto& observer) { EXPECT_TRUE(observer.isExternal()); });
  // Unlike the frame event, this one carries no playerId.
  EXPECT_EQ(listener_.TakeOne().text, "{}");
}

TEST_F(PlayerTest, ReadsAndSeeksAreAnsweredFromTheReply) {
  ObserveAll(Create());
  // Both callbacks take their answer from the same reply but differ in width: 8589934592 is cut to
  // 0 for the int read and kept whole for the seek. They also differ on true, which reads as 1 but
  // makes the seek fail with -2. Fractions are cut, so 7.9 gives 7, and a reply of another shape,
  // such as an array, gives 0.
  const struct {
    const char* reply;
    int read;
    std::int64_t seek;
  } cases[] = {
      {R"({"result":512})", 512, 512},
      {R"({"result":-1})", -1, -1},
      {R"({"result":7.9})", 7, 7},
      {R"({"result":8589934592})", 0, kWide},
      {R"({"result":true})", 1, -2},
      {R"({"result":"1"})", -2, -2},
      {R"({"result":1}x)", -2, -2},
      {"[1,2]", 0, 0},
      {"", 0, 0},
  };
  std::uint8_t buffer[16];
  for (const auto& c : cases) {
    listener_.ReplyWith(c.reply);
    Fire<Provider>("player1", [&](Provider& provider) {
      EXPECT_EQ(provider.onReadData(buffer, sizeof buffer), c.read) << c.reply;
      EXPECT_EQ(provider.onSeek(kWide, 1), c.seek) << c.reply;
    });
  }
  const Event read = listener_.WaitFor("onReadData");
  EXPECT_EQ(read.json(),
            (Json{{"buffer", AddressOf(buffer)}, {"bufferSize", 16}, {"playerId", 1}}));
  EXPECT_THAT(read.buffers, ElementsAre(buffer));
  EXPECT_THAT(read.lengths, ElementsAre(16));
  EXPECT_EQ(listener_.WaitFor("onSeek").text, R"({"offset":8589934592,"playerId":1,"whence":1})");
}

TEST_F(PlayerTest, AMediaSourceGetsAProviderOfItsOwnOnlyWithAnEvent) {
  Create();
  On(1, kOpenMedia, R"({"source":{"url":"u"}})");
  // Without a listener the provider field crosses as the host gave it: 0 when absent, 64 when set.
  EXPECT_EQ(SdkArguments()[0]["provider"], 0);
  On(1, kOpenMedia, R"({"source":{"provider":64}})");
  EXPECT_EQ(SdkArguments()[0]["provider"], 64);

  // With a listener, a provider of the wrapper's own replaces the 64, which is no real object and
  // could not be called by FireAll.
  On(1, kOpenMedia, R"({"source":{"provider":64}})", &listener_);
  // Closing a custom source leaves the provider of a media source alone, so one event still
  // arrives.
  EXPECT_EQ(On(1, "MediaPlayer_unOpenWithCustomSource", "{}", &listener_), Result(0));
  FireAll("player1");
  listener_.TakeOne();
  EXPECT_EQ(On(1, "MediaPlayer_unOpenWithMediaSource", "{}", &listener_), Result(0));
  // The player still holds the provider and calls it, but with its listener removed it reports
  // nothing.
  EXPECT_EQ(FireAll("player1"), 1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

TEST_F(PlayerTest, PlayersAreDestroyedWhileTheyCallBack) {
  standin::SetLively(true);
  listener_.ReplyWith(R"({"result":1})");
  for (const int id : {Create(), Create(kCreateMusic)}) {
    ObserveAll(id);
    On(id, "MediaPlayer_play");
  }
  // Fires callbacks on a second thread until the test ends, when the jthread's destructor requests
  // the stop and joins. The listener belongs to the fixture and so outlives the thread.
  std::jthread sdk([](std::stop_token stop) {
    while (!stop.stop_requested()) {
      FireAll("player1");
      FireAll("player2");
    }
  });
  // Waiting for both events makes sure that callbacks are really running before the first player
  // is destroyed.
  listener_.WaitFor("onReadData");
  listener_.WaitFor("onFrame");

  // The refusal keeps player1 in the SDK, so the thread goes on calling its observers after the
  // wrapper has gone.
  Script("engine.destroyMediaPlayer", -5);
  EXPECT_EQ(On(1, kDestroy), Result(-5));
  Script("engine.destroyMediaPlayer", 0);
  Destroy();
}

using CacheManagerTest = HostTest;

TEST_F(CacheManagerTest, IsFetchedUntilThereIsOneAndNeedsNoEngine) {
  RecreateWithoutSdkEngine();
  Script("sdk.getMediaPlayerCacheManager", nullptr);
  // A null manager gives -1 and is not kept, so a later call asks the SDK again.
  EXPECT_EQ(Call("MediaPlayerCacheManager_removeAllCaches"), Result(-1));
  EXPECT_THAT(TakeLog(), HasSubstr("getMediaPlayerCacheManager failed"));

  standin::Reset();
  Script("cache.getMaxCacheFileSize", kWide);
  EXPECT_EQ(Call("MediaPlayerCacheManager_setMaxCacheFileSize_f631116", {{"cacheSize", kWide}}),
            Result(0));
  EXPECT_EQ(Call("MediaPlayerCacheManager_getMaxCacheFileSize"), Result(kWide));
  // Once obtained, the manager is reused: two calls need one fetch.
  EXPECT_THAT(SdkCalls(),
              ElementsAre("sdk.getMediaPlayerCacheManager()",
                          "cache.setMaxCacheFileSize(8589934592)", "cache.getMaxCacheFileSize()"));
}

TEST_F(CacheManagerTest, TheFolderIsCutToTheLengthAndABadLengthIsRefused) {
  constexpr char kName[] = "MediaPlayerCacheManager_getCacheDir_c9551e8";
  Script("cache.getCacheDir", 0, {"cache"});
  // 256 leaves the five letters whole, 3 cuts them to "cac", and 0 is accepted and gives an empty
  // path.
  for (const auto& [length, path] : {std::pair{256, "cache"}, {3, "cac"}, {0, ""}}) {
    EXPECT_EQ(Call(kName, {{"length", length}}).json(), (Json{{"path", path}, {"result", 0}}));
  }
  // Drops the calls made for the good lengths, so the check at the end covers the refused ones
  // alone.
  SdkCalls();
  for (const int length : {-1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(Call(kName, {{"length", length}}), Failure(-2)) << length;
    // The line's closing return character pins the end of the number, so a longer number with the
    // same first digits would not match.
    EXPECT_THAT(TakeLog(), HasSubstr("exception: key length: wanted a count from 0 to 65536, "
                                     "found " +
                                     std::to_string(length) + '\r'));
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

}  // namespace
}  // namespace tavin::test
