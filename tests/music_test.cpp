// The music content center. The fixture's count of live objects shows that each request id and each
// list is released.
#include "host.h"
#include "standin_music.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

using Handler = rtc::IMusicContentCenterEventHandler;
using standin::MakeCharts;
using standin::MakeTracks;

constexpr char kInitialize[] = "MusicContentCenter_initialize_df70304";
constexpr char kRegister[] = "MusicContentCenter_registerEventHandler_ae49451";
constexpr char kUnregister[] = "MusicContentCenter_unregisterEventHandler";
constexpr char kGetCaches[] = "MusicContentCenter_getCaches_c4f9978";

// Registers the listener first and initializes the center second; registration only changes the
// library's own list, so it needs no initialized center. Each test therefore starts with one
// listener in that list and the library's handler at the SDK's center.
class MusicTest : public HostTest {
 protected:
  MusicTest() {
    Call(kRegister, "", {listener_.handle()});
    Call(kInitialize, R"({"configuration":{"eventHandler":8}})");
    // Drops the notes of the two set-up calls, so that SdkCalls() and SdkArguments() in a test see
    // only that test's calls.
    standin::TakeNotes();
  }

  // The data of the one event that `callback` causes.
  Json DataOf(const std::string& event_name, auto callback) {
    Fire<Handler>("center", callback);
    const Event event = listener_.TakeOne();
    EXPECT_EQ(event.name, "MusicContentCenterEventHandler_" + event_name);
    return event.json();
  }
};

