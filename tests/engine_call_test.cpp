// The calls of "RtcEngine" and "RtcEngineEx": the binding of keys, the hand-written handlers, and
// the life of the SDK engine.
#include <future>

#include "host.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using testing::AllOf;
using testing::EndsWith;

// Tests calls by name from the host's JSON to the SDK and back. ExpectPassed and ExpectRefused
// carry many of the tests: the first compares what the SDK was asked, the second the code, the
// silence of the SDK and the logged reason. SdkCalls, SdkArguments and TakeLog empty what they
// read, so each check sees only what came after the last one. Later tests cover the log's
// settings, calls that run at the same time, and how an API engine leaves an SDK engine that it
// owns or shares.
constexpr char kInitialize[] = "RtcEngine_initialize_0320339";

class EngineCallTest : public HostTest {
 protected:
  struct Passed {
    const char* api;
    std::string params;
    std::string sdk_call;
  };

  // Each call reaches the SDK as its row says, and reports the SDK's code, which is a failure.
  void ExpectPassed(std::initializer_list<Passed> rows) {
    for (const auto& [api, params, sdk_call] : rows) {
      SCOPED_TRACE(api + (' ' + params));
      // The method to script is the text before the bracket: "enableAudio()" gives
      // "engine.enableAudio". The script outlasts its row, so later calls of that method in the
      // same test answer -17 too.
      Script("engine." + sdk_call.substr(0, sdk_call.find('(')), -17);
      // A negative code from the SDK still makes a Result; Failure is for calls that the library
      // itself ends with a code.
      EXPECT_EQ(Call(api, params), Result(-17));
      EXPECT_THAT(SdkCalls(), ElementsAre("engine." + sdk_call));
    }
  }

  struct Refused {
    const char* api;
    const char* params;
    // The whole text after "exception: ", up to the end of the line.
    std::string reason;
  };

  // Each call is refused before it reaches the SDK, and its outcome's line follows an error line
  // from `file` that gives the reason.
  void ExpectRefused(const std::string& file, std::initializer_list<Refused> rows) {
    for (const auto& [api, params, reason] : rows) {
      SCOPED_TRACE(std::string(api) + ' ' + params);
      EXPECT_EQ(Call(api, params), Failure(-2));
      EXPECT_THAT(SdkCalls(), IsEmpty());
      // The error line is matched by its start, which has the file but leaves the line number
      // open, and by its end, which has the whole reason.
      EXPECT_THAT(LineBeforeOutcome(TakeLog(), api),
                  AllOf(HasSubstr("[E][" + file + ':'), EndsWith("] exception: " + reason)));
    }
  }

  // The line that the last outcome line of `api` follows, or "" when there is none.
  static std::string LineBeforeOutcome(const std::string& log, const std::string& api) {
    // Searches backwards from the last outcome. In "A\r\nB\r\n[x] api name f result 0" the bracket
    // is at 8, the line break before it at 4 and the one before that at 1, so the text from 3 up
    // to 4, "B", is returned.
    const std::size_t outcome = log.rfind("] api name " + api + " result ");
    if (outcome == log.npos) return "";
    const std::size_t end = log.rfind("\r\n", outcome);
    // An end of 0 has to stop here: end - 1 would wrap to the greatest size and the next search
    // would start from the back of the log.
    if (end == log.npos || end == 0) return "";
    const std::size_t begin = log.rfind("\r\n", end - 1);
    // Without an earlier line break the wanted line is the first of the log; otherwise the two
    // characters of the break are skipped.
    const std::size_t start = begin == log.npos ? 0 : begin + 2;
    return log.substr(start, end - start);
  }

  // Finds the log's level by trial: probes go from debug upwards, and the first one that shows up
  // in the log gives the level. When none does, the result is one above critical.
  int LowestLoggedLevel() {
    // Old lines would be taken for the first probe. Whatever a test still wants from the log must
    // be read before this call.
    TakeLog();
    int level = KALO_LOG_LEVEL_DEBUG;
    for (; level <= KALO_LOG_LEVEL_CRITICAL; ++level) {
      WriteKaloLog(level, "probe");
      if (!TakeLog().empty()) break;
    }
    return level;
  }

  // Whether the log is rotated by two kilobytes more.
  bool LogRotates() {
    // Each line is padded to 512 characters, so four of them pass 2048 bytes, and critical lines
    // are not held back by the levels that the tests set. The rotated file stays in the folder:
    // once this has returned true, it says nothing about a later setting.
    for (int i = 0; i < 4; ++i) WriteKaloLog(KALO_LOG_LEVEL_CRITICAL, "%512d", i);
    return std::filesystem::exists(folder_ / "tavin-kalo.1.log");
  }
};

TEST_F(EngineCallTest, EachKindOfKeyReachesTheSdkInItsPlace) {
  constexpr char kPlay[] = "RtcEngine_playEffect_531a783";
  // Has no braces, so that one row can add publish and startPos and another can leave them to
  // their defaults, false and 0.
  const std::string effect =
      R"("soundId":1,"filePath":"ü","loopCount":-2,"pitch":0.5,"pan":3,"gain":4)";
  // The rows also fix how numbers are converted: true becomes 1, -2.9 is cut to -2, and -1 for an
  // unsigned uid becomes 4294967295. A structure that is null or a text is read as an empty one,
  // so config keeps its 60 beats, and "[]" will do as params when no key is required. The "%s%n"
  // must arrive as plain text.
  ExpectPassed({
      {"RtcEngine_enableAudio", "", "enableAudio()"},
      {kPlay, '{' + effect + R"(,"publish":true,"startPos":5})",
       R"(playEffect(1,"ü",-2,0.5,3.0,4,true,5))"},
      {kPlay, '{' + effect + '}', R"(playEffect(1,"ü",-2,0.5,3.0,4,false,0))"},
      {"RtcEngine_setEffectPosition_4e92b3c", R"({"soundId":true,"pos":-2.9})",
       "setEffectPosition(1,-2)"},
      {"RtcEngine_setRemoteRenderMode_6771ce0", R"({"uid":-1,"renderMode":2,"mirrorMode":3})",
       "setRemoteRenderMode(4294967295,2,3)"},
      {"RtcEngine_enableAudioSpectrumMonitor_46f8ab7", "[]", "enableAudioSpectrumMonitor(100)"},
      {"RtcEngine_enableExtension_0b60a2c", R"({"provider":"p","extension":"e"})",
       R"(enableExtension("p","e",true,100))"},
      {"RtcEngine_enableLoopbackRecording_0b8eb79", R"({"enabled":true})",
       "enableLoopbackRecording(true,null)"},
      {"RtcEngine_configRhythmPlayer_b36c805", R"({"config":{"beatsPerMinute":90}})",
       R"(configRhythmPlayer({"beatsPerMeasure":4,"beatsPerMinute":90}))"},
      {"RtcEngine_configRhythmPlayer_b36c805", R"({"config":null})",
       R"(configRhythmPlayer({"beatsPerMeasure":4,"beatsPerMinute":60}))"},
      {"RtcEngine_configRhythmPlayer_b36c805", R"({"config":"x"})",
       R"(configRhythmPlayer({"beatsPerMeasure":4,"beatsPerMinute":60}))"},
      {"RtcEngine_writeLog_62889f6", R"({"level":2,"fmt":"%s%n"})", R"(writeLog(2,"%s%n"))"},
      {"RtcEngineEx_muteRemoteAudioStreamEx_6d93082",
       R"({"uid":7,"mute":true,"connection":{"channelId":"c","localUid":9}})",
       R"(muteRemoteAudioStreamEx(7,true,{"channelId":"c","localUid":9}))"},
  });

  Call("RtcEngine_startScreenCaptureByWindowId_5ab7e59",
       R"({"windowId":4294901760,"regionRect":{},
           "captureParams":{"excludeWindowList":[5,6],"excludeWindowCount":2}})");
  const Json arguments = SdkArguments();
  // A window id with its top bit set must arrive as the same unsigned number.
  EXPECT_EQ(arguments[0], 0xFFFF0000u);
  EXPECT_EQ(arguments[2]["excludeWindowList"], Json({5, 6}));
}

