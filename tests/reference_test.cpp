// What rows and events tell the reference of names about their keys, while a collector listens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kalo_binding.h"
#include "kalo_observer.h"

namespace tavin::kalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Each key as "key kind in|out|in,out[ fallback]".
std::vector<std::string> Spelt(const reference::Keys& keys) {
  std::vector<std::string> spelt;
  for (const reference::Key& key : keys) {
    const std::string way = key.in && key.out ? "in,out" : key.in ? "in" : "out";
    // A key "startPos" of kind "integer64" with the fallback "default 5" becomes "startPos
    // integer64 in default 5". Without a fallback the last space goes too.
    spelt.push_back(key.key + " " + key.kind + " " + way +
                    (key.fallback.empty() ? "" : " " + key.fallback));
  }
  return spelt;
}

// Makes itself the active collector for as long as the test lives. Modules tell their rows while
// they are constructed and events tell theirs when they are emitted, so both must happen inside a
// test. The destructor clears the pointer, which would otherwise lead to a dead fixture.
class ReferenceTest : public reference::Collector, public testing::Test {
 protected:
  ReferenceTest() { reference::active = this; }
  ~ReferenceTest() override { reference::active = nullptr; }

  void Api(reference::Row row) override {
    // Counts each note, while the map keeps just the first row of a name. A row told twice would
    // therefore show in the count and not in the map.
    ++notes;
    rows.emplace(row.name, row);
  }
  void Event(std::string_view name, reference::Keys keys) override {
    events.emplace(name, Spelt(keys));
  }

  int notes = 0;
  std::map<std::string, reference::Row> rows;
  std::map<std::string, std::vector<std::string>> events;
};

// The kinds of bound keys come from these signatures: const char* is described as a string,
// std::int64_t as integer64 and bool as boolean. The binding adds only names and defaults.
struct Sdk {
  int open(const char*, std::int64_t, bool) { return 0; }
  int query(VideoSourceType, ChannelConnection*, char*, int) { return 0; }
  int pull(RawAudioFrame*) { return 0; }
};

class Module final : public SdkWrapper<Sdk> {
 public:
  Module() {
    Bind("Module_open", &Sdk::open, "url", Default("startPos", 5), Default("loop", true));
    // The four parameters give three keys, because Fixed(8) fills in the length of the text buffer
    // and is not read from the parameters.
    Bind("Module_query", &Sdk::query, Default("source", VideoSourceType::kCamera),
         Out("connection"), OutText<8>("name"), Fixed(8));
    Bind("Module_pull", &Sdk::pull, InOut("frame"));
    // A lambda over raw Json shows nothing of what it reads, so its keys are stated beside it.
    // Handle adds an integer result by itself, the template argument below turns that into an
    // array, and with RegisterApi the result has to be stated too.
    Handle(
        "Module_list", [](Sdk&, Json&, Json&) { return 0; }, Takes<std::uint32_t[]>{"uids"},
        Takes<float[3]>{"position"}, TakesOr<const char*>{"token", nullptr},
        TakesIf<double>{"gain", "the SDK's"}, Gives<std::string>{"text"});
    Handle<Json::array_t>("Module_devices", [](Sdk&, Json&, Json&) { return 0; });
    RegisterApi(
        "Module_release", [](Json&, Json&) { return 0; }, Gives<Sdk*>{"result"});
    Refuse("Module_queryInterface");
    Unsupported("Module_switchCamera");
  }

  Sdk* GetSdkObject(int*, int*) override { return &sdk_; }

 private:
  Sdk sdk_;
};

