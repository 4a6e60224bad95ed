// The direct exports. The fixture's count of live objects shows that each interface is given back.
#include "host.h"
#include "kalo/kalo_direct.h"

// Calls the exported C functions on the SDK engine's native handle instead of going through calls
// by name. For each export the tests compare the returned code, the debug line and the SDK call
// with its arguments. The fixture fetches the handle and sets the debug level; its helpers empty
// the log and the notes that they read, so each check covers only what came since the last one.
// The function declared here is compiled as C and runs as one row of the spatial table.
extern "C" int UpdateSelfPositionFromC(void* engine);

namespace tavin::test {
namespace {

constexpr KaloChannelConnection kConnection{"c", 13};
// 6.5 is the one number with a fraction, so the log and the SDK's arguments must both keep it.
constexpr KaloVoicePlacement kPlacement{{1, 2, 3}, {4, 5, 6.5}};

class DirectTest : public HostTest {
 protected:
  // sdk_ is set before this body runs, so the log dropped here includes its call, and each test
  // starts with an empty log at debug level.
  DirectTest() {
    SetLogLevel(KALO_LOG_LEVEL_DEBUG);
    TakeLog();
  }

  // The texts of the debug lines since the last time.
  std::vector<std::string> DebugLines() {
    std::vector<std::string> lines;
    const std::string log = TakeLog();
    // Cuts each debug line down to its text: "[D][a.cpp:5] hi\r\n" gives "hi". Lines of other
    // levels are passed over.
    for (auto at = log.find("[D]"); at != log.npos; at = log.find("[D]", at)) {
      at = log.find("] ", at) + 2;
      lines.push_back(log.substr(at, log.find('\r', at) - at));
    }
    return lines;
  }

  // The arguments of the one call between a query of the media engine and its release.
  static Json MediaArguments(const std::string& method) {
    const std::vector<standin::Note> notes = standin::TakeNotes();
    using testing::Field;
    // The interface has to be released within the same call, and nothing else may reach the SDK.
    EXPECT_THAT(notes, ElementsAre(Field(&standin::Note::method, "engine.queryInterface"),
                                   Field(&standin::Note::method, method),
                                   Field(&standin::Note::method, "media.release")));
    // EXPECT_THAT does not end the test, so a list that is too short must not be indexed; null is
    // returned instead.
    return notes.size() > 1 ? notes[1].arguments : Json();
  }