TEST_F(EngineCallTest, AnAddressWiderThanTheBuildsIsRefused) {
  const auto setup = [this](const Json& view) {
    return Call("RtcEngine_setupLocalVideo_acc9c38", {{"canvas", {{"view", view}}}});
  };
  // Both ends of the 32-bit range are taken by every build. The negative one is widened with its
  // sign: in 64 bits, INT32_MIN becomes 0xFFFFFFFF80000000.
  for (const std::int64_t fits : {std::int64_t{UINT32_MAX}, std::int64_t{INT32_MIN}}) {
    EXPECT_EQ(setup(fits), Result(0));
    EXPECT_EQ(SdkArguments()[0]["view"], static_cast<std::uintptr_t>(fits));
  }
  constexpr std::uint64_t kWide = std::uint64_t{1} << 32;
  // With 64-bit addresses the wide value has to arrive whole, and the refusals below do not apply.
  if (sizeof(void*) > 4) {
    EXPECT_EQ(setup(kWide + 5), Result(0));
    EXPECT_EQ(SdkArguments()[0]["view"], kWide + 5);
    return;
  }
  // Cut to 32 bits, 2^32 would become a null address and 2^32 + 5 would become 5, so these are
  // refused instead. The list also has the first value below the range and a number with a decimal
  // point.
  for (const Json& wide : {Json(kWide), Json(kWide + 5), Json(UINT64_MAX),
                           Json(std::int64_t{INT32_MIN} - 1), Json(1e10)}) {
    EXPECT_EQ(setup(wide), Failure(-2)) << wide;
    EXPECT_THAT(SdkCalls(), IsEmpty());
    EXPECT_THAT(LineBeforeOutcome(TakeLog(), "RtcEngine_setupLocalVideo_acc9c38"),
                EndsWith("] exception: key canvas.view: wanted an address of 32 bits, found " +
                         wide.dump()));
  }
}

// The reason names the key by its path, what it should hold and what it held.
TEST_F(EngineCallTest, ABadKeyIsLoggedByItsPathFromItsTableAndNothingReachesTheSdk) {
  constexpr char kMute[] = "RtcEngine_muteRemoteAudioStream_dbdc15a";
  constexpr char kRelay[] = "RtcEngine_startOrUpdateChannelMediaRelay_e68f0a4";
  // A path goes down through structures and list entries, as in destInfos[1].channelName. What
  // counts as bad depends on the key: true was taken for soundId above but is refused for role and
  // pitch, and a null structure is read as empty while one that is left out is refused. A text may
  // be optional, like deviceName, and still not be null.
  ExpectRefused(
      "ITavinRtcEngine_wrapper_gen.cpp",
      {
          {kMute, R"({"uid":7})", "key mute: wanted a boolean, found nothing"},
          {kMute, "", "params: wanted an object, found null"},
          {kMute, "[7,true]", "params: wanted an object, found an array"},
          {kMute, R"({"uid":7,"mute":1})", "key mute: wanted a boolean, found a number"},
          // Of several bad keys, the first argument's is reported.
          {kMute, R"({"uid":"7","mute":1})", "key uid: wanted a number, found a string"},
          {"RtcEngine_setClientRole_3426fa6", R"({"role":true})",
           "key role: wanted a number, found a boolean"},
          {"RtcEngine_setLocalVoicePitch_bdb36bb", R"({"pitch":true})",
           "key pitch: wanted a number, found a boolean"},
          {"RtcEngine_renewToken_3a2037f", R"({"token":null})",
           "key token: wanted a string, found null"},
          {"RtcEngine_enableLoopbackRecording_0b8eb79", R"({"enabled":true,"deviceName":null})",
           "key deviceName: wanted a string, found null"},
          {"RtcEngine_configRhythmPlayer_b36c805", "{}",
           "key config: wanted an object, found nothing"},
          {"RtcEngine_configRhythmPlayer_b36c805", R"({"config":{"beatsPerMinute":[]}})",
           "key config.beatsPerMinute: wanted a number, found an array"},
          {"RtcEngine_addVideoWatermark_7480410",
           R"({"watermarkUrl":"w","options":{"visibleInPreview":1}})",
           "key options.visibleInPreview: wanted a boolean, found a number"},
          {"RtcEngine_addVideoWatermark_7480410",
           R"({"watermarkUrl":"w","options":{"positionInPortraitMode":{"x":"1"}}})",
           "key options.positionInPortraitMode.x: wanted a number, found a string"},
          {kRelay, R"({"configuration":{"destInfos":[{},{"channelName":5}],"destCount":2}})",
           "key configuration.destInfos[1].channelName: wanted a string, found a number"},
          {kRelay, R"({"configuration":{"srcInfo":{"uid":"7"}}})",
           "key configuration.srcInfo.uid: wanted a number, found a string"},
          {kRelay, R"({"configuration":{"_kalo_data":[],"destInfos":[{}]}})",
           "key configuration._kalo_data: wanted an object, found an array"},
      });
  ExpectRefused("ITavinRtcEngineEx_wrapper_gen.cpp",
                {{"RtcEngineEx_getConnectionStateEx_c81e1a4", "{}",
                  "key connection: wanted an object, found nothing"}});
}

