// The library against an SDK that Microsoft's compiler built: each kind of call reaches the right
// method with the right arguments, and the SDK's calls into the library's observers arrive as the
// right events and answers.
#include "microsoft/sdk/microsoft_sdk.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "host.h"

namespace tavin::test {
namespace {

// Taking the notes also empties them, so each call returns just what was written since the one
// before. Tests therefore call it bare to discard the notes of their preparations. The text
// "a()\nb()\n" gives two entries, and an empty text gives none.
std::vector<std::string> Notes() {
  std::vector<std::string> notes;
  // The stream copies the text, so the lines stay valid whatever later happens to the SDK's
  // buffer.
  std::istringstream lines(MicrosoftSdkTakeNotes());
  for (std::string line; std::getline(lines, line);) notes.push_back(line);
  return notes;
}

// A call that reaches no method of the SDK's lands in _purecall, and cannot come back.
void ReportMissingMethod() {
  // The notes taken here are those of the calls that did arrive since the last take, which shows
  // how far the library got before the missing slot.
  std::fprintf(stderr, "The library called a method that the SDK lacks, after:\n%s",
               MicrosoftSdkTakeNotes());
  // _Exit need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  // Ends the process at once, without destructors or exit handlers. Returning is no choice:
  // _purecall would then loop forever and the test run would hang.
  std::_Exit(3);
}

// Each test gets a library engine of its own, but the SDK's objects, their reference counts and
// the notes are static and pass from one test to the next.
class MicrosoftSdkTest : public testing::Test {
 protected:
  MicrosoftSdkTest() {
    InitKaloLogger("logs/microsoft", 1 << 20, KALO_LOG_LEVEL_WARNING);
    // Set before the engine is created, so that a missing method reached during creation is
    // already reported instead of looping in _purecall.
    MicrosoftSdkOnMissingMethod(ReportMissingMethod);
    // The library is given the SDK's engine as a bare pointer, and all its calls go through that
    // object's virtual table.
    engine_ = CreateKaloApiEngine(MicrosoftSdkEngine());
    // Drops what creating the engine wrote, along with anything the previous test and its teardown
    // left behind.
    Notes();
  }
  // This body runs before the members are destroyed, so the engine is gone before listener_, whose
  // handle its observers may hold.
  ~MicrosoftSdkTest() override { DestroyKaloApiEngine(engine_); }

  Outcome Call(const char* name, const Params& params = "", std::vector<void*> buffers = {}) {
    return CallEngine(engine_, name, params, std::move(buffers));
  }
  // A call whose handler succeeded; its output.
  Json Output(const char* name, const Params& params = "", std::vector<void*> buffers = {}) {
    // Buffers is moved on, so the vector is empty here afterwards.
    const Outcome outcome = Call(name, params, std::move(buffers));
    EXPECT_EQ(outcome.code, KALO_OK) << name << ' ' << outcome.text;
    // After a failure the caller gets a null Json, so an expectation about a member of the output
    // fails too, while the test goes on.
    return outcome.code == KALO_OK ? outcome.json() : Json();
  }

  int CreatePlayer() {
    // The id comes from the SDK object's getMediaPlayerId, and the calls on the player name it as
    // playerId.
    const int id = Output("RtcEngine_createMediaPlayer")["result"];
    // Drops the notes of the creation, so that a test can match the calls that follow exactly.
    Notes();
    return id;
  }

