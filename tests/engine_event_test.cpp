// The way from the SDK engine's callbacks to the host's handlers.
#include <stdexcept>

#include "host.h"
#include "kalo/kalo_handles.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using rtc::IRtcEngineEventHandler;
using rtc::IRtcEngineEventHandlerEx;
using testing::AllOf;
using testing::ContainsRegex;

constexpr char kRegister[] = "RtcEngine_registerEventHandler_5fc0465";
constexpr char kUnregister[] = "RtcEngine_unregisterEventHandler_5fc0465";
constexpr char kStartCdn[] = "RtcEngine_startDirectCdnStreaming_ed8d77b";
constexpr ChannelConnection kConnection{"c", 9};

// The callbacks without a connection are hidden in the extended interface by their namesakes.
using Plain = IRtcEngineEventHandler&;
using Extended = IRtcEngineEventHandlerEx&;

void FireEngine(const std::function<void(Extended)>& callback) {
  EXPECT_EQ(Fire<IRtcEngineEventHandlerEx>("engine", callback), 1);
}

void FireAnyEvent() {
  FireEngine([](Plain handler) { handler.onCameraReady(); });
}

class EngineEventTest : public HostTest {
 protected:
  void SetUp() override { Initialize(); }
};

TEST_F(EngineEventTest, EachKindOfArgumentHasItsExactText) {
  static constexpr SpeakerVolumeEntry kSpeakers[] = {{1, 2, 1, 0.5}, {3, 4, 0, 0}, {}};
  static constexpr UserVideoRegion kRegion{nullptr, 1, "s", 2, 3, 4, 5, 6};
  const std::string connection = R"({"connection":{"channelId":"c","localUid":9},)";
  const std::string speaker = R"({"uid":1,"vad":1,"voicePitch":0.5,"volume":2})";
  const std::string region =
      R"({"channelId":"","height":5,"strUid":"s","uid":1,"videoState":6,"width":4,"x":2,"y":3})";
  const struct {
    std::function<void(Extended)> callback;
    std::string name;
    std::string text;
  } cases[] = {
      {[](Plain h) { h.onCameraReady(); }, "onCameraReady", "{}"},
      {[](Plain h) { h.onError(-5, nullptr); }, "onError_d26c0fd", R"({"err":-5,"msg":""})"},
      {[](Plain h) { h.onError(5, "\"ü\""); }, "onError_d26c0fd", R"({"err":5,"msg":"\"ü\""})"},
      {[](Plain h) { h.onUserMuteAudio(UINT32_MAX, true); }, "onUserMuteAudio_dbdc15a",
       R"({"muted":true,"uid":4294967295})"},
      {[](Plain h) { h.onAudioMixingPositionChanged(-(1ll << 40)); },
       "onAudioMixingPositionChanged_f631116", R"({"position":-1099511627776})"},
      {[](Extended h) { h.onAudioQuality(kConnection, 7, 1, 65535, 2); }, "onAudioQuality_5c7294b",
       connection + R"("delay":65535,"lost":2,"quality":1,"remoteUid":7})"},
      {[](Extended h) { h.onRequestToken({}); }, "onRequestToken_c81e1a4",
       R"({"connection":{"channelId":"","localUid":0}})"},
      {[](Plain h) {
         h.onUserInfoUpdated(7, {8, "ann"});
       },
       "onUserInfoUpdated_2120245", R"({"info":{"uid":8,"userAccount":"ann"},"uid":7})"},

      {[](Plain h) { h.onAudioVolumeIndication(kSpeakers, 2, 6); },
       "onAudioVolumeIndication_e9637c8",
       R"({"speakerNumber":2,"speakers":[)" + speaker +
           R"(,{"uid":3,"vad":0,"voicePitch":0.0,"volume":4}],"totalVolume":6})"},
      {[](Extended h) { h.onAudioVolumeIndication(kConnection, nullptr, 2, 6); },
       "onAudioVolumeIndication_781482a",
       connection + R"("speakerNumber":2,"speakers":[],"totalVolume":6})"},
      {[](Extended h) { h.onTranscodedStreamLayoutInfo(kConnection, 7, 8, 9, 1, &kRegion); },
       "onTranscodedStreamLayoutInfo_48f6419",
       connection + R"("height":9,"layoutCount":1,"layoutlist":[)" + region +
           R"(],"uid":7,"width":8})"},
      {[](Plain h) { h.onTranscodedStreamLayoutInfo(7, 8, 9, -1, &kRegion); },
       "onTranscodedStreamLayoutInfo_3bfb91b",
       R"({"height":9,"layoutCount":-1,"layoutlist":[],"uid":7,"width":8})"},
      {[](Plain h) { h.onTranscodedStreamLayoutInfo(7, 8, 9, 2, nullptr); },
       "onTranscodedStreamLayoutInfo_3bfb91b",
       R"({"height":9,"layoutCount":2,"layoutlist":[],"uid":7,"width":8})"},
  };
  for (const auto& [callback, name, text] : cases) {
    SCOPED_TRACE(name);
    FireEngine(callback);
    const Event event = listener_.TakeOne();
    EXPECT_EQ(event.name, "RtcEngineEventHandler_" + name);
    EXPECT_EQ(event.text, text);
    EXPECT_THAT(event.buffers, IsEmpty());
    EXPECT_FALSE(event.takes_reply);
  }
}

