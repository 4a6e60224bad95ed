// The "MediaEngine" module: its calls, its four observers and their events.
#include "host.h"
#include "tavin/media_observers.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using Audio = media::IAudioFrameObserver;
using Video = media::IVideoFrameObserver;
using Encoded = media::IVideoEncodedFrameObserver;
using Face = media::IFaceInfoObserver;

constexpr char kRegisterAudio[] = "MediaEngine_registerAudioFrameObserver_d873a64";
constexpr char kRegisterVideo[] = "MediaEngine_registerVideoFrameObserver_2cc0ef1";
constexpr char kRegisterEncoded[] = "MediaEngine_registerVideoEncodedFrameObserver_d45d579";
constexpr char kRegisterFace[] = "MediaEngine_registerFaceInfoObserver_0303ed6";
constexpr char kUnregisterFace[] = "MediaEngine_unregisterFaceInfoObserver";
constexpr char kDestroyTrack[] = "MediaEngine_destroyCustomAudioTrack_6178b5d";
constexpr char kTrack[] = R"({"trackId":1})";

class MediaEngineTest : public HostTest {
 protected:
  // Gets the query out of the way.
  MediaEngineTest() {
    Call(kDestroyTrack, kTrack);
    SdkCalls();
  }

  Outcome Listen(const char* name, const Params& params = "") {
    return Call(name, params, {listener_.handle()});
  }

  static void FireFace() {
    Fire<Face>("media", [](Face& observer) { observer.onFaceInfo("smile"); });
  }

  // The event that `callback` causes. The SDK must get the host's answer, or else true.
  template <class Observer>
  Event EventOf(std::function<bool(Observer&)> callback) {
    Event event;
    for (const bool refuse : {false, true}) {
      listener_.ReplyWith(refuse ? R"({"result":false})" : "");
      Fire<Observer>("media", [&](Observer& observer) { EXPECT_EQ(callback(observer), !refuse); });
      event = listener_.TakeOne();
    }
    return event;
  }
};

TEST_F(MediaEngineTest, TheMediaEngineIsQueriedUntilItComesAndThenKept) {
  Recreate();
  Script("engine.queryInterface", -3);
  EXPECT_EQ(Call(kDestroyTrack, kTrack), Result(-3));
  EXPECT_THAT(TakeLog(), HasSubstr("queryInterface(4) failed, ret: -3"));
  Script("engine.queryInterface", 0);
  EXPECT_EQ(Call(kDestroyTrack, kTrack), Result(-1));
  EXPECT_EQ(Listen(kRegisterAudio), Result(-1));

  standin::Reset();
  for (const char* name : {"MediaEngine_addVideoFrameRenderer_2cc0ef1",
                           "MediaEngine_removeVideoFrameRenderer_2cc0ef1", "MediaEngine_release"}) {
    EXPECT_EQ(Call(name), Failure(-4));
    Call(kDestroyTrack, kTrack);
  }
  const std::string call = "media.destroyCustomAudioTrack(1)";
  EXPECT_THAT(SdkCalls(), ElementsAre("engine.queryInterface(4)", call, call, call));

  RecreateWithoutSdkEngine();
  EXPECT_EQ(Call(kDestroyTrack, kTrack), Failure(-7));
  EXPECT_EQ(Listen(kRegisterAudio), Failure(-7));
}