TEST_F(MusicTest, TheHandlerListChangesWithoutTheSdk) {
  EXPECT_EQ(Call(kUnregister, "", {listener_.handle()}), Result(0));
  // The 1 says that the center still has a handler after the unregistering: the library's stays in
  // place, and merely has no listener to pass the lyric result to.
  EXPECT_EQ(Fire<Handler>("center", [](Handler& handler) { handler.onLyricResult("", 1, "", 0); }),
            1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  EXPECT_THAT(SdkCalls(), IsEmpty());

  // With no SDK engine behind the api engine, both calls still answer 0 for a handle, and -2 when
  // the handle is missing.
  RecreateWithoutSdkEngine();
  for (const char* api : {kRegister, kUnregister}) {
    EXPECT_EQ(Call(api, "", {listener_.handle()}), Result(0));
    EXPECT_EQ(Call(api, "{}"), Failure(-2));
  }
}

TEST_F(MusicTest, ACenterThatKeepsTheHandlerAtDestructionReachesNoOne) {
  rtc::createTavinRtcEngine();  // Keeps the SDK engine, and its center, beyond the api engine.
  // Makes the center refuse to let go of the handler, so the library's destruction cannot count on
  // being unregistered. A callback that comes later must still find something valid to call, and
  // reach no listener.
  Script("center.unregisterEventHandler", -5);
  Destroy();
  EXPECT_EQ(Fire<Handler>("center", [](Handler& handler) { handler.onLyricResult("", 1, "", 0); }),
            1);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  // Gives up the engine taken at the top, and only after the firing, which needs the center alive.
  rtc::IRtcEngine::release(/*sync=*/true);
}

// Each api is called twice with the same params: unscripted, for the arguments that reach the SDK,
// then scripted to fail with -3, where the id "r1" must be reported all the same. Keys absent from
// the params show their defaults: null for the last argument of a search, 0 for the second of
// getLyric.
TEST_F(MusicTest, RequestsPassTheirDefaultsAndReportTheirIds) {
  const struct {
    const char* api;
    std::string method;
    const char* arguments;
  } cases[] = {
      {"MusicContentCenter_getMusicCharts_66d4ecd", "getMusicCharts", "[]"},
      {"MusicContentCenter_getMusicCollectionByMusicChartId_8cd0b4d",
       "getMusicCollectionByMusicChartId", "[1,2,3,null]"},
      {"MusicContentCenter_searchMusic_3f8cf09", "searchMusic", R"(["k",2,3,null])"},
      {"MusicContentCenter_preload_d3baeab", "preload", "[4]"},
      {"MusicContentCenter_getLyric_5ab5efd", "getLyric", "[4,0]"},
      {"MusicContentCenter_getSongSimpleInfo_d3baeab", "getSongSimpleInfo", "[4]"},
  };
  const char* params = R"({"musicChartId":1,"keyWord":"k","page":2,"pageSize":3,"songCode":4})";
  for (const auto& [api, method, arguments] : cases) {
    EXPECT_EQ(Call(api, params).text, R"({"requestId":"","result":0})") << api;
    EXPECT_EQ(SdkArguments().dump(), arguments);
    Script("center." + method, -3, {"r1"});
    EXPECT_EQ(Call(api, params).text, R"({"requestId":"r1","result":-3})") << api;
    standin::TakeNotes();
  }
  EXPECT_EQ(Call("MusicContentCenter_preload_bd5a5a3", params), Failure(-2));

  // Five thousand million does not fit in 32 bits, so a code narrowed on its way out would show
  // here.
  Script("center.getInternalSongCode", 0, {5'000'000'000});
  EXPECT_EQ(Call("MusicContentCenter_getInternalSongCode_3a3d1e7", params).text,
            R"({"internalSongCode":5000000000,"result":0})");
  EXPECT_EQ(SdkArguments().dump(), "[4,null]");
}

// The list is cut to the smaller count, while cacheInfoSize repeats what the SDK reported: asked 2
// and reported 5 lists 2, asked 9 and reported 1 lists 1. A reported -1 lists nothing and is still
// passed on as -1. The scripted -3 shows that a failing result does not suppress the list.
TEST_F(MusicTest, CachesAreListedUpToTheSmallerOfTheTwoCounts) {
  const Json songs = Json::parse(R"([{"songCode":7,"status":1},{"songCode":8,"status":0}])");
  const struct {
    int asked, reported, listed;
  } cases[] = {{2, 5, 2}, {9, 1, 1}, {0, 5, 0}, {2, -1, 0}};
  for (const auto [asked, reported, listed] : cases) {
    Script("center.getCaches", -3, {songs, reported});
    EXPECT_EQ(Call(kGetCaches, {{"cacheInfoSize", asked}}).json(),
              Json({{"result", -3},
                    {"cacheInfoSize", reported},
                    {"cacheInfo", Json(songs.begin(), songs.begin() + listed)}}));
    EXPECT_EQ(SdkArguments()[0], asked);
  }

  // The second is where the array's size in bytes wraps around 32 bits.
  for (const int hostile : {-1, 1 << 28, INT32_MAX}) {
    EXPECT_EQ(Call(kGetCaches, {{"cacheInfoSize", hostile}}), Failure(-2));
    // The '\r' that ends the log line pins the end of the number, so a longer number with the same
    // first digits would not match.
    EXPECT_THAT(TakeLog(), HasSubstr("exception: key cacheInfoSize: wanted a count from 0 to "
                                     "65536, found " +
                                     std::to_string(hostile) + '\r'));
  }
  // Each of the three counts is refused before the SDK is reached.
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(MusicTest, PlainCallbacksBecomeEvents) {
  // A null string arrives as "", and the song code keeps more than 32 bits. The dumps list their
  // keys alphabetically, not in the order of the callback's parameters.
  EXPECT_EQ(DataOf("onLyricResult_9ad9c90",
                   [](Handler& h) { h.onLyricResult(nullptr, 5'000'000'000, "u", -1); })
                .dump(),
            R"({"lyricUrl":"u","reason":-1,"requestId":"","songCode":5000000000})");
  EXPECT_EQ(DataOf("onSongSimpleInfoResult_9ad9c90",
                   [](Handler& h) { h.onSongSimpleInfoResult("r", 1, "s", 2); })
                .dump(),
            R"({"reason":2,"requestId":"r","simpleInfo":"s","songCode":1})");
  EXPECT_EQ(DataOf("onPreLoadEvent_20170bc",
                   [](Handler& h) { h.onPreLoadEvent("r", 1, 2, nullptr, 3, 4); })
                .dump(),
            R"({"lyricUrl":"","percent":2,"reason":4,"requestId":"r","songCode":1,"state":3})");
}

TEST_F(MusicTest, AChartListIsReadWithoutItsNullEntries) {
  const auto data_of = [this](SdkRefPtr<rtc::MusicChartCollection> charts) {
    return DataOf("onMusicChartsResult_fb18135",
                  [&](Handler& h) { h.onMusicChartsResult("r", charts, 2); })
        .dump();
  };
  const ChartEntry top{"Top", 1}, nameless{nullptr, 3};
  // Of three entries the null one is left out, while the one with a null name stays, with "" for
  // its name.
  EXPECT_EQ(
      data_of(MakeCharts({&top, nullptr, &nameless})),
      R"({"reason":2,"requestId":"r","result":[{"chartName":"Top","id":1},{"chartName":"","id":3}]})");
  // An empty pointer, where there is no collection at all, gives an empty array.
  EXPECT_EQ(data_of({}), R"({"reason":2,"requestId":"r","result":[]})");

  // The byte FF can't occur in UTF-8. It becomes U+FFFD, the bytes EF BF BD, so the event remains
  // valid JSON, and the log tells of the replacement.
  const ChartEntry garbled{"\xFF", 4};
  EXPECT_EQ(
      data_of(MakeCharts({&garbled})),
      "{\"reason\":2,\"requestId\":\"r\",\"result\":[{\"chartName\":\"\xEF\xBF\xBD\",\"id\":4}]}");
  EXPECT_THAT(TakeLog(), HasSubstr("not UTF-8"));
}

// The count comes from the SDK's list, not from the array written: two entries, one of them null,
// give a count of 2 beside a single track.
TEST_F(MusicTest, ATrackListKeepsItsOwnCount) {
  const auto data_of = [this](SdkRefPtr<rtc::MusicCollection> tracks) {
    return DataOf("onMusicCollectionResult_c30c2e6",
                  [&](Handler& h) { h.onMusicCollectionResult("r", tracks, 2); });
  };
  Script("tracks.getTotal", 40);
  Script("tracks.getPage", 3);
  Script("tracks.getPageSize", 10);
  const CatalogTrack song{.songCode = 7, .name = "Song"};
  Json page = data_of(MakeTracks({nullptr, &song}))["result"];
  // Stops the test on a wrong size, since the next line indexes the first track.
  ASSERT_EQ(page["music"].size(), 1u);
  EXPECT_EQ(page["music"][0]["name"], "Song");
  // With the tracks removed, the rest is compared whole, so a missing or extra key fails too.
  page.erase("music");
  EXPECT_EQ(page.dump(), R"({"count":2,"page":3,"pageSize":10,"total":40})");
  // Unlike the charts, a missing track list becomes an empty object, since its result is an object
  // and not an array.
  EXPECT_EQ(data_of({}).dump(), R"({"reason":2,"requestId":"r","result":{}})");
}

}  // namespace
}  // namespace tavin::test