TEST_F(EngineEventTest, BytesReachTheHostUncopied) {
  static char bytes[3];
  const std::uintptr_t address = AddressOf(bytes);
  const Json connection = {{"channelId", "c"}, {"localUid", 9}};
  const struct {
    std::function<void(Extended)> callback;
    std::string name;
    Json data;
  } cases[] = {
      {[](Plain h) { h.onStreamMessage(7, 1, bytes, 3, UINT64_MAX); },
       "onStreamMessage_6f90bce",
       {{"uid", 7}, {"streamId", 1}, {"data", address}, {"length", 3}, {"sentTs", UINT64_MAX}}},
      {[](Extended h) { h.onStreamMessage(kConnection, 7, 1, bytes, 3, 5); },
       "onStreamMessage_99898cb",
       {{"connection", connection},
        {"remoteUid", 7},
        {"streamId", 1},
        {"data", address},
        {"length", 3},
        {"sentTs", 5}}},
      {[](Plain h) { h.onAudioMetadataReceived(7, bytes, 3); },
       "onAudioMetadataReceived_77edd82",
       {{"uid", 7}, {"metadata", address}, {"length", 3}}},
      {[](Extended h) { h.onAudioMetadataReceived(kConnection, 7, bytes, 3); },
       "onAudioMetadataReceived_0d4eb96",
       {{"connection", connection}, {"uid", 7}, {"metadata", address}, {"length", 3}}},
  };
  for (const auto& [callback, name, data] : cases) {
    SCOPED_TRACE(name);
    FireEngine(callback);
    const Event event = listener_.TakeOne();
    EXPECT_EQ(event.name, "RtcEngineEventHandler_" + name);
    EXPECT_EQ(event.text, data.dump());
    EXPECT_THAT(event.buffers, ElementsAre(bytes));
    EXPECT_THAT(event.lengths, ElementsAre(3));
  }
}