  KaloEngineHandle engine_;
  Listener listener_;
};

// One row of the table: the host's call, and what it must leave behind in the SDK and in the
// output.
struct OverloadCase {
  const char* api;
  // Null stands for a call without parameters and is turned into an empty text, not into the JSON
  // word null.
  Json params;
  // The whole line as Notes::Add writes it, without the line break.
  const char* note;
  int result;  // Which overload answered.
};

// One overload of each set that the engine, the Ex engine, the audio device manager, the media
// player and the music content center declare. The last two follow the SDK's own declarations.
TEST_F(MicrosoftSdkTest, EachOverloadReachesItsOwnMethod) {
  // Shared by the Ex calls, whose notes show "lobby" and 7 as the proof that the connection
  // crossed.
  const Json connection = {{"channelId", "lobby"}, {"localUid", 7}};
  const int player = CreatePlayer();
  // The suffix of the api name chooses the overload, and the number in the note shows which method
  // was reached. Values that the host leaves out come from the library's defaults: an empty
  // streamConfig is noted as setDualStreamMode_1(1,5), and a recording config without a quality
  // ends in 1. Such rows check that the untouched fields lie where the SDK reads them.
  const std::vector<OverloadCase> cases = {
      {"RtcEngine_setClientRole_3426fa6", {{"role", 2}}, "setClientRole_2(2)", 2},
      {"RtcEngine_setClientRole_b46cc48",
       {{"role", 1}, {"options", {{"audienceLatencyLevel", 1}}}},
       "setClientRole_1(1,1)",
       1},
      {"RtcEngine_joinChannel_f097389",
       {{"token", "t"}, {"channelId", "lobby"}, {"info", "i"}, {"uid", 7}},
       R"(joinChannel_2("t","lobby","i",7))",
       2},
      {"RtcEngine_joinChannel_cdbb747",
       {{"token", "t"},
        {"channelId", "lobby"},
        {"uid", 7},
        {"options", {{"publishCameraTrack", false}}}},
       R"(joinChannel_1("t","lobby",7,true,false))",
       1},
      {"RtcEngine_joinChannelWithUserAccount_0e4f59e",
       {{"token", "t"}, {"channelId", "lobby"}, {"userAccount", "ana"}},
       R"(joinChannelWithUserAccount_2("t","lobby","ana"))",
       2},
      {"RtcEngine_joinChannelWithUserAccount_4685af9",
       {{"token", "t"},
        {"channelId", "lobby"},
        {"userAccount", "ana"},
        {"options", {{"publishMicrophoneTrack", true}}}},
       R"(joinChannelWithUserAccount_1("t","lobby","ana",true))",
       1},
      {"RtcEngine_leaveChannel", nullptr, "leaveChannel_2()", 2},
      {"RtcEngine_leaveChannel_2c0e3aa",
       {{"options", {{"stopAudioMixing", false}}}},
       "leaveChannel_1(false,true)",
       1},
      {"RtcEngine_setAudioProfile_ac39c15", {{"profile", 3}}, "setAudioProfile_2(3)", 2},
      {"RtcEngine_setAudioProfile_d944543",
       {{"profile", 3}, {"scenario", 5}},
       "setAudioProfile_1(3,5)",
       1},
      {"RtcEngine_startPreview", nullptr, "startPreview_2()", 2},
      {"RtcEngine_startPreview_4fd718e", {{"sourceType", 2}}, "startPreview_1(2)", 1},
      {"RtcEngine_stopPreview", nullptr, "stopPreview_2()", 2},
      {"RtcEngine_stopPreview_4fd718e", {{"sourceType", 2}}, "stopPreview_1(2)", 1},
      {"RtcEngine_enableDualStreamMode_5039d15",
       {{"enabled", true}},
       "enableDualStreamMode_2(true)",
       2},
      {"RtcEngine_enableDualStreamMode_9822d8a",
       {{"enabled", true},
        {"streamConfig", {{"dimensions", {{"width", 320}, {"height", 180}}}, {"kBitrate", 80}}}},
       "enableDualStreamMode_1(true,320,80)",
       1},
      {"RtcEngine_setDualStreamMode_3a7f662", {{"mode", 1}}, "setDualStreamMode_2(1)", 2},
      {"RtcEngine_setDualStreamMode_b3a4f6c",
       {{"mode", 1}, {"streamConfig", Json::object()}},
       "setDualStreamMode_1(1,5)",
       1},
      {"RtcEngine_setLocalRenderMode_bedb5ae", {{"renderMode", 2}}, "setLocalRenderMode_2(2)", 2},
      {"RtcEngine_setLocalRenderMode_cfb201b",
       {{"renderMode", 2}, {"mirrorMode", 1}},
       "setLocalRenderMode_1(2,1)",
       1},
      {"RtcEngine_stopScreenCapture", nullptr, "stopScreenCapture_2()", 2},
      {"RtcEngine_stopScreenCapture_4fd718e", {{"sourceType", 3}}, "stopScreenCapture_1(3)", 1},
      {"RtcEngine_addVideoWatermark_7480410",
       {{"watermarkUrl", "w.png"}, {"options", {{"visibleInPreview", false}}}},
       R"(addVideoWatermark_1("w.png",false))",
       1},
      {"RtcEngine_addVideoWatermark_eaef16d",
       {{"watermark", {{"url", "w.png"}, {"x", 4}, {"alpha", 0.5}}}},
       R"(addVideoWatermark_2("w.png",4,0.5))",
       2},
      {"RtcEngine_takeSnapshot_1922dd1",
       {{"uid", 7}, {"filePath", "s.jpg"}},
       R"(takeSnapshot_2(7,"s.jpg"))",
       2},
      {"RtcEngine_takeSnapshot_5669ea6",
       {{"uid", 7}, {"config", {{"filePath", "s.jpg"}, {"position", 2}}}},
       R"(takeSnapshot_1(7,"s.jpg",2))",
       1},
      {"RtcEngine_startAudioMixing_f3db86c",
       {{"filePath", "m.mp3"}, {"loopback", true}, {"cycle", -1}},
       R"(startAudioMixing_2("m.mp3",true,-1))",
       2},
      {"RtcEngine_startAudioMixing_1ee1b1e",
       {{"filePath", "m.mp3"}, {"loopback", true}, {"cycle", -1}, {"startPos", 1000}},
       R"(startAudioMixing_1("m.mp3",true,-1,1000))",
       1},
      {"RtcEngine_startAudioRecording_410d265",
       {{"filePath", "r.wav"}, {"sampleRate", 32000}, {"quality", 1}},
       R"(startAudioRecording_1("r.wav",32000,1))",
       1},
      {"RtcEngine_startAudioRecording_6161339",
       {{"filePath", "r.wav"}, {"quality", 2}},
       R"(startAudioRecording_2("r.wav",2))",
       2},
      {"RtcEngine_startAudioRecording_e32bb3b",
       {{"config", {{"filePath", "r.wav"}, {"sampleRate", 48000}}}},
       R"(startAudioRecording_3("r.wav",48000,1))",
       3},
      {"RtcEngine_createDataStream_b897a63",
       {{"reliable", true}, {"ordered", false}},
       "createDataStream_1(true,false)",
       1},
      {"RtcEngine_createDataStream_5862815",
       {{"config", {{"syncWithAudio", true}, {"ordered", true}}}},
       "createDataStream_2(true,true)",
       2},
      {"RtcEngine_startEchoTest", nullptr, "startEchoTest_3()", 3},
      {"RtcEngine_startEchoTest_46f8ab7", {{"intervalInSeconds", 5}}, "startEchoTest_2(5)", 2},
      {"RtcEngine_startEchoTest_16140d7",
       {{"config", Json::object()}},
       "startEchoTest_1(true,2)",
       1},
      {"RtcEngine_enableExtension_0b60a2c",
       {{"provider", "p"}, {"extension", "e"}, {"enable", false}, {"type", 3}},
       R"(enableExtension_2("p","e",false,3))",
       2},
      {"RtcEngine_enableExtension_d8b3874",
       {{"provider", "p"},
        {"extension", "e"},
        {"extensionInfo", {{"mediaSourceType", 2}, {"remoteUid", 9}}},
        {"enable", true}},
       R"(enableExtension_1("p","e",2,9,true))",
       1},
      {"RtcEngine_setExtensionProperty_520ac55",
       {{"provider", "p"}, {"extension", "e"}, {"key", "k"}, {"value", "v"}, {"type", 3}},
       R"(setExtensionProperty_2("p","e","k","v",3))",
       2},
      {"RtcEngine_setExtensionProperty_f746b51",
       {{"provider", "p"},
        {"extension", "e"},
        {"extensionInfo", {{"localUid", 4}}},
        {"key", "k"},
        {"value", "v"}},
       R"(setExtensionProperty_1("p","e",4,"k","v"))",
       1},
      {"RtcEngine_getExtensionProperty_18768d4",
       {{"provider", "p"},
        {"extension", "e"},
        {"extensionInfo", {{"channelId", "c"}}},
        {"key", "k"}},
       R"(getExtensionProperty_1("p","e","c","k",1024))",
       1},
      {"RtcEngine_getExtensionProperty_38c9723",
       {{"provider", "p"}, {"extension", "e"}, {"key", "k"}, {"type", 3}},
       R"(getExtensionProperty_2("p","e","k",1024,3))",
       2},
      {"RtcEngineEx_leaveChannelEx_c81e1a4",
       {{"connection", connection}},
       R"(leaveChannelEx_2("lobby",7))",
       2},
      {"RtcEngineEx_leaveChannelEx_b03ee9a",
       {{"connection", connection}, {"options", {{"stopMicrophoneRecording", false}}}},
       R"(leaveChannelEx_1("lobby",7,false))",
       1},
      {"RtcEngineEx_leaveChannelWithUserAccountEx_ccad422",
       {{"channelId", "lobby"}, {"userAccount", "ana"}},
       R"(leaveChannelWithUserAccountEx_2("lobby","ana"))",
       2},
      {"RtcEngineEx_leaveChannelWithUserAccountEx_8bbe372",
       {{"channelId", "lobby"}, {"userAccount", "ana"}, {"options", {{"stopAllEffect", false}}}},
       R"(leaveChannelWithUserAccountEx_1("lobby","ana",false))",
       1},
      {"RtcEngineEx_createDataStreamEx_1767167",
       {{"reliable", true}, {"ordered", true}, {"connection", connection}},
       "createDataStreamEx_2(true,true,7)",
       2},
      {"RtcEngineEx_createDataStreamEx_9f641b6",
       {{"config", {{"ordered", true}}}, {"connection", connection}},
       R"(createDataStreamEx_1(true,"lobby"))",
       1},
      {"RtcEngineEx_takeSnapshotEx_de1c015",
       {{"connection", connection}, {"uid", 9}, {"filePath", "s.jpg"}},
       R"(takeSnapshotEx_2("lobby",9,"s.jpg"))",
       2},
      {"RtcEngineEx_takeSnapshotEx_b856417",
       {{"connection", connection}, {"uid", 9}, {"config", {{"filePath", "s.jpg"}}}},
       R"(takeSnapshotEx_1("lobby",9,"s.jpg"))",
       1},
      {"AudioDeviceManager_getPlaybackDeviceInfo_ed3a96d", nullptr, "getPlaybackDeviceInfo()", 1},
      {"AudioDeviceManager_getPlaybackDeviceInfo_5540658", nullptr, "getPlaybackDeviceInfo()", 2},
      {"AudioDeviceManager_getRecordingDeviceInfo_ed3a96d", nullptr, "getRecordingDeviceInfo()", 1},
      {"AudioDeviceManager_getRecordingDeviceInfo_5540658", nullptr, "getRecordingDeviceInfo()", 2},
      {"MediaPlayer_setPlayerOption_4d05d29",
       {{"playerId", player}, {"key", "k"}, {"value", 3}},
       R"(setPlayerOption_2("k",3))",
       2},
      {"MediaPlayer_setPlayerOption_ccad422",
       {{"playerId", player}, {"key", "k"}, {"value", "v"}},
       R"(setPlayerOption_1("k","v"))",
       1},
      {"MusicContentCenter_preload_bd5a5a3",
       {{"songCode", 12345678901}, {"jsonOption", "{}"}},
       R"(preload(12345678901,"{}"))",
       2},
      {"MusicContentCenter_preload_d3baeab", {{"songCode", 5}}, "preload(5)", 1},
  };
  // The rows run on one engine and one player, in order, and a failing row does not stop those
  // after it.
  for (const auto& [api, params, note, result] : cases) {
    SCOPED_TRACE(api);
    // The result is needed besides the note, since some pairs write the same note: both forms of
    // getPlaybackDeviceInfo leave "getPlaybackDeviceInfo()", and only 1 or 2 tells which one
    // answered.
    EXPECT_EQ(Output(api, params.is_null() ? Params("") : Params(params))["result"], result);
    // Looks for the note among others, because a call may reach further SDK methods; preload with
    // a request id also leaves a release(). Taking the notes in each round keeps one row's note
    // from satisfying the next.
    EXPECT_THAT(Notes(), testing::Contains(note));
  }
}

// The overloads that register an observer. Each answers its own number, which the library takes
// for a refusal, so that the second register reaches the SDK too.
TEST_F(MicrosoftSdkTest, EachOverloadThatRegistersReachesItsOwnMethod) {
  const Json player = {{"playerId", CreatePlayer()}};
  // The listener travels in the buffers, which is how a handler is passed to a register call.
  const std::vector<void*> handler = {listener_.handle()};
  Json with_mode = player;
  with_mode["mode"] = 1;
  // Success of the call and the SDK's answer are separate: Output still requires KALO_OK, while
  // the 1 is handed through as the result.
  EXPECT_EQ(Output("MediaPlayer_registerAudioFrameObserver_a5b510b", with_mode, handler)["result"],
            1);
  // The observer is noted as "pointer", since Notes writes no addresses. The exact match also
  // shows that the register call reached the SDK once.
  EXPECT_THAT(Notes(), ElementsAre("registerAudioFrameObserver_1(pointer,1)"));
  EXPECT_EQ(Output("MediaPlayer_registerAudioFrameObserver_89ab9b5", player, handler)["result"], 2);
  // If the library had kept the first observer as registered, this second call might not have
  // reached the SDK and the note would be absent.
  EXPECT_THAT(Notes(), ElementsAre("registerAudioFrameObserver_2(pointer)"));
}

TEST_F(MicrosoftSdkTest, OutParametersOfOverloadsComeBack) {
  // The SDK writes the id through a pointer and the library adds it to the output beside the
  // result. The 12 here and the 22 below come from different methods, so a mix-up would show.
  EXPECT_EQ(Output("RtcEngine_createDataStream_5862815", R"({"config":{}})")["streamId"], 12);
  EXPECT_EQ(
      Output("RtcEngineEx_createDataStreamEx_1767167",
             R"({"reliable":true,"ordered":true,"connection":{"channelId":"c"}})")["streamId"],
      22);
  // The text that the SDK wrote into the library's buffer comes back as a string of one character.
  EXPECT_EQ(Output("RtcEngine_getExtensionProperty_38c9723",
                   R"({"provider":"p","extension":"e","key":"k"})")["value"],
            "2");
  // Compares the whole object, so a member too many fails as well as a wrong one.
  EXPECT_EQ(Output("AudioDeviceManager_getPlaybackDeviceInfo_ed3a96d"),
            (Json{{"deviceId", "a"}, {"deviceName", "a"}, {"deviceTypeName", "a"}, {"result", 1}}));
  // The shorter overload has no type name, and the output must not contain a deviceTypeName
  // either.
  EXPECT_EQ(Output("AudioDeviceManager_getRecordingDeviceInfo_5540658"),
            (Json{{"deviceId", "d"}, {"deviceName", "d"}, {"result", 2}}));
  // The SDK hands over a string object here; the host gets its text.
  const Json preloaded = Output("MusicContentCenter_preload_d3baeab", R"({"songCode":5})");
  EXPECT_EQ(preloaded["requestId"], "request");
  // Each string that the SDK hands out has to be released by its receiver. The notes of this test
  // have not been taken before, so the list also holds those of the calls above.
  EXPECT_THAT(Notes(), testing::Contains("release()"));
}

// The engine's create calls give the library a counted reference through a pointer; the music
// content center's, in the SDK's own form, by value. Either way every reference taken is dropped.
TEST_F(MicrosoftSdkTest, CountedReferencesCrossBothWays) {
  const int player = CreatePlayer();
  // The id that the SDK's player gives for itself. Getting it shows that the reference came
  // through the pointer and that methods can be called on the object behind it.
  EXPECT_EQ(player, 5);
  EXPECT_EQ(Output("RtcEngine_destroyMediaPlayer_328a49b", Json{{"playerId", player}}),
            Json({{"result", 0}}));
  // The order matters: the SDK gets the player first, and only then does the count reach zero. A
  // reference kept too long would leave out the second line, and one dropped too early would put
  // it first.
  EXPECT_THAT(Notes(), ElementsAre("destroyMediaPlayer(5)", R"(released("player"))"));

  const Json recorder =
      Output("RtcEngine_createMediaRecorder_f779617", R"({"info":{"channelId":"lobby","uid":7}})");
  // There is no released line yet, so the library still holds its reference after the create call
  // has returned.
  EXPECT_THAT(Notes(), ElementsAre(R"(createMediaRecorder("lobby",7))"));
  // A recorder is named by the handle that the create call returned, not by an id as a player is.
  Output("RtcEngine_destroyMediaRecorder_95cdef5", Json{{"nativeHandle", recorder["result"]}});
  EXPECT_THAT(Notes(), ElementsAre("destroyMediaRecorder()", R"(released("recorder"))"));

  EXPECT_EQ(Output("MusicContentCenter_createMusicPlayer")["result"], 6);
  EXPECT_THAT(Notes(), testing::Contains("createMusicPlayer()"));
  // The song code is larger than 32 bits and the position is negative, so a cut or wrongly
  // extended argument would change the note.
  Output("MusicPlayer_open_303b92e", R"({"playerId":6,"songCode":12345678901,"startPos":-1})");
  EXPECT_THAT(Notes(), ElementsAre("open(12345678901,-1)"));
  Output("MusicContentCenter_destroyMusicPlayer_876d086", R"({"playerId":6})");
  // Kept in a variable because two expectations read it; a second Notes() would come back empty.
  const auto notes = Notes();
  EXPECT_THAT(notes, testing::Contains("destroyMusicPlayer(6)"));
  // By value as well, the last reference is dropped after the call, which brings the count of the
  // music player to zero.
  EXPECT_THAT(notes, testing::Contains(R"(released("music player"))"));
}

TEST_F(MicrosoftSdkTest, AStructureComesBackByValue) {
  // Two sizes and a flag go in, and the list that comes back is read entry by entry into the
  // output.
  const Json output = Output(
      "RtcEngine_getScreenCaptureSources_f3e02cb",
      R"({"thumbSize":{"width":64,"height":36},"iconSize":{"width":16,"height":16},"includeScreen":true})");
  // An exact match: each index is asked for once and in order, with the thumbnail's size before
  // the icon's.
  EXPECT_THAT(Notes(), ElementsAre("getScreenCaptureSources(64,36,16,true)", "getSource(0)",
                                   "getSource(1)"));
  // Stops the test here if the size is wrong, since the lines below index both entries.
  ASSERT_EQ(output["result"].size(), 2u);
  EXPECT_EQ(output["result"][0]["sourceName"], "Screen");
  EXPECT_EQ(output["result"][0]["primaryMonitor"], true);
  EXPECT_EQ(output["result"][1]["sourceName"], "Window");
  // This value lies in a structure inside the returned one, so it is right only if the nested
  // layout agrees on both sides.
  EXPECT_EQ(output["result"][1]["position"]["width"], 1921);
}

// Goes through arrays, floating point, structures by value, booleans, 64-bit numbers and texts,
// with values that change visibly if they are cut or read with the wrong sign.
TEST_F(MicrosoftSdkTest, ArgumentsAndAnswersOfEachKindCrossWhole) {
  // The notes list the fields of a structure one after another. For the blocklist they show the
  // count and then two of the three ids, the last being 4294967295, which would be -1 if it were
  // read as signed.
  const struct {
    const char* api;
    const char* params;
    const char* note;
  } cases[] = {
      {"RtcEngine_setSubscribeAudioBlocklist_2d31fd5",
       R"({"uidList":[1,2,4294967295],"uidNumber":3})",
       "setSubscribeAudioBlocklist(3,1,4294967295)"},
      {"RtcEngine_setRemoteVoicePosition_250b42d", R"({"uid":7,"pan":-0.5,"gain":0.25})",
       "setRemoteVoicePosition(7,-0.5,0.25)"},
      {"RtcEngine_enableVirtualBackground_6dd8ee4",
       R"({"enabled":true,"backgroundSource":{"background_source_type":2,"color":255,)"
       R"("source":"bg.png","blur_degree":1},"segproperty":{"modelType":2,"greenCapacity":0.75},)"
       R"("type":3})",
       R"(enableVirtualBackground(true,2,255,"bg.png",1,2,0.75,3))"},
      {"MediaEngine_setExternalVideoSource_fff99b6",
       R"({"enabled":true,"useTexture":false,"sourceType":1,)"
       R"("encodedVideoOption":{"ccMode":1,"codecType":2,"targetBitrate":1000}})",
       "setExternalVideoSource(true,false,1,1,2,1000)"},
  };
  for (const auto& [api, params, note] : cases) {
    SCOPED_TRACE(api);
    EXPECT_EQ(Output(api, params)["result"], 0);
    EXPECT_THAT(Notes(), testing::Contains(note));
  }

  EXPECT_EQ(Output("RtcEngine_isFeatureAvailableOnDevice_a694b62", R"({"type":2})")["result"],
            true);
  // This is -4294967305. Cut to 32 bits it would come back as -9, so the value shows that the
  // whole register is read.
  EXPECT_EQ(Output("RtcEngine_getCurrentMonotonicTimeInMs")["result"], -0x100000009);
  EXPECT_THAT(Notes(),
              ElementsAre("isFeatureAvailableOnDevice(2)", "getCurrentMonotonicTimeInMs()"));
  // The host's text is "%d", and it must arrive as an argument of "%s". Used as the format itself,
  // it would make the SDK read an argument that nobody passed.
  EXPECT_EQ(Output("RtcEngine_writeLog_62889f6", R"({"level":4,"fmt":"%d"})")["result"], 7);
  EXPECT_THAT(Notes(), ElementsAre(R"(writeLog(4,"%s","%d"))"));

  // The uid is above 2147483647, the largest signed 32-bit number; as an int it would turn into
  // -294967296 on the way in or out.
  EXPECT_EQ(Output("RtcEngine_getUserInfoByUid_6b7aee8", R"({"uid":4000000000})")["userInfo"],
            (Json{{"uid", 4000000000u}, {"userAccount", "ana"}}));
  EXPECT_THAT(Notes(), ElementsAre("getUserInfoByUid(4000000000)"));

  const int player = CreatePlayer();
  // 8589934593 is two times 2^32 plus 1, so losing the upper half would leave 1.
  Output("MediaPlayer_seek_f631116", Json{{"playerId", player}, {"newPos", 8589934593}});
  // Both numbers are exact in a float, so the text in the note can be compared as it is.
  Output("MediaPlayer_setSoundPositionParams_f282d50",
         Json{{"playerId", player}, {"pan", 0.5}, {"gain", -1.5}});
  Output("MediaPlayer_renewTavinCDNSrcToken_e43f201",
         Json{{"playerId", player}, {"token", "tk"}, {"ts", -5}});
  EXPECT_THAT(Notes(), ElementsAre("seek(8589934593)", "setSoundPositionParams(0.5,-1.5)",
                                   R"(renewTavinCDNSrcToken("tk",-5))"));
  // 4294967298 is 2^32 plus 2. It comes back through a pointer, and an out value of 32 bits would
  // give 2.
  EXPECT_EQ(Output("MediaPlayer_getDuration_b12f121", Json{{"playerId", player}})["duration"],
            4294967298);
}

// What the host answers where the library would answer true.
constexpr char kRefuse[] = R"({"result":false})";

// One row: how to register, which callback the SDK then makes, and what the host and the SDK must
// see of it.
struct ObserverCase {
  const char* register_api;
  // Borrowed, not copied, so the text has to outlive the table.
  const char* params;
  // The name under which MicrosoftSdkFire finds the call to make.
  const char* callback;
  // Only the beginning of the event's name, because most names go on with a suffix.
  const char* event;
  Json data;          // Members that the event must have.
  const char* reply;  // The host's, for a callback that answers; then the note of the answer.
  // Null when the callback returns nothing to check.
  const char* answer;
};

// One callback of each observer that the library hands to the SDK. The audio frame observer's
// queries, and the music center's handler, have tests of their own below.
TEST_F(MicrosoftSdkTest, EachObserverTurnsTheSdksCallsIntoEvents) {
  Output("RtcEngine_initialize_0320339", R"({"context":{"appId":"app"}})");
  const int player = CreatePlayer();
  const Json recorder =
      Output("RtcEngine_createMediaRecorder_f779617", R"({"info":{"channelId":"lobby"}})");
  // Named strings, because the rows keep only c_str() pointers; with temporaries those would
  // dangle as soon as the table is built.
  const std::string for_player = Json{{"playerId", player}}.dump();
  const std::string for_recorder = Json{{"nativeHandle", recorder["result"]}}.dump();
  // Where a row has a reply, it differs from what the library answers by itself, so the noted
  // answer proves that the host's word reached the SDK. The row with openWithCustomSource writes
  // out playerId 5, the id that the SDK's player reports.
  const std::vector<ObserverCase> cases = {
      {"RtcEngine_registerEventHandler_5fc0465",
       "{}",
       "onJoinChannelSuccess",
       "RtcEngineEventHandler_onJoinChannelSuccess_",
       {{"channel", "lobby"}, {"uid", 7}, {"elapsed", 250}},
       nullptr,
       nullptr},
      {"RtcEngine_registerEventHandler_5fc0465",
       "{}",
       "onUserJoined",
       "RtcEngineEventHandler_onUserJoined_",
       {{"connection", {{"channelId", "lobby"}, {"localUid", 7}}},
        {"remoteUid", 4294967294u},
        {"elapsed", 30}},
       nullptr,
       nullptr},
      {"RtcEngine_registerMediaMetadataObserver_8701fec", R"({"type":0})", "getMaxMetadataSize",
       "MetadataObserver_getMaxMetadataSize", Json::object(), R"({"result":100})",
       "getMaxMetadataSize(100)"},
      {"RtcEngine_registerAudioSpectrumObserver_0406ea7", "{}", "onLocalAudioSpectrum",
       "AudioSpectrumObserver_onLocalAudioSpectrum_", Json::object(), kRefuse,
       "onLocalAudioSpectrum(false)"},
      {"RtcEngine_registerAudioEncodedFrameObserver_ed4a177",
       R"({"config":{"postionType":1}})",
       "onRecordAudioEncodedFrame",
       "AudioEncodedFrameObserver_onRecordAudioEncodedFrame_",
       {{"length", 6}},
       nullptr,
       nullptr},
      {"RtcEngine_startDirectCdnStreaming_ed8d77b",
       R"({"publishUrl":"u","options":{}})",
       "onDirectCdnStreamingStateChanged",
       "DirectCdnStreamingEventHandler_onDirectCdnStreamingStateChanged_",
       {{"state", 2}, {"reason", 5}, {"message", "busy"}},
       nullptr,
       nullptr},
      {"MediaEngine_registerAudioFrameObserver_d873a64",
       "{}",
       "onRecordAudioFrame",
       "AudioFrameObserver_onRecordAudioFrame_",
       {{"channelId", "lobby"}},
       kRefuse,
       "onRecordAudioFrame(false)"},
      {"MediaEngine_registerVideoFrameObserver_2cc0ef1",
       "{}",
       "onCaptureVideoFrame",
       "VideoFrameObserver_onCaptureVideoFrame_",
       {{"sourceType", 0}},
       kRefuse,
       "onCaptureVideoFrame(false)"},
      {"MediaEngine_registerVideoEncodedFrameObserver_d45d579",
       "{}",
       "onEncodedVideoFrameReceived",
       "VideoEncodedFrameObserver_onEncodedVideoFrameReceived_",
       {{"uid", 9}, {"length", 6}},
       kRefuse,
       "onEncodedVideoFrameReceived(false)"},
      {"MediaEngine_registerFaceInfoObserver_0303ed6",
       "{}",
       "onFaceInfo",
       "FaceInfoObserver_onFaceInfo_",
       {{"outFaceInfo", R"({"faces":[]})"}},
       kRefuse,
       "onFaceInfo(false)"},
      {"MediaPlayer_registerPlayerSourceObserver_15621d7",
       for_player.c_str(),
       "onPositionChanged",
       "MediaPlayerSourceObserver_onPositionChanged_",
       {{"playerId", player}, {"positionMs", 4294967301}, {"timestampMs", -2}},
       nullptr,
       nullptr},
      {"MediaPlayer_registerAudioFrameObserver_89ab9b5",
       for_player.c_str(),
       "onFrame",
       "AudioPcmFrameSink_onFrame_",
       {{"playerId", player}},
       nullptr,
       nullptr},
      {"MediaPlayer_registerVideoFrameObserver_833bd8d",
       for_player.c_str(),
       "onPlayerFrame",
       "MediaPlayerVideoFrameObserver_onFrame",
       {{"playerId", player}},
       nullptr,
       nullptr},
      {"MediaPlayer_openWithCustomSource_5131151",
       R"({"playerId":5,"startPos":4294967296})",
       "onReadData",
       "MediaPlayerCustomDataProvider_onReadData_",
       {{"playerId", player}, {"bufferSize", 8}},
       R"({"result":4})",
       "onReadData(4)"},
      {"MediaRecorder_setMediaRecorderObserver_e1f7340",
       for_recorder.c_str(),
       "onRecorderStateChanged",
       "MediaRecorderObserver_onRecorderStateChanged_",
       {{"channelId", "lobby"}, {"uid", 7}, {"state", 1}, {"reason", 2}},
       nullptr,
       nullptr},
      {"H265Transcoder_registerTranscoderObserver_e1ee996",
       "{}",
       "onQueryChannel",
       "H265TranscoderObserver_onQueryChannel_",
       {{"result", 3}, {"originChannel", "origin"}, {"transcodeChannel", "transcoded"}},
       nullptr,
       nullptr},
  };
  for (const auto& [register_api, params, callback, event, data, reply, answer] : cases) {
    SCOPED_TRACE(callback);
    // Set in each round, also to an empty text, so that a reply from the row before does not
    // linger.
    listener_.ReplyWith(reply ? reply : "");
    Output(register_api, params, {listener_.handle()});
    // Drops the notes of the registration; otherwise the exact match on the answer below would
    // find them too.
    Notes();
    // The SDK makes the call on the observer that the library registered, through the virtual
    // table that the library built.
    MicrosoftSdkFire(callback);
    const auto events = listener_.Take();
    // One callback must become exactly one event. The assertion also guards the access to
    // events[0] below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0].name, testing::StartsWith(event));
    // An event without parameters has an empty text, which is no JSON; it is treated as an object
    // without members.
    const Json received = events[0].text.empty() ? Json::object() : events[0].json();
    // Checks only the members that the row names, so an event may carry more.
    for (const auto& [key, value] : data.items()) {
      EXPECT_EQ(received[key], value) << key << " of " << events[0].text;
    }
    if (answer) {
      EXPECT_THAT(Notes(), ElementsAre(answer));
    }
  }
}

// The library's answers to the SDK's queries of the audio frame observer, which return
// structures. Each was set by a call.
TEST_F(MicrosoftSdkTest, TheFrameQueriesAnswerWithStructures) {
  // The observer has to be registered first, as it is the object that the SDK asks.
  Output("MediaEngine_registerAudioFrameObserver_d873a64", "{}", {listener_.handle()});
  // The four calls use different rates, so an answer taken from the wrong set would show at once.
  Output("RtcEngine_setPlaybackAudioFrameParameters_bd46d1d",
         R"({"sampleRate":48000,"channel":2,"mode":1,"samplesPerCall":480})");
  Output("RtcEngine_setRecordingAudioFrameParameters_bd46d1d",
         R"({"sampleRate":16000,"channel":1,"mode":2,"samplesPerCall":160})");
  Output("RtcEngine_setMixedAudioFrameParameters_ee7e270",
         R"({"sampleRate":32000,"channel":2,"samplesPerCall":320})");
  Output("RtcEngine_setEarMonitoringAudioFrameParameters_bd46d1d",
         R"({"sampleRate":44100,"channel":1,"mode":0,"samplesPerCall":441})");
  // The set calls may leave notes of their own; only the answers to the queries should remain.
  Notes();
  MicrosoftSdkFire("FrameParameters");
  // Of the position mask only the name is compared. The others repeat what was set, in the order
  // rate, channels, mode, samples: 48000, 2, 1 and 480 for playback.
  EXPECT_THAT(Notes(), ElementsAre(testing::StartsWith("GetFramePositionMask("),
                                   "GetPlaybackFrameParameters(48000,2,1,480)",
                                   "GetRecordingFrameParameters(16000,1,2,160)",
                                   "GetMixedFrameParameters(32000,2,0,320)",
                                   "GetEarMonitoringFrameParameters(44100,1,0,441)"));
  // The library answers these queries from what it has stored, without asking the host.
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

// The list that the handler was given by value is dropped once the event is out.
TEST_F(MicrosoftSdkTest, AListHandedToAnObserverIsDroppedOnce) {
  // The center is initialized before the handler is registered, and both happen before the SDK
  // fires.
  Output("MusicContentCenter_initialize_df70304", R"({"configuration":{}})");
  Output("MusicContentCenter_registerEventHandler_ae49451", "{}", {listener_.handle()});
  Notes();
  MicrosoftSdkFire("onMusicChartsResult");
  // The line is written when the count reaches zero, so finding it exactly once means that the
  // library neither kept a reference nor took the list down to zero twice.
  EXPECT_THAT(Notes(), ElementsAre(R"(released("charts"))"));
  const Json charts = listener_.TakeOne().json();
  // The event carries the charts as JSON, so the host can read them although the SDK's list has
  // already been released.
  EXPECT_EQ(charts["result"], (Json::array({{{"chartName", "Top"}, {"id", 9}}})));
}

// The rendering is a frame observer of the SDK's too, and hands on what it is given whole.
TEST_F(MicrosoftSdkTest, TheRenderingCachesAFrameThatTheSdkDelivers) {
  Output("RtcEngine_initialize_0320339", R"({"context":{"appId":"app"}})");
  // Initializing the engine is what adds the library's renderer to the SDK. Without it the frame
  // fired below would find no observer.
  EXPECT_THAT(Notes(), testing::Contains("addVideoFrameRenderer(pointer)"));
  KaloRenderingHandle rendering = CreateKaloRtcRendering(engine_);
  KaloRtcVideoFrameConfig key = EmptyKaloRtcVideoFrameConfig;
  // Added before the frame is fired, so that the cache already has an entry for it.
  AddVideoFrameCacheKey(rendering, &key);
  MicrosoftSdkFire("onRenderedFrame");
  // The renderer's answer to the SDK, noted as the callback returned it.
  EXPECT_THAT(Notes(), ElementsAre("onRenderedFrame(true)"));

  // Starts with no buffers and a size of zero, so the first request can only learn the size.
  CachedVideoFrame frame{};
  bool is_new = false;
  // The first of two steps: the cache reports the frame's dimensions and asks for fitting buffers.
  // The test stops here on another answer, since the second step relies on them.
  ASSERT_EQ(GetVideoFrameCache(rendering, &key, &frame, &is_new), KALO_CACHE_RESIZED);
  EXPECT_EQ(frame.width, 8);
  EXPECT_EQ(frame.height, 4);
  EXPECT_EQ(frame.uStride, 4);
  // The luma plane takes 8 * 4 = 32 bytes. The chroma planes have half the width and half the
  // height, 4 * 2 = 8 bytes each.
  std::vector<std::uint8_t> y(32), u(8), v(8);
  // The buffers stay the test's own; the cache only copies into them during the next call.
  frame.yBuffer = y.data();
  frame.uBuffer = u.data();
  frame.vBuffer = v.data();
  EXPECT_EQ(GetVideoFrameCache(rendering, &key, &frame, &is_new), KALO_CACHE_OK);
  // The first request must not have used up the frame: it still counts as new when its pixels are
  // fetched.
  EXPECT_TRUE(is_new);
  // This is 4294967299, which would shrink to 3 in a 32-bit field.
  EXPECT_EQ(frame.renderTimeMs, 0x100000003);
  // The last byte of the plane equals its index, so the copy has reached the end. The check on v
  // does the same for the last plane.
  EXPECT_EQ(y[31], 31);
  EXPECT_EQ(v[7], 7);
  // Freed while the engine still exists, because the fixture's destructor destroys the engine
  // after this body.
  FreeKaloRtcRendering(rendering);
}

}  // namespace
}  // namespace tavin::test