// The values are picked to break if they pass through a narrower or another type: the greatest
// unsigned 32-bit number, a negative one beyond 32 bits, a boolean, and a text whose quotes need
// escaping.
TEST_F(EngineCallTest, ResultsKeepTheirType) {
  const struct {
    const char* api;
    const char* method;
    Json result;
  } cases[] = {
      {"RtcEngine_createCustomVideoTrack", "engine.createCustomVideoTrack", 4294967295u},
      {"RtcEngine_getCurrentMonotonicTimeInMs", "engine.getCurrentMonotonicTimeInMs", -(1ll << 40)},
      {"RtcEngine_getConnectionState", "engine.getConnectionState", 3},
      {"RtcEngine_isFeatureAvailableOnDevice_a694b62", "engine.isFeatureAvailableOnDevice", true},
      {"RtcEngine_getErrorDescription_46f8ab7", "engine.getErrorDescription", "no \"luck\""},
  };
  for (const auto& [api, method, result] : cases) {
    Script(method, result);
    // One params object serves all rows; type and code are there for the calls that read them.
    EXPECT_EQ(Call(api, R"({"type":1,"code":1})"), Result(result)) << api;
  }
}

TEST_F(EngineCallTest, OutKeysAreWrittenWhateverTheSdkAnswers) {
  // As long as the buffer that the SDK is offered, so the text has to end where the buffer does.
  const std::string full(1024, 'v');
  const struct {
    const char* api;
    const char* method;
    const char* key;
    // What the key holds when the SDK writes nothing: a zero, an empty text or a structure with
    // its starting values.
    Json untouched;
    Json filled;
  } cases[] = {
      {"RtcEngine_createDataStream_b897a63", "engine.createDataStream", "streamId", 0, 5},
      {"RtcEngine_getUserInfoByUid_6b7aee8", "engine.getUserInfoByUid", "userInfo",
       R"({"uid":0,"userAccount":""})"_json, R"({"uid":7,"userAccount":"ann"})"_json},
      {"RtcEngine_uploadLogFile_66d4ecd", "engine.uploadLogFile", "requestId", "", "r1"},
      {"RtcEngineEx_getCallIdEx_b13f7c4", "engine.getCallIdEx", "callId", "", "c1"},
      {"RtcEngine_getExtensionProperty_18768d4", "engine.getExtensionProperty", "value", "", "v"},
      {"RtcEngine_getExtensionProperty_38c9723", "engine.getExtensionProperty", "value", "", full},
  };
  // Holds the keys of all the calls in the table, so the rows need no params of their own.
  const Params params = R"({"reliable":true,"ordered":false,"uid":7,"connection":{},
                            "provider":"p","extension":"e","extensionInfo":{},"key":"k"})";
  for (const auto& [api, method, key, untouched, filled] : cases) {
    // No outs are scripted here, so the output shows the starting value beside the failure.
    Script(method, -3);
    EXPECT_EQ(Call(api, params).json(), Json({{"result", -3}, {key, untouched}})) << api;
    // The outs are a list with one entry for each out argument, so the value is wrapped even when
    // it is a structure itself.
    Script(method, 0, Json::array({filled}));
    EXPECT_EQ(Call(api, params).json(), Json({{"result", 0}, {key, filled}})) << api;
  }
  // Shows the arguments that params did not give: the buffer's length, 1024, and the default
  // source type, 100.
  EXPECT_EQ(SdkCalls().back(), R"(engine.getExtensionProperty("p","e","k",1024,100))");

  EXPECT_EQ(Call("RtcEngine_getVersion_915cb25").text, R"({"build":0,"result":""})");
  // Here the method's own answer is the text and the build number is the out, so the two must not
  // change places.
  Script("engine.getVersion", "4.1", {77});
  EXPECT_EQ(Call("RtcEngine_getVersion_915cb25").text, R"({"build":77,"result":"4.1"})");
}

TEST_F(EngineCallTest, AdvancedAudioOptionsGoInAndComeBack) {
  constexpr char kApi[] = "RtcEngine_setAdvancedAudioOptions_38d986b";
  // Without the key the SDK gets a null pointer, and the output says null rather than showing an
  // empty structure.
  EXPECT_EQ(Call(kApi, "{}").text, R"({"options":null,"result":0})");
  // The SDK changes the structure it was given. The output must show its 1, not the 2 that went
  // in.
  Script("engine.setAdvancedAudioOptions", 0, R"([{"audioProcessingChannels":1}])"_json);
  EXPECT_EQ(Call(kApi, R"({"options":{"audioProcessingChannels":2},"sourceType":3})").text,
            R"({"options":{"audioProcessingChannels":1},"result":0})");
  EXPECT_THAT(SdkCalls(),
              ElementsAre("engine.setAdvancedAudioOptions(null,0)",
                          R"(engine.setAdvancedAudioOptions({"audioProcessingChannels":2},3))"));
}

TEST_F(EngineCallTest, UnsupportedCallsAndCallsWithoutAnSdkEngine) {
  const struct {
    const char* api;
    // The code when there is no SDK engine. With one, all rows answer -4; without one, the first
    // three report the lack of an engine as -7 while the others still answer -4.
    int code_without_engine;
  } unsupported[] = {
      {"RtcEngine_switchCamera", -7},
      {"RtcEngine_isPipSupported", -7},
      {"RtcEngine_setExternalMediaProjection_f337cbf", -7},
      {"RtcEngine_queryInterface_257d192", -4},
      {"RtcEngine_registerPacketObserver_f8b44dd", -4},
      {"RtcEngine_queryCameraFocalLengthCapability_2dee6af", -4},
  };
  for (const auto& row : unsupported) EXPECT_EQ(Call(row.api), Failure(-4)) << row.api;
  EXPECT_THAT(SdkCalls(), IsEmpty());

  RecreateWithoutSdkEngine();
  for (const auto& [api, code] : unsupported) EXPECT_EQ(Call(api), Failure(code)) << api;
  // Taken once here and again after each call below, so every call has to log the reason itself.
  TakeLog();
  // A mix of table-bound and hand-written calls from both modules, so that each way into the
  // library is seen to check for the engine.
  for (const char* api :
       {kInitialize, "RtcEngine_enableAudio", "RtcEngine_getVersion_915cb25",
        "RtcEngine_joinChannel_f097389", "RtcEngine_registerEventHandler_5fc0465",
        "RtcEngine_startDirectCdnStreaming_ed8d77b", "RtcEngine_setSubscribeAudioBlocklist_2d31fd5",
        "RtcEngine_getNtpWallTimeInMs", "RtcEngine_setAppType",
        "RtcEngine_setEarMonitoringAudioFrameParameters_bd46d1d",
        "RtcEngineEx_getConnectionStateEx_c81e1a4", "RtcEngineEx_sendStreamMessageEx_0c34857"}) {
    EXPECT_EQ(Call(api), Failure(-7)) << api;
    EXPECT_THAT(TakeLog(), HasSubstr("rtc engine is not initialized")) << api;
  }

  // These calls succeed without an SDK engine, and the native handle is then reported as 0.
  char byte = 0;
  EXPECT_EQ(Call("RtcEngine_sendMetaData", R"({"metadata":{"size":1},"source_type":0})", {&byte}),
            Result(0));
  EXPECT_EQ(Call("RtcEngine_setMaxMetadataSize", R"({"size":1})"), Result(0));
  EXPECT_EQ(Call("RtcEngine_getNativeHandle").text, R"({"native_handle_str":"0","result":0})");
  EXPECT_EQ(Call("RtcEngine_release"), Result(0));
}