TEST_F(ReferenceTest, EachRowDescribesItsKeysOnce) {
  // Constructing the module is enough to fill the rows; none of its calls is made.
  const Module module;
  const auto keys = [&](const char* name) { return Spelt(rows.at(name).keys); };
  EXPECT_THAT(keys("Module_open"),
              ElementsAre("result integer out", "url string in", "startPos integer64 in default 5",
                          "loop boolean in default true"));
  EXPECT_THAT(keys("Module_query"),
              ElementsAre("result integer out", "source enum VideoSourceType in default 0",
                          "connection object ChannelConnection out", "name string out"));
  EXPECT_THAT(keys("Module_pull"),
              ElementsAre("result integer out", "frame object RawAudioFrame in,out"));
  EXPECT_THAT(keys("Module_list"),
              ElementsAre("result integer out", "uids array of integer in",
                          "position array of 3 float in", "token string in default null",
                          "gain double in if absent, the SDK's", "text string out"));
  EXPECT_THAT(keys("Module_devices"), ElementsAre("result array of JSON out"));
  EXPECT_THAT(keys("Module_release"), ElementsAre("result address out"));

  EXPECT_EQ(rows.at("Module_open").way, reference::Way::kBound);
  EXPECT_EQ(rows.at("Module_list").way, reference::Way::kByHand);
  EXPECT_EQ(rows.at("Module_queryInterface").way, reference::Way::kRefused);
  EXPECT_EQ(rows.at("Module_switchCamera").way, reference::Way::kUnsupported);
  EXPECT_THAT(rows.at("Module_switchCamera").keys, IsEmpty());
  // One note for each of the eight names that the constructor registers.
  EXPECT_EQ(notes, 8);
}

TEST_F(ReferenceTest, AStatedKeyIsTheKeyThatIsRead) {
  constexpr TakesOr<int> kCount{"count", 3};
  // The text of a TakesIf only describes what happens when the key is absent. The value to use, 9
  // below, is passed by the caller at each read, whereas a TakesOr carries its own.
  constexpr TakesIf<int> kMask{"mask", "unchanged"};
  Json params = {{"count", 7}};
  EXPECT_EQ(kCount.Read(params), 7);
  EXPECT_EQ(kMask.Read(params, 9), 9);
  Json none = Json::object();
  EXPECT_EQ(kCount.Read(none), 3);
  // The 7 is not taken for true: a value of another type throws, and the message names the key and
  // both types.
  EXPECT_THAT([&] { Takes<bool>{"count"}.Read(params); },
              ThrowsMessage<ParamsError>(StrEq("key count: wanted a boolean, found a number")));

  Json output;
  Gives<const char*>{"path"}.Write(output, "a");
  EXPECT_EQ(output, (Json{{"path", "a"}}));
}

struct Observer : rtc::KaloObserverBase {
  void Fire() {
    const std::uint32_t uid = 1;
    const ChannelConnection connection;
    // Left empty on purpose: its description as an array of objects has to come from the type, not
    // from an element.
    const std::vector<SpeakerVolumeEntry> speakers;
    Emit("Observer_onSpeakers", KALO_ARGS(uid, connection, speakers));
    Emit("Observer_onCameraReady");
  }
};

TEST_F(ReferenceTest, AnEventDescribesItsArgumentsAsItIsEmitted) {
  Observer().Fire();
  EXPECT_THAT(events.at("Observer_onSpeakers"),
              ElementsAre("uid integer out", "connection object ChannelConnection out",
                          "speakers array of object SpeakerVolumeEntry out"));
  EXPECT_THAT(events.at("Observer_onCameraReady"), IsEmpty());
}

// Longer than any callback yet, so that a new one never meets a limit.
TEST_F(ReferenceTest, AnEventTakesAsManyArgumentsAsItsCallbackHas) {
  // The names of the variables become the keys, so renaming one changes the expected text.
  const int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8, i = 9, j = 10, k = 11, l = 12;
  const rtc::EventArgs args = KALO_ARGS(a, b, c, d, e, f, g, h, i, j, k, l);
  std::string keys;
  for (const rtc::EventArg& arg : args)
    keys += arg.key + std::to_string(arg.write(arg.value).get<int>()) + " ";
  EXPECT_EQ(keys, "a1 b2 c3 d4 e5 f6 g7 h8 i9 j10 k11 l12 ");
}

}  // namespace
}  // namespace tavin::kalo