TEST_F(MediaEngineTest, PlainCallsPassTheirKeysAndDefaults) {
  const struct {
    const char* api;
    const char* params;
    const char* call;
  } cases[] = {
      {"MediaEngine_setExternalVideoSource_fff99b6", R"({"enabled":true,"useTexture":false})",
       R"(media.setExternalVideoSource(true,false,0,{"ccMode":0,"codecType":3,"targetBitrate":6500}))"},
      {"MediaEngine_setExternalVideoSource_fff99b6",
       R"({"enabled":false,"useTexture":true,"sourceType":1,"encodedVideoOption":{"targetBitrate":9}})",
       R"(media.setExternalVideoSource(false,true,1,{"ccMode":0,"codecType":3,"targetBitrate":9}))"},
      {"MediaEngine_setExternalAudioSource_e6538be",
       R"({"enabled":true,"sampleRate":8,"channels":2})",
       "media.setExternalAudioSource(true,8,2,false,true)"},
      {"MediaEngine_setExternalAudioSource_e6538be",
       R"({"enabled":true,"sampleRate":8,"channels":2,"localPlayback":true,"publish":false})",
       "media.setExternalAudioSource(true,8,2,true,false)"},
      {"MediaEngine_createCustomAudioTrack_5a0bf1a", R"({"trackType":1,"config":{}})",
       R"(media.createCustomAudioTrack(1,{"enableAudioProcessing":false,"enableDirectPublish":false,"enableLocalPlayback":true}))"},
      {"MediaEngine_setExternalAudioSink_d275ce0",
       R"({"enabled":true,"sampleRate":8,"channels":2})", "media.setExternalAudioSink(true,8,2)"},
      {"MediaEngine_enableCustomAudioLocalPlayback_5f38e8a", R"({"trackId":3,"enabled":true})",
       "media.enableCustomAudioLocalPlayback(3,true)"},
  };
  for (const auto& [api, params, call] : cases) {
    EXPECT_EQ(Call(api, params), Result(0)) << api;
    EXPECT_THAT(SdkCalls(), ElementsAre(call));
  }
  Script("media.createCustomAudioTrack", 0x80000000u);
  EXPECT_EQ(Call("MediaEngine_createCustomAudioTrack_5a0bf1a", R"({"trackType":1,"config":{}})"),
            Result(0x80000000u));
}

TEST_F(MediaEngineTest, PushedMediaReachesTheSdkUncopiedOnItsTrack) {
  std::uint8_t bytes[] = {7, 8, 9};
  const struct {
    const char* api;
    const char* track_key;
    const char* where;
    Json expected;
  } cases[] = {
      {"MediaEngine_pushAudioFrame_c71f4ab", "trackId", "/0/buffer", AddressOf(bytes)},
      {"MediaEngine_pushVideoFrame_4e544e2", "videoTrackId", "/0/buffer", AddressOf(bytes)},
      {"MediaEngine_pushEncodedVideoImage_e71452b", "videoTrackId", "/0", {7, 8}},
  };
  for (const auto& [api, track_key, where, expected] : cases) {
    EXPECT_EQ(Call(api, "{}"), Failure(-2));
    Json params = {{"length", 2}, {"videoEncodedFrameInfo", Json::object()}};
    for (const int track : {0, 5}) {
      if (track) params[track_key] = track;
      EXPECT_EQ(Call(api, params, {bytes}), Result(0));
      const Json arguments = SdkArguments();
      EXPECT_EQ(arguments[Json::json_pointer(where)], expected) << api;
      EXPECT_EQ(arguments.back(), track) << api;
    }
  }
}

TEST_F(MediaEngineTest, APushedVideoFrameTakesOnlyTheBuffersThatWereGiven) {
  const char* const keys[] = {"buffer", "eglContext", "metadata_buffer", "alphaBuffer",
                              "d3d11_texture_2d"};
  char memory[6];
  Json params;
  for (const char* key : keys) params["frame"][key] = 99;
  std::vector<void*> buffers;
  for (char& byte : memory) {
    buffers.push_back(&byte);
    EXPECT_EQ(Call("MediaEngine_pushVideoFrame_4e544e2", params, buffers), Result(0));
    const Json frame = SdkArguments()[0];
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      EXPECT_EQ(frame[keys[i]], i < buffers.size() ? AddressOf(buffers[i]) : 99) << keys[i];
    }
  }
}