TEST_F(EngineCallTest, JoinsAndLeavesPickTheirOverloadAndOptionalTexts) {
  constexpr char kJoin[] = "RtcEngine_joinChannel_f097389";
  constexpr char kJoinByAccount[] = "RtcEngine_joinChannelWithUserAccountEx_268b977";
  constexpr char kLeaveEx[] = "RtcEngineEx_leaveChannelEx_b03ee9a";
  // Ends with the closing brace but has no opening one, so that a row can put a token in front.
  const std::string account = R"("channelId":"c","userAccount":"a","options":{}})";
  const std::string connection = R"({"channelId":"c","localUid":9})";
  // What leave options hold when no key is given: all three stops are on.
  const std::string stop_all =
      R"({"stopAllEffect":true,"stopAudioMixing":true,"stopMicrophoneRecording":true})";
  // For joinChannel a token that is left out is null and an empty one stays empty, yet
  // joinChannelWithUserAccountEx turns an empty one into null. Options without a key show as null
  // where a join passes them on. leaveChannelEx takes the short overload when options are left out
  // and the long one for {}, so the presence of the key decides, not its content.
  ExpectPassed({
      {kJoin, R"({"channelId":"c","uid":7})", R"(joinChannel(null,"c",null,7))"},
      {kJoin, R"({"token":"","channelId":"c","info":"i","uid":7})", R"(joinChannel("","c","i",7))"},
      {"RtcEngine_joinChannel_cdbb747",
       R"({"token":"t","channelId":"c","uid":7,"options":{"publishCameraTrack":true}})",
       R"(joinChannel("t","c",7,{"publishCameraTrack":true}))"},
      {"RtcEngine_joinChannelWithUserAccount_0e4f59e", R"({"token":"",)" + account,
       R"(joinChannelWithUserAccount("","c","a"))"},
      {"RtcEngine_joinChannelWithUserAccount_4685af9", R"({"token":"t",)" + account,
       R"(joinChannelWithUserAccount("t","c","a",null))"},
      {kJoinByAccount, R"({"token":"t",)" + account,
       R"(joinChannelWithUserAccountEx("t","c","a",null,false))"},
      {kJoinByAccount, R"({"token":"",)" + account,
       R"(joinChannelWithUserAccountEx(null,"c","a",null,false))"},
      {"RtcEngine_preloadChannelWithUserAccount_0e4f59e", '{' + account,
       R"(preloadChannelWithUserAccount(null,"c","a"))"},
      {"RtcEngineEx_joinChannelEx_a3cd08c", R"({"options":{},"connection":)" + connection + '}',
       "joinChannelEx(null," + connection + ",null,false)"},
      {"RtcEngine_leaveChannel", "", "leaveChannel()"},
      {"RtcEngine_leaveChannel_2c0e3aa", R"({"options":{}})", "leaveChannel(" + stop_all + ')'},
      {kLeaveEx, R"({"connection":)" + connection + '}', "leaveChannelEx(" + connection + ')'},
      {kLeaveEx, R"({"options":{},"connection":)" + connection + '}',
       "leaveChannelEx(" + connection + ',' + stop_all + ')'},
      {"RtcEngineEx_leaveChannelWithUserAccountEx_8bbe372", '{' + account,
       R"(leaveChannelWithUserAccountEx("c","a",)" + stop_all + ')'},
      {"RtcEngine_startPreview_4fd718e", R"({"sourceType":2})", "startPreview(2)"},
      {"RtcEngine_stopPreview", "", "stopPreview()"},
  });
  // joinChannel does without a token but does not take null for one;
  // joinChannelWithUserAccount_0e4f59e needs the key, even if its text is empty.
  ExpectRefused(
      "ITavinRtcEngine_wrapper.cpp",
      {
          {kJoin, R"({"token":null,"channelId":"c","uid":7})",
           "key token: wanted a string, found null"},
          {"RtcEngine_joinChannelWithUserAccount_0e4f59e", R"({"channelId":"c","userAccount":"a"})",
           "key token: wanted a string, found nothing"},
      });
  // The options are read before the SDK is called, so a bad one leaves the channel as it was.
  ExpectRefused("ITavinRtcEngineEx_wrapper.cpp",
                {{kLeaveEx, R"({"connection":{},"options":{"stopAllEffect":1}})",
                  "key options.stopAllEffect: wanted a boolean, found a number"}});
}

TEST_F(EngineCallTest, AConnectionWithoutAChannelIdCanBeJoinedAndLeft) {
  // The connection is an object without keys: the object itself is required, but its channelId is
  // not.
  for (const char* api : {"RtcEngineEx_joinChannelEx_a3cd08c", "RtcEngineEx_leaveChannelEx_c81e1a4",
                          "RtcEngineEx_leaveChannelEx_b03ee9a"}) {
    EXPECT_EQ(Call(api, R"({"connection":{},"options":{}})"), Result(0)) << api;
  }
}