  // The handle travels as a number in the JSON result and becomes the address that the exports
  // take as their engine. The base fixture is complete by then, so Call already works here.
  void* const sdk_ = reinterpret_cast<void*>(
      Call("RtcEngine_getNativeHandle").json()["result"].get<std::uintptr_t>());
};

TEST_F(DirectTest, EachSpatialExportLogsItsLineAndMakesItsCall) {
  const std::string connection = R"({"channelId":"c","localUid":13})";
  const std::string placement = R"({"forward":[4.0,5.0,6.5],"position":[1.0,2.0,3.0]})";
  const std::string vectors = "[1.0,2.0,3.0],[4.0,5.0,6.0],[7.0,8.0,9.0],[10.0,11.0,12.0]";
  const std::string axes = "position:1,2,3,axisForward:4,5,6,axisRight:7,8,9,axisUp:10,11,12";
  const struct {
    // A plain function pointer, so the lambdas below capture nothing and use only constants at
    // namespace scope.
    int (*call)(void* engine);
    std::string line;
    std::string sdk_call;
  } cases[] = {
      {ILocalSpatialAudioEngine_ClearRemotePositions, "ClearRemotePositions",
       "clearRemotePositions()"},
      {[](void* e) {
         // A null channel id is logged as an empty text and reaches the SDK as one.
         return ILocalSpatialAudioEngine_ClearRemotePositionsEx(e, {nullptr, 1});
       },
       "ClearRemotePositionsEx:connection:,1",
       R"(clearRemotePositionsEx({"channelId":"","localUid":1}))"},
      {[](void* e) { return ILocalSpatialAudioEngine_MuteAllRemoteAudioStreams(e, true); },
       "MuteAllRemoteAudioStreams,mute:true", "muteAllRemoteAudioStreams(true)"},
      {[](void* e) { return ILocalSpatialAudioEngine_MuteLocalAudioStream(e, false); },
       "MuteLocalAudioStream,mute:false", "muteLocalAudioStream(false)"},
      {[](void* e) { return ILocalSpatialAudioEngine_MuteRemoteAudioStream(e, UINT32_MAX, true); },
       "MuteRemoteAudioStream,uid:4294967295,mute:true", "muteRemoteAudioStream(4294967295,true)"},
      {[](void* e) { return ILocalSpatialAudioEngine_RemoveRemotePosition(e, 7); },
       "RemoveRemotePosition,uid:7", "removeRemotePosition(7)"},
      {[](void* e) { return ILocalSpatialAudioEngine_RemoveRemotePositionEx(e, 7, kConnection); },
       "RemoveRemotePositionEx,uid:7,connection:c,13",
       "removeRemotePositionEx(7," + connection + ")"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetAudioRecvRange(e, 1.5); },
       "SetAudioRecvRange,range:1.5", "setAudioRecvRange(1.5)"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetDistanceUnit(e, 0.5); },
       "SetDistanceUnit,unit:0.5", "setDistanceUnit(0.5)"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetMaxAudioRecvCount(e, -1); },
       "SetMaxAudioRecvCount,maxCount:-1", "setMaxAudioRecvCount(-1)"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetPlayerAttenuation(e, -2, 0.1, true); },
       "SetPlayerAttenuation,playerId:-2,attenuation:0.1,forceSet:true",
       "setPlayerAttenuation(-2,0.1,true)"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetRemoteAudioAttenuation(e, 7, 0.1, false); },
       "SetRemoteAudioAttenuation,uid:7,attenuation:0.1,forceSet:false",
       "setRemoteAudioAttenuation(7,0.1,false)"},
      {[](void* e) { return ILocalSpatialAudioEngine_SetZones(e, nullptr, 0); },
       "SetZones,zoneCount:0", "setZones([],0)"},
      {[](void* e) { return ILocalSpatialAudioEngine_UpdatePlayerPositionInfo(e, 2, kPlacement); },
       "UpdatePlayerPositionInfo,playerId:2,postion:1,2,3,forward:4,5,6.5",
       "updatePlayerPositionInfo(2," + placement + ")"},
      {[](void* e) { return ILocalSpatialAudioEngine_UpdateRemotePosition(e, 7, kPlacement); },
       "UpdateRemotePosition,uid:7,position:1,2,3,forward:4,5,6.5",
       "updateRemotePosition(7," + placement + ")"},
      {[](void* e) {
         return ILocalSpatialAudioEngine_UpdateRemotePositionEx(e, 7, kPlacement, kConnection);
       },
       "UpdateRemotePositionEx,uid:7,position:1,2,3,forward:4,5,6.5,connection:c,13",
       "updateRemotePositionEx(7," + placement + "," + connection + ")"},
      {[](void* e) {
         return ILocalSpatialAudioEngine_UpdateSelfPosition(e, {{1, 2, 3}}, {{4, 5, 6}},
                                                            {{7, 8, 9}}, {{10, 11, 12}});
       },
       "UpdateSelfPosition:" + axes, "updateSelfPosition(" + vectors + ")"},
      {UpdateSelfPositionFromC, "UpdateSelfPositionEx," + axes + ",Rtcconnection:c,13",
       "updateSelfPositionEx(" + vectors + "," + connection + ")"},
  };
  for (const auto& [call, line, sdk_call] : cases) {
    // The method to script is cut from the expected call: "setDistanceUnit(0.5)" gives
    // "spatial.setDistanceUnit". The 9 shows that the SDK's code is returned unchanged.
    Script("spatial." + sdk_call.substr(0, sdk_call.find('(')), 9);
    EXPECT_EQ(call(sdk_), 9);
    // Without an engine the line is still logged but the SDK is not called, hence two equal lines
    // and a single query and call below.
    EXPECT_EQ(call(nullptr), -7);
    const std::string logged = "hight performance:ILocalSpatialAudioEngine_" + line;
    EXPECT_THAT(DebugLines(), ElementsAre(logged, logged));
    EXPECT_THAT(SdkCalls(), ElementsAre("engine.queryInterface(11)", "spatial." + sdk_call));
  }
}