TEST_F(MediaEngineTest, APullFillsTheHostsBufferAndReportsTheFrameAsTheSdkLeftIt) {
  std::uint8_t samples[4] = {};
  Script("media.pullAudioFrame", -8,
         Json::array({{{"renderTimeMs", 12}, {"buffer", AddressOf(samples)}}}));
  const Json output = Call("MediaEngine_pullAudioFrame_2c74a9c",
                           R"({"frame":{"samplesPerChannel":2,"channels":1}})", {samples})
                          .json();
  EXPECT_THAT(samples, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(output["result"], -8);
  EXPECT_EQ(output["frame"]["renderTimeMs"], 12);
  EXPECT_EQ(output["frame"]["bytesPerSample"], 2);
}

TEST_F(MediaEngineTest, EachObserverIsHandedOverOnceAndTakenBackBeforeTheRelease) {
  const struct {
    const char* add;
    const char* remove;
    std::string method;
  } observers[] = {
      {kRegisterAudio, "MediaEngine_unregisterAudioFrameObserver",
       "media.registerAudioFrameObserver"},
      {kRegisterVideo, "MediaEngine_unregisterVideoFrameObserver",
       "media.registerVideoFrameObserver"},
      {kRegisterEncoded, "MediaEngine_unregisterVideoEncodedFrameObserver",
       "media.registerVideoEncodedFrameObserver"},
      {kRegisterFace, kUnregisterFace, "media.registerFaceInfoObserver"},
  };
  std::vector<std::string> teardown;
  for (const auto& [add, remove, method] : observers) {
    for (const char* name : {add, add, remove, remove, add}) EXPECT_EQ(Listen(name), Result(0));
    EXPECT_THAT(SdkCalls(), ElementsAre(method + "(true)", method + "(false)", method + "(true)"));
    teardown.push_back(method + "(false)");
  }
  Destroy();
  teardown.insert(teardown.end(), {"media.release()", "sdk.release(true)"});
  EXPECT_EQ(SdkCalls(), teardown);
}

TEST_F(MediaEngineTest, HandlersComeAndGoWhateverTheSdkAnswers) {
  Listener second;
  Script("media.registerFaceInfoObserver", -5);
  EXPECT_EQ(Listen(kRegisterFace), Result(-5));
  standin::Reset();
  EXPECT_EQ(Call(kRegisterFace, "", {second.handle()}), Result(0));
  FireFace();
  listener_.TakeOne();
  second.TakeOne();

  Script("media.registerFaceInfoObserver", -5);
  EXPECT_EQ(Listen(kUnregisterFace), Result(-5));
  FireFace();
  EXPECT_THAT(listener_.Take(), IsEmpty());
  second.TakeOne();

  // The observer is taken back before "event" is missed.
  standin::Reset();
  EXPECT_EQ(Call(kUnregisterFace, "{}"), Failure(-2));
  EXPECT_THAT(SdkCalls(), ElementsAre("media.registerFaceInfoObserver(false)"));
}

TEST_F(MediaEngineTest, AnObserverThatASharedEngineKeepsOutlivesTheModuleAndIsSilent) {
  Destroy();
  Recreate(rtc::createTavinRtcEngine());
  Listen(kRegisterFace);
  Script("media.registerFaceInfoObserver", -5);
  Destroy();
  EXPECT_EQ(Fire<Face>("media", [](Face& observer) { EXPECT_TRUE(observer.onFaceInfo("")); }), 1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  rtc::IRtcEngine::release(/*sync=*/true);
}

TEST_F(MediaEngineTest, AudioEventsCarryTheSamples) {
  Listen(kRegisterAudio);
  std::uint8_t samples[1];
  RawAudioFrame frame{.samplesPerChannel = 480, .channels = 2, .buffer = samples};
  const struct {
    const char* name;
    std::function<bool(Audio&)> callback;
    const char* other_members;
  } cases[] = {
      {"onRecordAudioFrame_4c8de15", [&](Audio& o) { return o.onRecordAudioFrame("c", frame); },
       R"({"channelId":"c"})"},
      {"onPlaybackAudioFrame_4c8de15", [&](Audio& o) { return o.onPlaybackAudioFrame("c", frame); },
       R"({"channelId":"c"})"},
      {"onMixedAudioFrame_4c8de15", [&](Audio& o) { return o.onMixedAudioFrame(nullptr, frame); },
       R"({"channelId":""})"},
      {"onEarMonitoringAudioFrame_5405a47",
       [&](Audio& o) { return o.onEarMonitoringAudioFrame(frame); }, "{}"},
      {"onPlaybackAudioFrameBeforeMixing_9215cc7",
       [&](Audio& o) { return o.onPlaybackAudioFrameBeforeMixing(nullptr, "me", frame); },
       R"({"channelId":"","userId":"me"})"},
      {"onPlaybackAudioFrameBeforeMixing_85ec0fc",
       [&](Audio& o) { return o.onPlaybackAudioFrameBeforeMixing("c", ~0u, frame); },
       R"({"channelId":"c","uid":4294967295})"},
  };
  for (const auto& [name, callback, other_members] : cases) {
    const Event event = EventOf(callback);
    Json data = event.json();
    EXPECT_EQ(event.name, std::string("AudioFrameObserver_") + name);
    EXPECT_EQ(data["audioFrame"]["samplesPerChannel"], 480);
    data.erase("audioFrame");
    EXPECT_EQ(data.dump(), other_members);
    EXPECT_THAT(event.buffers, ElementsAre(samples));
    EXPECT_THAT(event.lengths, ElementsAre(1920));
  }
  frame.buffer = nullptr;
  EXPECT_THAT(EventOf(cases[0].callback).lengths, ElementsAre(0));
}

TEST_F(MediaEngineTest, VideoEventsCarryThreePlanes) {
  Listen(kRegisterVideo);
  std::uint8_t y[1], u[1];
  RawVideoFrame frame{
      .height = 5, .yStride = 6, .uStride = 3, .vStride = 4, .yBuffer = y, .uBuffer = u};
  const struct {
    const char* name;
    std::function<bool(Video&)> callback;
    const char* other_members;
  } cases[] = {
      {"onCaptureVideoFrame_1673590",
       [&](Video& o) { return o.onCaptureVideoFrame(VideoSourceType{2}, frame); },
       R"({"sourceType":2})"},
      {"onPreEncodeVideoFrame_1673590",
       [&](Video& o) { return o.onPreEncodeVideoFrame(VideoSourceType{3}, frame); },
       R"({"sourceType":3})"},
      {"onMediaPlayerVideoFrame_e648e2c",
       [&](Video& o) { return o.onMediaPlayerVideoFrame(frame, -1); }, R"({"mediaPlayerId":-1})"},
      {"onRenderVideoFrame_43dcf82",
       [&](Video& o) { return o.onRenderVideoFrame(nullptr, 9, frame); },
       R"({"channelId":"","remoteUid":9})"},
      {"onTranscodedVideoFrame_27754d8", [&](Video& o) { return o.onTranscodedVideoFrame(frame); },
       "{}"},
  };
  for (const auto& [name, callback, other_members] : cases) {
    const Event event = EventOf(callback);
    Json data = event.json();
    EXPECT_EQ(event.name, std::string("VideoFrameObserver_") + name);
    EXPECT_EQ(data["videoFrame"]["yBuffer"], AddressOf(y));
    data.erase("videoFrame");
    EXPECT_EQ(data.dump(), other_members);
    EXPECT_THAT(event.buffers, ElementsAre(y, u, nullptr));
    EXPECT_THAT(event.lengths, ElementsAre(30, 7, 10));
  }
}

TEST_F(MediaEngineTest, FaceAndEncodedVideoEvents) {
  Listen(kRegisterFace);
  Listen(kRegisterEncoded);
  const Event face = EventOf<Face>([](Face& o) { return o.onFaceInfo(nullptr); });
  EXPECT_EQ(face.name + face.text, R"(FaceInfoObserver_onFaceInfo_3a2037f{"outFaceInfo":""})");
  EXPECT_THAT(face.buffers, IsEmpty());

  std::uint8_t image[3];
  const Event encoded = EventOf<Encoded>(
      [&](Encoded& o) { return o.onEncodedVideoFrameReceived(9, image, 3, {.width = 16}); });
  Json data = encoded.json();
  EXPECT_EQ(encoded.name, "VideoEncodedFrameObserver_onEncodedVideoFrameReceived_6922697");
  EXPECT_EQ(data["videoEncodedFrameInfo"]["width"], 16);
  data.erase("videoEncodedFrameInfo");
  EXPECT_EQ(data, (Json{{"uid", 9}, {"imageBuffer", AddressOf(image)}, {"length", 3}}));
  EXPECT_THAT(encoded.buffers, ElementsAre(image));
  EXPECT_THAT(encoded.lengths, ElementsAre(3));
}

TEST_F(MediaEngineTest, EveryRegistrationCanChangeWhatTheSdkIsAskedFor) {
  const auto answers_after = [&](const char* params) {
    Listen(kRegisterAudio, params);
    Listen(kRegisterVideo, params);
    Json list;
    Fire<Video>("media", [&](Video& o) {
      list = {o.getObservedPositionMask(), o.getVideoFormatPreference(),
              o.getFrameProcessMode(),     o.getRotationFlag(),
              o.getMirrorFlag(),           o.isExternal()};
    });
    Fire<Audio>("media", [&](Audio& o) { list.push_back(o.GetFramePositionMask()); });
    return list.dump();
  };
  EXPECT_EQ(answers_after(""), "[7,1,1,true,false,true,31]");
  EXPECT_EQ(answers_after(R"({"position":1,"formatPreference":2})"), "[1,2,1,true,false,true,1]");
  EXPECT_EQ(answers_after(""), "[1,2,1,true,false,true,1]");
  EXPECT_EQ(Listen(kRegisterVideo, R"({"formatPreference":true})"), Failure(-2));
}

TEST_F(MediaEngineTest, ABadSettingIsRefusedAfterItsHandlerIsListed) {
  EXPECT_EQ(Listen(kRegisterVideo, R"({"formatPreference":true})"), Failure(-2));
  EXPECT_THAT(SdkCalls(), IsEmpty());
  EXPECT_EQ(Call(kRegisterVideo, R"({"event":0})"), Result(0));
  RawVideoFrame frame{};
  Fire<Video>("media", [&](Video& o) { o.onCaptureVideoFrame(VideoSourceType{2}, frame); });
  listener_.TakeOne();
}

TEST_F(MediaEngineTest, TheAudioObserverAsksForTheFormatsThatTheEngineAccepted) {
  const struct {
    const char* api;
    const char* method;
    AudioCallbackFormat (Audio::*query)();
    int mode;
  } cases[] = {
      {"RtcEngine_setRecordingAudioFrameParameters_bd46d1d",
       "engine.setRecordingAudioFrameParameters", &Audio::GetRecordingFrameParameters, 2},
      {"RtcEngine_setPlaybackAudioFrameParameters_bd46d1d",
       "engine.setPlaybackAudioFrameParameters", &Audio::GetPlaybackFrameParameters, 2},
      {"RtcEngine_setMixedAudioFrameParameters_ee7e270", "engine.setMixedAudioFrameParameters",
       &Audio::GetMixedFrameParameters, 0},
      {"RtcEngine_setEarMonitoringAudioFrameParameters_bd46d1d",
       "engine.setEarMonitoringAudioFrameParameters", &Audio::GetEarMonitoringFrameParameters, 2},
  };
  Listen(kRegisterAudio);
  for (const auto& row : cases) {
    const auto format_after = [&](int code) {
      Script(row.method, code);
      EXPECT_EQ(Call(row.api, R"({"sampleRate":48000,"channel":1,"mode":2,"samplesPerCall":480})"),
                Result(code));
      AudioCallbackFormat format;
      Fire<Audio>("media", [&](Audio& observer) { format = (observer.*row.query)(); });
      return std::vector{format.sample_rate, format.channels, static_cast<int>(format.mode),
                         format.samples_per_call};
    };
    EXPECT_THAT(format_after(-2), ElementsAre(16000, 2, 0, 1024)) << row.api;
    EXPECT_THAT(format_after(0), ElementsAre(48000, 1, row.mode, 480)) << row.api;
  }
}

}  // namespace
}  // namespace tavin::test