TEST_F(EngineCallTest, AUidListIsPassedUpToItsCountAndNeverBeyondItsEnd) {
  constexpr char kList[] = "RtcEngine_setSubscribeAudioBlocklist_2d31fd5";
  constexpr char kListEx[] = "RtcEngineEx_setSubscribeVideoAllowlistEx_9f1e85c";
  constexpr char kPriority[] = "RtcEngine_setHighPriorityUserList_ab88726";
  constexpr char kPriorityEx[] = "RtcEngineEx_setHighPriorityUserListEx_8736b5c";
  // With a count of 0 the list may be left out. The text in the third place lies beyond the count
  // of 2 and is not looked at.
  ExpectPassed({
      {kList, R"({"uidNumber":0})", "setSubscribeAudioBlocklist([],0)"},
      {kList, R"({"uidNumber":2,"uidList":[7,4294967295,"unread"]})",
       "setSubscribeAudioBlocklist([7,4294967295],2)"},
      {kListEx, R"({"uidNumber":1,"uidList":[7],"connection":{"localUid":9}})",
       R"(setSubscribeVideoAllowlistEx([7],1,{"channelId":"","localUid":9}))"},
      {kPriority, R"({"uidNum":1,"uidList":[7],"option":3})", "setHighPriorityUserList([7],1,3)"},
      {kPriorityEx, R"({"uidNum":1,"uidList":[7],"option":3,"connection":{"localUid":9}})",
       R"(setHighPriorityUserListEx([7],1,3,{"channelId":"","localUid":9}))"},
  });
  // The list has to be an array, then the count has to lie within its length, and only then are
  // entries read. So 2147483647 with an empty list is refused by its count, and a bad entry is
  // named by its index.
  ExpectRefused(
      "ITavinRtcEngine_wrapper.cpp",
      {
          {kList, R"({"uidNumber":2,"uidList":[7]})",
           "key uidNumber: wanted 0 to 1 (the length of uidList), found 2"},
          {kList, R"({"uidNumber":-1,"uidList":[7]})",
           "key uidNumber: wanted 0 to 1 (the length of uidList), found -1"},
          {kList, R"({"uidNumber":2,"uidList":[7,"8"]})",
           "key uidList[1]: wanted a number, found a string"},
          {kList, R"({"uidNumber":1,"uidList":7})", "key uidList: wanted an array, found a number"},
          {kList, R"({"uidNumber":1})", "key uidList: wanted an array, found nothing"},
          {kPriority, R"({"uidNum":2147483647,"uidList":[],"option":0})",
           "key uidNum: wanted 0 to 0 (the length of uidList), found 2147483647"},
          // The count, then the list, then the keys after them.
          {kPriority, R"({"uidNum":1,"uidList":["7"]})",
           "key uidList[0]: wanted a number, found a string"},
      });
  ExpectRefused("ITavinRtcEngineEx_wrapper.cpp",
                {
                    {kListEx, R"({"uidNumber":2,"uidList":[7],"connection":{}})",
                     "key uidNumber: wanted 0 to 1 (the length of uidList), found 2"},
                    // A subscribe list reads its connection first; the high-priority one last.
                    {kListEx, R"({"uidNumber":-1,"uidList":[]})",
                     "key connection: wanted an object, found nothing"},
                    {kPriorityEx, R"({"uidNum":-1,"uidList":[]})",
                     "key uidNum: wanted 0 to 0 (the length of uidList), found -1"},
                });
}

TEST_F(EngineCallTest, RawBytesGoToTheSdkByAddress) {
  // The 0 in the middle would end a text, so three bytes at the SDK show that the length key
  // decides.
  std::uint8_t bytes[] = {1, 0, 255};
  const Params params = R"({"streamId":4,"length":3,"connection":{"channelId":"c"}})";
  for (const char* api :
       {"RtcEngine_sendStreamMessage_8715a45", "RtcEngineEx_sendStreamMessageEx_0c34857",
        "RtcEngine_sendAudioMetadata_878f309", "RtcEngineEx_sendAudioMetadataEx_e2bf1c4"}) {
    EXPECT_EQ(Call(api, params, {bytes}), Result(0)) << api;
  }
  // Without a buffer a stream message is refused, while audio metadata is passed on with no bytes
  // and the length unchanged. That is why the list below has five calls and not six.
  EXPECT_EQ(Call("RtcEngine_sendStreamMessage_8715a45", params), Failure(-2));
  EXPECT_EQ(Call("RtcEngine_sendAudioMetadata_878f309", params), Result(0));
  EXPECT_THAT(
      SdkCalls(),
      ElementsAre("engine.sendStreamMessage(4,[1,0,255],3)",
                  R"(engine.sendStreamMessageEx(4,[1,0,255],3,{"channelId":"c","localUid":0}))",
                  "engine.sendAudioMetadata([1,0,255],3)",
                  R"(engine.sendAudioMetadataEx({"channelId":"c","localUid":0},[1,0,255],3))",
                  "engine.sendAudioMetadata([],3)"));
}

// Params that are no object take no buffer, but a structure of another type is read as {}, with a
// buffer as without one.
TEST_F(EngineCallTest, ARawBufferGoesIntoAStructureOfAnotherTypeAsIntoAnEmptyOne) {
  // Zeroed and aligned to 8 bytes, so code that reads numbers or addresses from it finds zeros on
  // a fitting boundary.
  alignas(8) std::uint8_t bytes[4096] = {};
  EXPECT_EQ(Call("RtcEngine_setupLocalVideo_acc9c38", "7", {bytes}).code, -2);
  EXPECT_THAT(SdkCalls(), IsEmpty());
  EXPECT_THAT(TakeLog(), HasSubstr("] exception: params: wanted an object, found a number\r\n"));

  const std::pair<const char*, const char*> cases[] = {
      {"RtcEngine_setupLocalVideo_acc9c38", "canvas"},
      {"MediaEngine_pullAudioFrame_2c74a9c", "frame"},
  };
  for (const auto& [api, key] : cases) {
    // The module's first call queries its SDK object.
    Call(api, {{key, Json::object()}});
    // Drops that query, which would otherwise be noted for the first comparison alone.
    SdkCalls();
    // Runs everything without a buffer and with one; the reference call with {} is made anew for
    // each, as the two may differ.
    for (const std::vector<void*>& buffers : {std::vector<void*>{}, std::vector<void*>{bytes}}) {
      const Outcome empty = Call(api, {{key, Json::object()}}, buffers);
      const std::vector<std::string> sdk_calls = SdkCalls();
      // If the reference itself failed, equal outcomes below would prove nothing, so the test ends
      // here.
      ASSERT_EQ(empty.code, 0) << api;
      for (const Json& other : {Json("x"), Json::array({1}), Json(7), Json(true)}) {
        SCOPED_TRACE(std::string(api) + ' ' + other.dump() + ' ' + std::to_string(buffers.size()));
        // Both the outcome and the SDK's arguments have to match, so a value that was read
        // differently would show on either side.
        EXPECT_EQ(Call(api, {{key, other}}, buffers), empty);
        EXPECT_EQ(SdkCalls(), sdk_calls);
      }
    }
  }
}