TEST_F(DirectTest, EachZoneGetsALine) {
  // The second zone is all zeros and still gets its line.
  const KaloSoundZone zones[2] = {
      {1, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}, 14, 15, 16, 17}, {}};
  EXPECT_EQ(ILocalSpatialAudioEngine_SetZones(sdk_, zones, 2), 0);
  EXPECT_THAT(DebugLines(),
              ElementsAre(HasSubstr("zoneCount:2"),
                          "zoneSetId:1,position:2,3,4,forward:5,6,7,right:8,9,10,up:11,12,13,"
                          "forwardLength:14,rightLength:15,upLength:16,audioAttenuation:17",
                          HasSubstr("zoneSetId:0")));
  EXPECT_EQ(standin::TakeNotes().back().arguments[0][0]["audioAttenuation"], 17);
}

TEST_F(DirectTest, AudioGoesThroughTheHostsBufferAndLeavesItsRecordAlone) {
  std::uint8_t samples[24] = {};
  // 4 samples of 2 bytes in 3 channels make 24 bytes, the size of samples.
  KaloRawAudioFrame frame{1, 4, 2, 3, 5, samples, 6, 7, 8, 9, 10};
  const std::string fields =
      "frame.type:1, frame.samplesPerChannel:4, frame.bytesPerSample:2, frame.channels:3, "
      "frame.samplesPerSec:5, frame.buffer:" +
      std::to_string(AddressOf(samples)) +
      ", frame.renderTimeMs:6, frame.avsync_type:7, frame.presentationMs:8, "
      "frame.audioTrackNumber:9, frame.rtpTimestamp:10";

  EXPECT_EQ(IMediaEngine_PushAudioFrame(sdk_, &frame, 11), 0);
  const Json pushed = MediaArguments("media.pushAudioFrame");
  EXPECT_EQ(pushed[0]["buffer"], AddressOf(samples));
  EXPECT_EQ(pushed[1], 11);

  // The SDK writes 99 into the record it is given; the host's frame still holds 6 afterwards, so
  // that record is a copy.
  Script("media.pullAudioFrame", -3, Json::parse(R"([{"renderTimeMs":99}])"));
  EXPECT_EQ(IMediaEngine_PullAudioFrame(sdk_, &frame), -3);
  EXPECT_EQ(MediaArguments("media.pullAudioFrame")[0], pushed[0]);
  EXPECT_EQ(samples[23], 23);
  EXPECT_EQ(frame.renderTimeMs, 6);
  EXPECT_THAT(DebugLines(),
              ElementsAre("hight performance:IMediaEngine_PushAudioFrame trackId:11, " + fields,
                          "hight performance:IMediaEngine_PullAudioFrame " + fields));
}

TEST_F(DirectTest, AVideoFrameReachesTheSdkWhole) {
  // Makes addresses out of plain numbers. They are compared as numbers only and point at nothing.
  const auto at = [](std::uintptr_t address) { return reinterpret_cast<std::uint8_t*>(address); };
  // The numbers all differ, so two swapped fields would show. 0xFFFF0000 has its top bit set and
  // must be logged as 4294901760, not as a negative number.
  const KaloPushedVideoFrame frame{1,      2,    at(0xFFFF0000), 4,  5,  6,  7,     8,      9,
                                   10,     11,   at(12),         13, 14, 15, {0.5}, at(16), 17,
                                   at(18), true, at(19),         20};
  EXPECT_EQ(IMediaEngine_PushVideoFrame(sdk_, &frame, 21), 0);
  const Json arguments = MediaArguments("media.pushVideoFrame");
  // The matrix is not part of the logged line, so it is checked here.
  EXPECT_EQ(arguments[0]["matrix"][0], 0.5);
  EXPECT_EQ(arguments[0]["texture_slice_index"], 20);
  EXPECT_EQ(arguments[1], 21);
  EXPECT_THAT(
      DebugLines(),
      ElementsAre("hight performance:IMediaEngine_PushVideoFrame: frame.type:1, frame.format:2, "
                  "frame.buffer:4294901760, frame.stride:4, frame.height:5, frame.cropLeft:6, "
                  "frame.cropTop:7, frame.cropRight:8, frame.cropBottom:9frame.rotation:10, "
                  "frame.timestamp:11, frame.eglContext:12, frame.eglType:13, frame.textureId:14, "
                  "frame.fence_object:15, frame.metadata_buffer:16, frame.metadata_size:17, "
                  "frame.alphaBuffer:18, frame.fillAlphaBuffer:true, frame.d3d11_texture_2d:19, "
                  "frame.texture_slice_index:20, videoTrackId:21"));
}