TEST_F(EngineEventTest, HandlersAreCalledOnceEachInTheOrderOfRegistration) {
  Listener second;
  std::string order;
  listener_.OnEvent([&](EventRecord&) { order += 'A'; });
  second.OnEvent([&](EventRecord&) { order += 'B'; });
  const auto order_after = [&](const char* api, void* handle) {
    EXPECT_EQ(Call(api, {{"event", AddressOf(handle)}}), Result(0));
    FireAnyEvent();
    return std::exchange(order, {});
  };
  EXPECT_EQ(order_after(kUnregister, second.handle()), "A");
  EXPECT_EQ(order_after(kRegister, nullptr), "A");
  EXPECT_EQ(order_after(kRegister, second.handle()), "AB");
  EXPECT_EQ(order_after(kRegister, listener_.handle()), "AB");
  EXPECT_EQ(order_after(kUnregister, listener_.handle()), "B");
  EXPECT_EQ(order_after(kRegister, listener_.handle()), "BA");
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(EngineEventTest, AHandlerWithoutACallbackDropsItsEvents) {
  const EventHandlerCallbacks empty{};
  for (const EventHandlerCallbacks* callbacks : {&empty, {}}) {
    const KaloEventHandlerHandle handler = CreateKaloEventHandler(callbacks);
    ASSERT_NE(handler, nullptr);
    Call(kRegister, "", {handler});
    FireAnyEvent();
    listener_.TakeOne();
    Call(kUnregister, "", {handler});
    DestroyKaloEventHandler(handler);
  }
}

// A handler of the host's own class, which the library must destroy with the host's own code.
class OwnHandler final : public kalo::KaloEventHandler {
 public:
  OwnHandler(Listener& heard, int& destroyed) : heard_(heard), destroyed_(destroyed) {}
  ~OwnHandler() override { ++destroyed_; }
  static void operator delete(void* memory) {
    ++freed;
    ::operator delete(memory);
  }

  void HandleEvent(EventRecord* record) override { heard_.Receive(*record); }

  static inline int freed = 0;

 private:
  Listener& heard_;
  int& destroyed_;
};

TEST_F(EngineEventTest, AHostsOwnHandlerHearsAJoinAndIsDestroyedByItsOwnCode) {
  standin::SetLively(true);
  Listener heard;
  int destroyed = 0;
  OwnHandler* const own = new OwnHandler(heard, destroyed);
  EXPECT_EQ(Call(kRegister, "", {own}), Result(0));
  Call("RtcEngine_joinChannel_f097389", R"({"channelId":"c","uid":9})");
  EXPECT_EQ(heard.WaitFor("onJoinChannelSuccess_263e4cd").text,
            R"({"connection":{"channelId":"c","localUid":9},"elapsed":0})");
  EXPECT_EQ(heard.WaitFor("onUserJoined_c5499bd").text,
            R"({"connection":{"channelId":"c","localUid":9},"elapsed":0,"remoteUid":42})");
  EXPECT_EQ(Call(kUnregister, "", {own}), Result(0));

  OwnHandler::freed = 0;
  DestroyKaloEventHandler(own);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(OwnHandler::freed, 1);
}

TEST_F(EngineEventTest, AnUnregisteredHandlerCanBeDestroyedWhileEventsFlow) {
  std::jthread sdk([](std::stop_token stop) {
    while (!stop.stop_requested()) FireAnyEvent();
  });
  for (int round = 0; round < 20; ++round) {
    Listener passing;
    Call(kRegister, "", {passing.handle()});
    passing.WaitFor("onCameraReady");
    Call(kUnregister, "", {passing.handle()});
  }
}

TEST_F(EngineEventTest, TheHostsOwnEventHandlerKeyNeverReachesTheSdk) {
  Recreate();
  EXPECT_EQ(Call("RtcEngine_initialize_0320339", R"({"context":{"eventHandler":8}})"), Result(0));
  // An owned engine has the handler from its settings alone.
  EXPECT_THAT(SdkCalls(), Not(testing::Contains("engine.registerEventHandler()")));
  Call(kRegister, "", {listener_.handle()});
  FireAnyEvent();
  listener_.TakeOne();
}

TEST_F(EngineEventTest, ATokenIsMaskedInTheLogButNotForTheHost) {
  SetLogLevel(KALO_LOG_LEVEL_DEBUG);
  FireEngine([](Plain handler) { handler.onTokenPrivilegeWillExpire("abcdSECRETSECRETwxyz"); });
  EXPECT_EQ(listener_.TakeOne().text, R"({"token":"abcdSECRETSECRETwxyz"})");
  EXPECT_THAT(TakeLog(), AllOf(HasSubstr("event RtcEngineEventHandler_onTokenPrivilegeWillExpire_"
                                         R"(3a2037f, data: {"token":"abcd***************wxyz"})"),
                               HasSubstr("[D][kalo_macro.h:"), Not(HasSubstr("SECRET"))));
}

TEST_F(EngineEventTest, TheLogQuotesAFewKiBOfAnEventButTheHostGetsItAll) {
  SetLogLevel(KALO_LOG_LEVEL_DEBUG);
  const std::string message(100'000, 'm');
  FireEngine([&](Plain handler) { handler.onError(5, message.c_str()); });
  const std::string data = listener_.TakeOne().text;
  EXPECT_EQ(data, R"({"err":5,"msg":")" + message + "\"}");
  EXPECT_THAT(TakeLog(), HasSubstr("data: " + data.substr(0, 4096) + "[... " +
                                   std::to_string(data.size() - 4096) + " bytes left out]\r\n"));
}

// One U+FFFD for each longest start of a character that breaks off, and for each byte that starts
// none.
TEST_F(EngineEventTest, EachMaximalBadSequenceIsDeliveredAsOneReplacement) {
  constexpr char kR[] = "\xEF\xBF\xBD";  // U+FFFD
  const struct {
    std::string sent;
    std::string delivered;
  } cases[] = {
      {"\xFF", kR},
      {"a\xE2\x82z", std::string("a") + kR + "z"},     // cut short
      {"\xE2\xC3\xBC", std::string(kR) + "\xC3\xBC"},  // cut short by a whole character
      {"\xC0\xAF", std::string(kR) + kR},              // overlong
      {"\xED\xA0\x80", std::string(kR) + kR + kR},     // a surrogate
      {"\xC3\xBC\xF4\x90\x80\x80", std::string("\xC3\xBC") + kR + kR + kR + kR},  // beyond U+10FFFF
      {"end\xC3", std::string("end") + kR},
  };
  for (const auto& [sent, delivered] : cases) {
    FireEngine([&](Plain handler) { handler.onError(1, sent.c_str()); });
    EXPECT_EQ(listener_.TakeOne().json()["msg"], delivered);
    const std::string log = TakeLog();
    EXPECT_THAT(
        log,
        ContainsRegex(
            R"(\[W\]\[kalo_observer.cpp:\w+\] event RtcEngineEventHandler_onError_d26c0fd has text that is not UTF-8)"));
    EXPECT_EQ(log.find("not UTF-8"), log.rfind("not UTF-8")) << "one warning";
  }
}

#ifndef _WIN32  // There an exception cannot leave the host's module.
TEST_F(EngineEventTest, AHandlerThatThrowsCostsOnlyThatEvent) {
  Listener second;
  Call(kRegister, "", {second.handle()});
  // Its message is quoted as any text is: escaped onto one line, and bounded.
  const std::string trouble = "host\r\ntrouble" + std::string(10'000, '!');
  listener_.OnEvent([&](EventRecord&) { throw std::runtime_error(trouble); });
  FireAnyEvent();
  EXPECT_THAT(second.Take(), IsEmpty());
  EXPECT_THAT(TakeLog(),
              HasSubstr(R"(exception: host\r\ntrouble)" + std::string(4096 - 15, '!') + "[... " +
                        std::to_string(trouble.size() - 4096 + 2) + " bytes left out]\r\n"));

  listener_.OnEvent(nullptr);
  FireAnyEvent();
  second.TakeOne();
}
#endif

TEST_F(EngineEventTest, ALivelySdkReportsAJoinAndALeaveFromItsOwnThread) {
  standin::SetLively(true);
  Call("RtcEngine_joinChannel_f097389", R"({"channelId":"c","uid":9})");
  const Event joined = listener_.WaitFor("onJoinChannelSuccess_263e4cd");
  EXPECT_EQ(joined.text, R"({"connection":{"channelId":"c","localUid":9},"elapsed":0})");
  EXPECT_NE(joined.thread, std::this_thread::get_id());
  EXPECT_EQ(listener_.WaitFor("onUserJoined_c5499bd").json()["remoteUid"], 42);

  Call("RtcEngine_leaveChannel");
  EXPECT_EQ(listener_.WaitFor("onLeaveChannel_c8e730d").json()["connection"]["channelId"], "c");
}

TEST_F(EngineEventTest, CdnEventsLeaveTheSdksThreadForAppTypeTwoAlone) {
  const Params stream = R"({"publishUrl":"rtmp://u","options":{"publishCameraTrack":true}})";
  Call(kStartCdn, stream, {listener_.handle()});
  Call(kStartCdn, stream, {listener_.handle()});
  EXPECT_THAT(
      SdkCalls(),
      AllOf(testing::SizeIs(2),
            testing::Each(
                R"(engine.startDirectCdnStreaming("rtmp://u",{"publishCameraTrack":true}))")));

  Script("engine.setParameters", -1);
  for (const int app_type : {0, 2, 3}) {
    SCOPED_TRACE(app_type);
    EXPECT_EQ(Call("RtcEngine_setAppType", {{"appType", app_type}}), Result(-1));
    EXPECT_EQ(SdkArguments()[0], R"({"rtc.set_app_type": )" + std::to_string(app_type) + '}');

    standin::FireHere<rtc::IDirectCdnStreamingEventHandler>("engine", [](auto& handler) {
      handler.onDirectCdnStreamingStateChanged(1, 2, nullptr);
      handler.onDirectCdnStreamingStateChanged(1, 2, "\xFF");
      handler.onDirectCdnStreamingStats({1, 2, 3, 4, 5});
    });
    EXPECT_THAT(TakeLog(), HasSubstr("not UTF-8"));
    const std::vector<Event> events = listener_.Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name,
              "DirectCdnStreamingEventHandler_onDirectCdnStreamingStateChanged_40f1fa3");
    EXPECT_EQ(events[0].text, R"({"message":"","reason":2,"state":1})");
    EXPECT_EQ(events[1].text, "{\"message\":\"\xEF\xBF\xBD\",\"reason\":2,\"state\":1}");
    EXPECT_EQ(events[2].name, "DirectCdnStreamingEventHandler_onDirectCdnStreamingStats_d50595f");
    EXPECT_EQ(events[2].text, R"({"stats":{"audioBitrate":5,"fps":3,"videoBitrate":4,)"
                              R"("videoHeight":2,"videoWidth":1}})");
    for (const Event& event : events) {
      EXPECT_EQ(event.thread != std::this_thread::get_id(), app_type == 2);
    }
  }
}

// An observer that the SDK holds from the first register call to the first unregister call.
struct ObserverKind {
  const char* name;
  const char* register_api;
  const char* unregister_api;
  std::string register_call;
  std::string unregister_call;
  int (*fire)();
  bool refusal_reads_event = false;
};

void PrintTo(const ObserverKind& kind, std::ostream* out) { *out << kind.name; }

const ObserverKind kObserverKinds[] = {
    {"EncodedAudio", "RtcEngine_registerAudioEncodedFrameObserver_ed4a177",
     "RtcEngine_unregisterAudioEncodedFrameObserver",
     R"(engine.registerAudioEncodedFrameObserver({"encodingType":131842,"postionType":1},true))",
     R"(engine.registerAudioEncodedFrameObserver({"encodingType":131842,"postionType":2},false))",
     [] {
       return Fire<rtc::IAudioEncodedFrameObserver>(
           "engine", [](auto& observer) { observer.onMixedAudioEncodedFrame(nullptr, 0, {}); });
     }},
    {"Spectrum", "RtcEngine_registerAudioSpectrumObserver_0406ea7",
     "RtcEngine_unregisterAudioSpectrumObserver_0406ea7", "engine.registerAudioSpectrumObserver()",
     "engine.unregisterAudioSpectrumObserver()",
     [] {
       return Fire<media::IAudioSpectrumObserver>(
           "engine", [](auto& observer) { observer.onLocalAudioSpectrum({}); });
     }},
    {"Metadata", "RtcEngine_registerMediaMetadataObserver_8701fec",
     "RtcEngine_unregisterMediaMetadataObserver_8701fec", "engine.registerMediaMetadataObserver(0)",
     "engine.unregisterMediaMetadataObserver(0)",
     [] {
       return Fire<rtc::IMetadataObserver>("engine",
                                           [](auto& observer) { observer.onMetadataReceived({}); });
     },
     true},
};

class EngineObserverTest : public HostTest, public testing::WithParamInterface<ObserverKind> {
 protected:
  Outcome Register(const Listener& listener) {
    return Call(kind_.register_api, R"({"config":{"postionType":1}})", {listener.handle()});
  }
  Outcome Unregister(const Listener& listener) {
    return Call(kind_.unregister_api, "", {listener.handle()});
  }

  static void Answer(const std::string& sdk_call, int code) {
    Script(sdk_call.substr(0, sdk_call.find('(')), code);
  }

  // One letter for each event that a callback brings: A for listener_, B for second_.
  std::string Receivers() {
    kind_.fire();
    return std::string(listener_.Take().size(), 'A') + std::string(second_.Take().size(), 'B');
  }

  const ObserverKind& kind_ = GetParam();
  Listener second_;
};

INSTANTIATE_TEST_SUITE_P(, EngineObserverTest, testing::ValuesIn(kObserverKinds),
                         testing::PrintToStringParamName());

TEST_P(EngineObserverTest, HandlersShareOneRegistrationThatTheFirstUnregisterEnds) {
  EXPECT_EQ(Register(listener_), Result(0));
  EXPECT_EQ(Register(second_), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre(kind_.register_call));
  EXPECT_EQ(Receivers(), "AB");

  EXPECT_EQ(Unregister(listener_), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre(kind_.unregister_call));
  EXPECT_EQ(Receivers(), "");
  Register(listener_);
  EXPECT_EQ(Receivers(), "AB");

  Unregister(listener_);
  SdkCalls();
  EXPECT_EQ(Unregister(second_), Result(0));
  EXPECT_THAT(SdkCalls(), IsEmpty());
  Register(listener_);
  EXPECT_EQ(Receivers(), "A");
}

TEST_P(EngineObserverTest, AfterARefusalTheHandlerIsListedAndTheSdkIsAskedAgain) {
  Answer(kind_.register_call, -5);
  EXPECT_EQ(Register(listener_), Result(-5));
  Answer(kind_.register_call, 0);
  EXPECT_EQ(Register(second_), Result(0));
  EXPECT_EQ(Receivers(), "AB");

  Answer(kind_.unregister_call, -6);
  EXPECT_EQ(Unregister(listener_), Result(-6));
  EXPECT_EQ(Call(kind_.unregister_api, "{}"), kind_.refusal_reads_event ? Failure(-2) : Result(-6));
  EXPECT_EQ(Receivers(), "AB");

  // The observer is taken back before the handler's key is missed.
  Answer(kind_.unregister_call, 0);
  EXPECT_EQ(Call(kind_.unregister_api, "{}"), Failure(-2));
  EXPECT_EQ(kind_.fire(), 0);
}

using EncodedAudioTest = HostTest;

TEST_F(EncodedAudioTest, FramesReachTheHostUncopied) {
  Call("RtcEngine_registerAudioEncodedFrameObserver_ed4a177", R"({"config":{}})",
       {listener_.handle()});
  using Observer = rtc::IAudioEncodedFrameObserver;
  const std::pair<decltype(&Observer::onMixedAudioEncodedFrame), std::string> callbacks[] = {
      {&Observer::onRecordAudioEncodedFrame, "Record"},
      {&Observer::onPlaybackAudioEncodedFrame, "Playback"},
      {&Observer::onMixedAudioEncodedFrame, "Mixed"},
  };
  std::uint8_t frame[3] = {};
  for (const auto& row : callbacks) {
    Fire<Observer>("engine", [&](Observer& observer) {
      (observer.*row.first)(frame, 3, {.sampleRateHz = 48000});
    });
    const Event event = listener_.TakeOne();
    EXPECT_EQ(event.name,
              "AudioEncodedFrameObserver_on" + row.second + "AudioEncodedFrame_d930ddc");
    Json data = event.json();
    EXPECT_EQ(data["audioEncodedFrameInfo"]["sampleRateHz"], 48000);
    data.erase("audioEncodedFrameInfo");
    EXPECT_EQ(data, Json({{"frameBuffer", AddressOf(frame)}, {"length", 3}}));
    EXPECT_THAT(event.buffers, ElementsAre(frame));
    EXPECT_THAT(event.lengths, ElementsAre(3));
    EXPECT_FALSE(event.takes_reply);
  }
}

class EngineSpectrumTest : public HostTest {
 protected:
  EngineSpectrumTest() { Register(listener_); }

  void Register(const Listener& listener) {
    Call("RtcEngine_registerAudioSpectrumObserver_0406ea7", "", {listener.handle()});
  }

  // These give the answer that the SDK gets.
  static bool FireLocal(const SpectrumData& spectrum) {
    bool answer = false;
    Fire<media::IAudioSpectrumObserver>(
        "engine", [&](auto& observer) { answer = observer.onLocalAudioSpectrum(spectrum); });
    return answer;
  }
  static bool FireRemote(const UserSpectrumInfo* users, std::uint32_t count) {
    bool answer = false;
    Fire<media::IAudioSpectrumObserver>(
        "engine", [&](auto& observer) { answer = observer.onRemoteAudioSpectrum(users, count); });
    return answer;
  }

  float values_[3] = {0.5, -1, 2};
  const UserSpectrumInfo users_[2] = {{7, {values_, 3}}, {8, {nullptr, 2}}};
};

TEST_F(EngineSpectrumTest, ValuesComeAsBuffersOrAsArraysByTheMode) {
  for (const bool as_arrays : {false, true}) {
    SCOPED_TRACE(as_arrays);
    enableUseJsonArray(as_arrays);
    const Json full = {
        {"audioSpectrumData", as_arrays ? Json({0.5, -1.0, 2.0}) : Json(AddressOf(values_))},
        {"dataLength", 3}};
    const Json missing = {{"audioSpectrumData", as_arrays ? Json::array() : Json(0)},
                          {"dataLength", 2}};
    using Buffers = std::vector<void*>;
    using Lengths = std::vector<std::uint32_t>;

    FireLocal(users_[0].spectrumData);
    Event event = listener_.TakeOne();
    EXPECT_EQ(event.name, "AudioSpectrumObserver_onLocalAudioSpectrum_5822fed");
    EXPECT_EQ(event.text, Json({{"data", full}, {"playerId", 0}}).dump());
    EXPECT_EQ(event.buffers, as_arrays ? Buffers() : Buffers{values_});
    EXPECT_EQ(event.lengths, as_arrays ? Lengths() : Lengths{3});

    FireRemote(users_, 2);
    event = listener_.TakeOne();
    const Json spectrums = {{{"uid", 7}, {"spectrumData", full}},
                            {{"uid", 8}, {"spectrumData", missing}}};
    EXPECT_EQ(event.name, "AudioSpectrumObserver_onRemoteAudioSpectrum_8ea2cde");
    EXPECT_EQ(event.text,
              Json({{"spectrums", spectrums}, {"spectrumNumber", 2}, {"playerId", 0}}).dump());
    EXPECT_EQ(event.buffers, as_arrays ? Buffers() : Buffers({values_, nullptr}));
    EXPECT_EQ(event.lengths, as_arrays ? Lengths() : Lengths({3, 2}));

    FireRemote(nullptr, 2);
    event = listener_.TakeOne();
    EXPECT_EQ(event.text, R"({"playerId":0,"spectrumNumber":2,"spectrums":[]})");
    EXPECT_THAT(event.buffers, IsEmpty());
  }
}

TEST_F(EngineSpectrumTest, TextAndBuffersAgreeWhileTheModeChanges) {
  const std::jthread toggler([](std::stop_token stop) {
    for (bool mode = false; !stop.stop_requested(); mode = !mode) enableUseJsonArray(mode);
  });
  standin::FireHere<media::IAudioSpectrumObserver>("engine", [&](auto& observer) {
    for (int round = 0; round < 100; ++round) {
      observer.onLocalAudioSpectrum(users_[0].spectrumData);
      observer.onRemoteAudioSpectrum(users_, 1);
    }
  });
  for (const Event& event : listener_.Take()) {
    const bool as_array = event.text.find("[0.5,") != std::string::npos;
    ASSERT_EQ(event.buffers.size(), as_array ? 0u : 1u) << event.text;
  }
}

TEST_F(EngineSpectrumTest, OnlyAWellFormedRefusalAnswersFalse) {
  const std::string refusal = R"({"result":false})";
  const struct {
    std::string reply;
    bool answer;
    bool logged;
  } cases[] = {
      {"", true, false},
      {refusal, false, false},
      {R"({"result":true})", true, false},
      {"false", true, false},
      {refusal + '\0' + "rest", false, false},
      // The whole buffer, with no room for a NUL.
      {std::string(KALO_REPLY_BUFFER_SIZE - refusal.size(), ' ') + refusal, false, false},
      {R"({"result":0})", true, true},
      {R"({"result":false)", true, true},
  };
  for (const bool as_arrays : {false, true}) {
    enableUseJsonArray(as_arrays);
    for (const auto& [reply, answer, logged] : cases) {
      SCOPED_TRACE(reply);
      listener_.ReplyWith(reply);
      EXPECT_EQ(FireLocal({}), answer);
      EXPECT_EQ(FireRemote(users_, 2), answer);
      EXPECT_EQ(TakeLog().find("exception: ") != std::string::npos, logged);
    }
  }
}

TEST_F(EngineSpectrumTest, HandlersShareOneReplyBufferAndTheLastWriterWins) {
  Listener second;
  Register(second);
  listener_.ReplyWith(R"({"result":false})");
  EXPECT_FALSE(FireLocal({}));
  second.ReplyWith(R"({"result": true})");
  EXPECT_TRUE(FireLocal({}));
}

}  // namespace
}  // namespace tavin::test