TEST_F(EngineCallTest, CodecEntriesAreReadNoFurtherThanOfferedOrFilled) {
  constexpr char kApi[] = "RtcEngine_queryCodecCapability_ddf4f31";
  // codecType comes from the script; the other keys hold the starting values of an entry that the
  // SDK has not filled in.
  const Json entry = R"({"codecType":2,"codecCapMask":0,
                         "codecLevels":{"hwDecodingLevel":-1,"swDecodingLevel":-1}})"_json;
  const struct {
    const char* params;
    int offered;
    int code;
    int reported;
    // How many entries the output may hold: none when the code is a failure or the reported number
    // is negative, otherwise the smaller of offered and reported. With 2 offered and 9 reported, 2
    // are read; with 0 offered and 3 reported, none.
    std::size_t written;
  } cases[] = {
      {"{}", 32, 0, 1, 1},           {"{}", 32, -4, 1, 0},
      {R"({"size":2})", 2, 0, 9, 2}, {R"({"size":2})", 2, 0, -1, 0},
      {R"({"size":0})", 0, 0, 3, 0},
  };
  for (const auto& [params, offered, code, reported, written] : cases) {
    Script("engine.queryCodecCapability", code,
           {R"([{"codecType":2},{"codecType":2}])"_json, reported});
    // size repeats what the SDK reported, even 9 or -1, so the host must count codecInfo itself.
    EXPECT_EQ(
        Call(kApi, params).json(),
        Json({{"codecInfo", Json::array_t(written, entry)}, {"result", code}, {"size", reported}}));
    // The SDK is told how many entries there is room for: 32 unless params give a size.
    EXPECT_EQ(SdkArguments()[0], offered);
  }
  // The size is checked before the SDK is called. 65537 is the first one above the range.
  ExpectRefused(
      "ITavinRtcEngine_wrapper.cpp",
      {{kApi, R"({"size":-1})", "key size: wanted a count from 0 to 65536, found -1"},
       {kApi, R"({"size":65537})", "key size: wanted a count from 0 to 65536, found 65537"},
       {kApi, R"({"size":2147483647})",
        "key size: wanted a count from 0 to 65536, found 2147483647"}});
}

TEST_F(EngineCallTest, AListOfScreenCaptureSourcesIsTheHostsToRelease) {
  constexpr char kGet[] = "RtcEngine_getScreenCaptureSources_f3e02cb";
  constexpr char kRelease[] = "RtcEngine_releaseScreenCaptureSources";
  const Params params =
      R"({"thumbSize":{"width":1,"height":2},"iconSize":{"width":3,"height":4},"includeScreen":true})";
  // Counted before the call, because the fixture's engine has live objects of its own.
  const int objects = standin::LiveObjects();

  const Json output = Call(kGet, params).json();
  EXPECT_THAT(SdkCalls(), ElementsAre(R"(engine.getScreenCaptureSources({"height":2,"width":1},)"
                                      R"({"height":4,"width":3},true))"));
  // An assertion, since the next line reads the second entry.
  ASSERT_EQ(output["result"].size(), 2u);
  EXPECT_EQ(output["result"][1]["sourceName"], "Window");
  // The list stays alive for the host, as one object more, until its address is handed to the
  // release call.
  EXPECT_EQ(standin::LiveObjects(), objects + 1);
  EXPECT_EQ(Call(kRelease, "", {reinterpret_cast<void*>(output["sources"].get<std::uintptr_t>())}),
            Result(0));
  EXPECT_EQ(standin::LiveObjects(), objects);

  // The sizes are read before the list is made, so a bad one leaves nothing to release.
  ExpectRefused("ITavinRtcEngine_wrapper.cpp",
                {{kGet, R"({"thumbSize":{"width":1}})",
                  "key thumbSize.height: wanted a number, found nothing"}});
  Script("engine.getScreenCaptureSources", nullptr);
  // A null list is no failure: the host sees no sources and the address 0, and a release without a
  // buffer is accepted.
  EXPECT_EQ(Call(kGet, params).text, R"({"result":[],"sources":0})");
  EXPECT_EQ(Call(kRelease, R"({"sources":0})"), Result(0));
}

TEST_F(EngineCallTest, NtpTimeKeepsAllItsBits) {
  // The greatest 64-bit number is beyond what a double holds exactly, so the output also carries
  // it as a text.
  Script("engine.getNtpWallTimeInMs", UINT64_MAX);
  EXPECT_EQ(Call("RtcEngine_getNtpWallTimeInMs").text,
            R"({"result":18446744073709551615,"result_str":"18446744073709551615"})");
}