TEST_F(DirectTest, AnEncodedImageIsAsLongAsTheLowHalfOfItsLength) {
  const std::uint8_t image[] = {7, 8, 9};
  const KaloEncodedVideoFrameMeta info{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // The length is 2^32 + 2, whose low 32 bits are 2: the SDK gets the first two of the three
  // bytes, while the log shows 4294967298.
  EXPECT_EQ(IMediaEngine_PushEncodedVideoImage(sdk_, image, (1ull << 32) + 2, &info, 13), 0);
  const Json arguments = MediaArguments("media.pushEncodedVideoImage");
  EXPECT_EQ(arguments[0], Json({7, 8}));
  EXPECT_EQ(arguments[1]["presentationMs"], 12);
  EXPECT_EQ(arguments[2], 13);
  EXPECT_THAT(
      DebugLines(),
      ElementsAre(HasSubstr("videoTrackId:13, imageBuffer:" + std::to_string(AddressOf(image)) +
                            ", length:4294967298, videoEncodedFrameInfo.uid:1, ")));
}

TEST_F(DirectTest, FailuresAreCodesAndBelowDebugLevelNothingIsLogged) {
  SetLogLevel(KALO_LOG_LEVEL_INFO);
  TakeLog();
  // A null record is refused before the engine is queried. A null zone list is refused with a
  // count of 1, while null with 0 passes in the table above.
  EXPECT_EQ(IMediaEngine_PushAudioFrame(sdk_, nullptr, 0), -2);
  EXPECT_EQ(IMediaEngine_PullAudioFrame(sdk_, nullptr), -2);
  EXPECT_EQ(IMediaEngine_PushVideoFrame(sdk_, nullptr, 0), -2);
  EXPECT_EQ(IMediaEngine_PushEncodedVideoImage(sdk_, nullptr, 0, nullptr, 0), -2);
  EXPECT_EQ(ILocalSpatialAudioEngine_SetZones(sdk_, nullptr, 1), -2);
  EXPECT_THAT(SdkCalls(), IsEmpty());

  const KaloRawAudioFrame frame{};
  // With a record in place, the lack of an engine or of its interface is reported, as -7.
  EXPECT_EQ(IMediaEngine_PushAudioFrame(nullptr, &frame, 0), -7);
  // 0 is a query that succeeds without handing over an interface, 5 one that fails.
  for (const int query_code : {0, 5}) {
    Script("engine.queryInterface", query_code);
    EXPECT_EQ(IMediaEngine_PushAudioFrame(sdk_, &frame, 0), -7);
    EXPECT_EQ(ILocalSpatialAudioEngine_ClearRemotePositions(sdk_), -7);
  }
  // Covers the whole test: at info level even the failed calls leave no line.
  EXPECT_THAT(TakeLog(), IsEmpty());
}

#ifndef _WIN32  // There an exception cannot leave the stand-in's DLL.
TEST_F(DirectTest, AnExceptionOfTheSdkStaysInside) {
  const KaloRawAudioFrame frame{};
  Script("media.pushAudioFrame", "no code, so the stand-in throws");
  EXPECT_EQ(IMediaEngine_PushAudioFrame(sdk_, &frame, 0), -2);
  EXPECT_THAT(TakeLog(), HasSubstr("exception: "));
}
#endif

}  // namespace
}  // namespace tavin::test