TEST_F(EngineCallTest, TheLogFollowsTheSdksLevelsWhateverTheSdkAnswers) {
  // The SDK refuses every level in this test, which must not keep the log from following.
  Script("engine.setLogLevel", -1);
  // Each pair has the SDK's level and the lowest level that the log then writes. Every row expects
  // another level than the row before it, so a call that changed nothing would show.
  const std::pair<int, int> levels[] = {{2, 3}, {0, 2}, {4, 4}, {1, 2}, {8, 5}, {-1, 2}};
  for (const auto& [sdk_level, level] : levels) {
    EXPECT_EQ(Call("RtcEngine_setLogLevel_f125d83", {{"level", sdk_level}}), Result(-1));
    EXPECT_EQ(SdkArguments()[0], sdk_level);
    EXPECT_EQ(LowestLoggedLevel(), level) << sdk_level;
  }

  Script("engine.setParameters", -1);
  // Read as params are, to the same depth: the 500,000 brackets stop at the 101st.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The log stands at 2 from the last pair above. In these rows 1 needs a text that parses whole
  // and has true under that key at the top level. The number 1 is not true, a nested key is not
  // seen, and 1e999 is beyond a double. nested(100) inside the object makes 101 levels, one too
  // many, while nested(99) makes 100. The row with false follows one with true, so it is seen to
  // bring the level back to 2.
  const std::pair<std::string, int> parameters[] = {
      {R"({"rtc.enable_debug_log":1})", 2},
      {R"({"a":{"rtc.enable_debug_log":true}})", 2},
      {R"({"rtc.enable_debug_log":true)", 2},
      {R"({"rtc.enable_debug_log":true,"a":1e999})", 2},
      {R"({"rtc.enable_debug_log":true,"a":)" + nested(100) + "}", 2},
      {R"({"rtc.enable_debug_log":)" + std::string(500'000, '['), 2},
      {R"({"a":0,"rtc.enable_debug_log":true})", 1},
      {R"({"rtc.enable_debug_log":false})", 2},
      {R"({"rtc.enable_debug_log":true,"a":)" + nested(99) + "}", 1},
  };
  for (const auto& [text, level] : parameters) {
    EXPECT_EQ(Call("RtcEngine_setParameters_3a2037f", {{"parameters", text}}), Result(-1));
    // The SDK gets the text as it came, even when the log could not parse it.
    EXPECT_EQ(SdkArguments()[0], text);
    // Shortened because one of the texts has 500,000 brackets.
    EXPECT_EQ(LowestLoggedLevel(), level) << text.substr(0, 60);
  }
}

TEST_F(EngineCallTest, TheLogFollowsTheSdksFileAndSizeUnlessTheyAreEmpty) {
  constexpr char kFile[] = "RtcEngine_setLogFile_3a2037f";
  constexpr char kSize[] = "RtcEngine_setLogFileSize_2626ac7";
  // In 32 bits this many kilobytes are 1024 bytes.
  constexpr std::uint32_t kWrapping = (1 << 22) + 1;
  // An empty path and a size of 0 still go to the SDK, but the log keeps its file and size.
  ExpectPassed({
      {kFile, R"({"filePath":""})", R"(setLogFile(""))"},
      {kSize, R"({"fileSizeInKBytes":0})", "setLogFileSize(0)"},
  });
  // The first half shows that the log is still being written, so the lack of a reset is not just
  // the lack of a log.
  EXPECT_THAT(TakeLog(), AllOf(HasSubstr("fileSizeInKBytes"), Not(HasSubstr("reset logger"))));

  // 2^22 + 1 kilobytes are 2^32 + 1024 bytes. Cut to 32 bits that would be a limit of 1 KB, and
  // the two kilobytes written by LogRotates would rotate the log.
  Call(kSize, {{"fileSizeInKBytes", kWrapping}});
  EXPECT_FALSE(LogRotates());
  Call(kInitialize, {{"context", {{"logConfig", {{"fileSizeInKB", kWrapping}}}}}});
  EXPECT_FALSE(LogRotates());
  // Has to come after the checks for false, since a rotated file stays in the folder. The SDK
  // still answers -17 from the row above, and the log takes the size all the same.
  Call(kSize, {{"fileSizeInKBytes", 1}});
  EXPECT_TRUE(LogRotates());

  // Only the folder is taken from the path; the library keeps its own file name, so moved/sdk.log
  // puts its log at moved/tavin-kalo.log.
  Call(kFile, {{"filePath", Utf8(folder_ / "moved") + "/sdk.log"}});
  EXPECT_THAT(ReadFile(folder_ / "moved" / "tavin-kalo.log"), HasSubstr("reset logger"));
}

TEST_F(EngineCallTest, InitializeAppliesTheLogSettingsOnceItHasReadThem) {
  // Level 8 would silence error lines. That the reason is found in the log shows that no setting
  // was applied before the bad key was met.
  ExpectRefused("ITavinRtcEngine_wrapper.cpp",
                {{kInitialize, R"({"context":{"logConfig":{"level":8},"domainLimit":0}})",
                  "key context.domainLimit: wanted a boolean, found a number"}});

  // The SDK refuses, and the log's settings are applied even so.
  Script("engine.initialize", -101);
  EXPECT_EQ(Call(kInitialize, R"({"context":{"appId":"app","logConfig":{"level":4}}})"),
            Result(-101));
  const Json settings = SdkArguments()[0];
  EXPECT_EQ(settings["appId"], "app");
  // Keys that are left out reach the SDK with their defaults, an empty path and 2048 KB.
  EXPECT_EQ(settings["logConfig"], R"({"filePath":"","fileSizeInKB":2048,"level":4})"_json);
  EXPECT_EQ(LowestLoggedLevel(), KALO_LOG_LEVEL_ERROR);

  Call(kInitialize, R"({"context":{"logConfig":{"fileSizeInKB":1}}})");
  EXPECT_TRUE(LogRotates());
  // Here the path is the log's folder itself, whereas setLogFile took the folder of a file path.
  Call(kInitialize, {{"context", {{"logConfig", {{"filePath", Utf8(folder_ / "moved")}}}}}});
  EXPECT_THAT(ReadFile(folder_ / "moved" / "tavin-kalo.log"), HasSubstr("reset logger"));
}

TEST_F(EngineCallTest, AModuleRunsOneCallAtATimeAndDelaysNoOther) {
  // Has no time limit, so a condition that never comes true shows as a hang and not as a failed
  // check.
  const auto await = [](auto condition) {
    while (!condition()) std::this_thread::yield();
  };

  // The SDK's unregister call waits for a running callback, which holds that call inside the SDK.
  std::promise<void> entered, resume;
  // The promises are declared before the threads and so outlive them: each jthread joins when it
  // is destroyed. For the same reason nothing below may leave the test before resume is set, or
  // those joins would wait forever.
  listener_.OnEvent([&](EventRecord&) {
    entered.set_value();
    resume.get_future().wait();
  });
  Call("RtcEngine_registerAudioSpectrumObserver_0406ea7", "", {listener_.handle()});
  // Dropped so that the next SDK call to be noted can only be the unregister call.
  SdkCalls();
  std::jthread callback([] {
    Fire<media::IAudioSpectrumObserver>("engine",
                                        [](auto& observer) { observer.onLocalAudioSpectrum({}); });
  });
  // The callback has to be running before the unregister call starts, or that call would have
  // nothing to wait for.
  entered.get_future().wait();
  std::jthread slow([this] {
    Call("RtcEngine_unregisterAudioSpectrumObserver_0406ea7", "", {listener_.handle()});
  });
  // Once the call is noted it is inside the SDK, and its module is taken. This also uses up the
  // note, which is why the later lists do not have it.
  await([] { return !SdkCalls().empty(); });

  std::jthread waiting([this] { Call("RtcEngine_enableAudio"); });
  // The waiting call logs its name before it gets its turn. Seeing it in the file shows that it
  // has arrived, so its absence from the SDK's calls means that it is held back.
  await([this] {
    return ReadFile(folder_ / "tavin-kalo.log").find("enableAudio") != std::string::npos;
  });
  // A call of the other module comes through at once, and it is the only one that reaches the SDK.
  EXPECT_EQ(Call("RtcEngineEx_stopChannelMediaRelayEx_c81e1a4", R"({"connection":{}})"), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre(HasSubstr("stopChannelMediaRelayEx")));

  // Ends the callback, so the unregister call returns and the waiting call gets its turn.
  resume.set_value();
  waiting.join();
  EXPECT_THAT(SdkCalls(), ElementsAre("engine.enableAudio()"));
}

class EngineLifeTest : public HostTest {
 protected:
  // The API engine goes first because it gives its observers back to the SDK engine, which must
  // still be alive then. An owned SDK engine went with it, so only a shared one is released here.
  ~EngineLifeTest() override {
    Destroy();
    if (shared_) rtc::IRtcEngine::release(/*sync=*/true);
  }

  // Replaces the fixture's API engine by one that is handed an SDK engine from outside. That
  // engine then belongs to the test, and the destructor releases it.
  void Share() {
    Destroy();
    shared_ = rtc::createTavinRtcEngine();
    Recreate(shared_);
  }

  // Hands the same listener to four kinds of observer. One params object serves all four calls,
  // and the notes are dropped so that a test sees only what follows.
  void RegisterEveryObserver() {
    for (const char* api : {"RtcEngine_registerMediaMetadataObserver_8701fec",
                            "RtcEngine_registerAudioSpectrumObserver_0406ea7",
                            "RtcEngine_registerAudioEncodedFrameObserver_ed4a177",
                            "RtcEngine_startDirectCdnStreaming_ed8d77b"}) {
      EXPECT_EQ(Call(api, R"({"config":{"postionType":1},"publishUrl":"u","options":{}})",
                     {listener_.handle()}),
                Result(0));
    }
    SdkCalls();
  }

  // Null as long as the API engine owns its SDK engine.
  rtc::IRtcEngine* shared_ = nullptr;
};

TEST_F(EngineLifeTest, AnOwnedEngineIsReleasedByDestructionAlone) {
  // Removes the fixture's own engine and its notes, so the list below begins with the creation.
  Destroy();
  SdkCalls();
  engine_ = CreateKaloApiEngine(nullptr);
  // Answers 0 without an SDK call, and the next call still reaches the engine.
  EXPECT_EQ(Call("RtcEngine_release"), Result(0));
  EXPECT_EQ(Call("RtcEngine_enableAudio"), Result(0));
  EXPECT_THAT(SdkCalls(), ElementsAre("sdk.createTavinRtcEngine()", "engine.enableAudio()"));

  RegisterEveryObserver();
  // The engine is released with its observers still registered; they are not taken back one by
  // one.
  Destroy();
  EXPECT_THAT(SdkCalls(), ElementsAre("sdk.release(true)"));
}

TEST_F(EngineLifeTest, ASharedEngineGivesBackTheObserversThatItHolds) {
  Share();
  const std::uintptr_t address = AddressOf(shared_);
  // The address is given twice, as a number and as a text, for a host whose numbers cannot hold it
  // exactly.
  EXPECT_EQ(Call("RtcEngine_getNativeHandle").json(),
            Json({{"result", address}, {"native_handle_str", std::to_string(address)}}));
  // With nothing else registered, only the event handler is given back, and the engine is not
  // released.
  Destroy();
  EXPECT_THAT(SdkCalls(), ElementsAre("engine.unregisterEventHandler()"));

  Recreate(shared_);
  RegisterEveryObserver();
  Destroy();
  // The encoded-frame observer is given back by registering none in its place, with postionType 2
  // instead of the 1 it was registered with. The streaming handler has no call in this list; the
  // test of a stream that outlives its API engine covers it.
  EXPECT_THAT(
      SdkCalls(),
      ElementsAre(
          "engine.unregisterEventHandler()",
          R"(engine.registerAudioEncodedFrameObserver({"encodingType":131842,"postionType":2},false))",
          "engine.unregisterAudioSpectrumObserver()", "engine.unregisterMediaMetadataObserver(0)"));
}

TEST_F(EngineLifeTest, ASharedEngineSendsEventsEvenIfItRefusesInitialize) {
  // Fire returns the number of handlers that it reached, which the last check relies on.
  const auto fire = [] {
    return Fire<rtc::IRtcEngineEventHandlerEx>("engine",
                                               [](auto& handler) { handler.onCameraReady(); });
  };
  Share();
  Call("RtcEngine_registerEventHandler_5fc0465", "", {listener_.handle()});
  // Even after this refusal the event handler is registered, and only after initialize, as the
  // order of the two calls shows.
  Script("engine.initialize", -8);
  EXPECT_EQ(Call(kInitialize, R"({"context":{}})"), Result(-8));
  EXPECT_THAT(SdkCalls(),
              ElementsAre(HasSubstr("engine.initialize("), "engine.registerEventHandler()"));
  fire();
  EXPECT_EQ(listener_.TakeOne().name, "RtcEngineEventHandler_onCameraReady");

  Destroy();
  // Zero means that the SDK engine holds no handler any more, not merely that the listener heard
  // nothing.
  EXPECT_EQ(fire(), 0);
}

TEST_F(EngineLifeTest, AStreamThatOutlivesItsApiEngineReachesNoHandler) {
  Share();
  RegisterEveryObserver();
  Destroy();
  // The SDK still holds the streaming handler and calls it after the API engine is gone, so that
  // object has to outlive the API engine and must no longer pass anything on.
  EXPECT_EQ(Fire<rtc::IDirectCdnStreamingEventHandler>(
                "engine", [](auto& handler) { handler.onDirectCdnStreamingStats({}); }),
            1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

TEST_F(EngineLifeTest, ObserversThatASharedEngineWillNotGiveBackReachNoHandler) {
  Share();
  // The event handler is registered with initialize, so it takes this call to have all four kinds
  // in place.
  Initialize();
  RegisterEveryObserver();
  // Lets every attempt to give an observer back fail, so the SDK engine keeps all of them.
  for (const char* method :
       {"engine.unregisterEventHandler", "engine.registerAudioEncodedFrameObserver",
        "engine.unregisterAudioSpectrumObserver", "engine.unregisterMediaMetadataObserver"}) {
    Script(method, -1);
  }
  Destroy();
  // One call for each kind makes 4 when all are still held. The objects have to stay alive and
  // answer for themselves: getMaxMetadataSize gives 512 with no API engine behind it, and the
  // listener hears nothing.
  const int called =
      Fire<rtc::IRtcEngineEventHandlerEx>("engine", [](auto& late) { late.onCameraReady(); }) +
      Fire<rtc::IAudioEncodedFrameObserver>(
          "engine", [](auto& late) { late.onMixedAudioEncodedFrame(nullptr, 0, {}); }) +
      Fire<media::IAudioSpectrumObserver>("engine",
                                          [](auto& late) { late.onLocalAudioSpectrum({}); }) +
      Fire<rtc::IMetadataObserver>("engine",
                                   [](auto& late) { EXPECT_EQ(late.getMaxMetadataSize(), 512); });
  EXPECT_EQ(called, 4);
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

}  // namespace
}  // namespace tavin::test
