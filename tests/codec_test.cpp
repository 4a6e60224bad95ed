#include "codec/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <list>
#include <string>
#include <string_view>
#include <utility>

namespace tavin::kalo {
namespace {

// Compares serialized forms, which unlike JSON values tell 1 from 1.0 and -1 from its unsigned
// twin.
#define EXPECT_JSON(actual, expected) EXPECT_EQ((actual).dump(), Json::parse(expected).dump())

class CodecTest : public testing::Test {
 protected:
  // A document that lasts for the whole test, as the structures read from it require.
  Json& Document(std::string_view text) { return documents_.emplace_back(Json::parse(text)); }

  template <class T>
  T Parse(std::string_view text) {
    return Read<T>(Document(text));
  }

  // The written form of what was read.
  template <class T>
  Json Echo(std::string_view text) {
    return Write(Parse<T>(text));
  }

  // Echo's text, or the error that reading raised.
  template <class T>
  std::string Outcome(std::string_view text) {
    try {
      return Echo<T>(text).dump();
    } catch (const std::exception& error) {
      return error.what();
    }
  }

 private:
  std::list<Json> documents_;
};

// The reason with which a member at `path` that holds `found` is refused.
std::string Refused(const std::string& path, const std::string& wanted, const std::string& found) {
  return (path.empty() ? "params" : "key " + path) + ": wanted " + wanted + ", found " + found;
}

TEST_F(CodecTest, IntegersKeepTheirLowBitsAndFractionsAreTruncated) {
  EXPECT_EQ(Outcome<uint8_t>("257"), "1");
  EXPECT_EQ(Outcome<int16_t>("65535"), "-1");
  EXPECT_EQ(Outcome<uint16_t>("-1"), "65535");
  EXPECT_EQ(Outcome<int32_t>("4294967295"), "-1");
  EXPECT_EQ(Outcome<uint32_t>("-1"), "4294967295");
  EXPECT_EQ(Outcome<int64_t>("9007199254740993"), "9007199254740993");
  EXPECT_EQ(Outcome<uint64_t>("18446744073709551615"), "18446744073709551615");
  EXPECT_EQ(Outcome<MirrorMode>("8589934591"), "-1");
  EXPECT_EQ(Outcome<void*>("4294967295"), "4294967295");

  EXPECT_EQ(Outcome<uint32_t>("3.9"), "3");
  EXPECT_EQ(Outcome<int32_t>("-3.9"), "-3");
  EXPECT_EQ(Outcome<MirrorMode>("2.5"), "2");
  EXPECT_EQ(Outcome<float>("0.1"), "0.10000000149011612");
  EXPECT_EQ(Outcome<double>("2"), "2.0");
}

TEST_F(CodecTest, FloatingPointBeyondTheFieldGivesTheNearestLimit) {
  EXPECT_EQ(Outcome<uint8_t>("256.0"), "255");
  EXPECT_EQ(Outcome<uint32_t>("-1.0"), "0");
  EXPECT_EQ(Outcome<int32_t>("-1e300"), "-2147483648");
  EXPECT_EQ(Outcome<int64_t>("9223372036854775808.0"), "9223372036854775807");
  EXPECT_EQ(Outcome<uint64_t>("18446744073709551616"), "18446744073709551615");
  EXPECT_EQ(Outcome<MirrorMode>("1e10"), "2147483647");
  // Only the 32-bit build refuses an address that is wider than its own.
  EXPECT_EQ(Outcome<void*>("1e300"), sizeof(void*) == 4
                                         ? Refused("", "an address of 32 bits", "1e+300")
                                         : std::to_string(UINTPTR_MAX));
  EXPECT_EQ(Parse<float>("-1e300"), std::numeric_limits<float>::lowest());
}

TEST_F(CodecTest, EachKindAcceptsOnlyItsOwnJsonTypes) {
  EXPECT_EQ(Outcome<uint8_t>("true"), "1");
  EXPECT_EQ(Outcome<int32_t>("true"), "1");
  EXPECT_EQ(Outcome<float>("true"), "1.0");
  EXPECT_EQ(Outcome<void*>("true"), "1");

  EXPECT_EQ(Outcome<int64_t>("true"), Refused("", "a number", "a boolean"));
  EXPECT_EQ(Outcome<uint64_t>("true"), Refused("", "a number", "a boolean"));
  EXPECT_EQ(Outcome<double>("true"), Refused("", "a number", "a boolean"));
  EXPECT_EQ(Outcome<MirrorMode>("true"), Refused("", "a number", "a boolean"));
  EXPECT_EQ(Outcome<uint32_t>(R"("5")"), Refused("", "a number", "a string"));
  EXPECT_EQ(Outcome<bool>("1"), Refused("", "a boolean", "a number"));

  EXPECT_EQ(Outcome<RenderTarget>(R"({"view":null})"), Refused("view", "an address", "null"));
  EXPECT_EQ(Outcome<ChannelConnection>(R"({"channelId":null})"),
            Refused("channelId", "a string", "null"));
  EXPECT_EQ(Outcome<AccountBinding>(R"({"userAccount":[]})"),
            Refused("userAccount", "a string", "an array"));
  EXPECT_EQ(Outcome<ChannelPublishSettings>(R"({"token":null})"),
            Refused("token", "a string", "null"));
  EXPECT_EQ(Outcome<PlayerTrackInfo>(R"({"language":5})"),
            Refused("language", "a string", "a number"));
}

// Each structure and array that an error passes out of puts itself in front of its path.
TEST_F(CodecTest, AnErrorNamesThePathToItsMember) {
  EXPECT_EQ(Outcome<VoicePlacement>(R"({"forward":[1,{}]})"),
            Refused("forward[1]", "a number", "an object"));
  EXPECT_EQ(Outcome<PrivateAccessSettings>(R"({"ipList":["a",1]})"),
            Refused("ipList[1]", "a string", "a number"));
  EXPECT_EQ(Outcome<ScreenGrabParams>(R"({"excludeWindowList":["a"]})"),
            Refused("excludeWindowList[0]", "an address", "a string"));
  EXPECT_EQ(Outcome<RelaySettings>(R"({"destInfos":[{},{"channelName":true}]})"),
            Refused("destInfos[1].channelName", "a string", "a boolean"));
  EXPECT_EQ(Outcome<RelaySettings>(R"({"srcInfo":{"uid":"7"}})"),
            Refused("srcInfo.uid", "a number", "a string"));
  EXPECT_EQ(Outcome<ScreenGrabSettings>(R"({"params":{"excludeWindowList":[1,[]]}})"),
            Refused("params.excludeWindowList[1]", "an address", "an array"));
  EXPECT_EQ(Outcome<LayeredStreamSet>(R"({"configs":[{},{"dimensions":{"width":"1"}}]})"),
            Refused("configs[1].dimensions.width", "a number", "a string"));
}

TEST_F(CodecTest, ReadingStopsAtTheFirstBadFieldInDeclarationOrder) {
  RectArea area;
  EXPECT_THROW(Read(Document(R"({"x":1,"y":null,"width":3})"), area), ParamsError);
  EXPECT_JSON(Write(area), R"({"x":1,"y":0,"width":0,"height":0})");
}

TEST_F(CodecTest, AbsentKeysLeaveEverythingButAddresses) {
  for (const char* text : {"{}", "null", "7", R"("token")", R"(["token"])"}) {
    SCOPED_TRACE(text);
    LoopbackTestSettings settings{.view = this, .enableAudio = false, .token = "kept"};
    Read(Document(text), settings);
    EXPECT_JSON(Write(settings), R"({"view":0,"enableAudio":false,"enableVideo":true,
        "token":"kept","channelId":"","intervalInSeconds":2})");
  }
}

TEST_F(CodecTest, CharacterArraysStayInsideTheirField) {
  PlayerTrackInfo info;
  Read(Document(R"({"codecName":")" + std::string(60, 'a') + R"(","language":"longer"})"), info);
  Read(Document(R"({"codecName":"","language":"en"})"), info);
  EXPECT_EQ(info.codecName, std::string(49, 'a'));
  EXPECT_STREQ(info.language, "en");

  std::memset(info.codecName, 'b', sizeof info.codecName);
  EXPECT_EQ(Write(info)["codecName"], std::string(50, 'b'));
}

TEST_F(CodecTest, OptionalFieldsAreSetAndWrittenOnlyWhenGiven) {
  const char* const given = R"({"publishCameraTrack":false,"clientRoleType":0,"token":"",
      "audioDelayMs":-1,"customVideoTrackId":4294967295})";
  auto options = Parse<ChannelPublishSettings>(given);
  EXPECT_JSON(Write(options), given);

  EXPECT_THROW(Read(Document(R"({"autoSubscribeAudio":1})"), options), ParamsError);
  EXPECT_JSON(Write(options), given);

  EXPECT_JSON(Write(AudioProcessingChoice{}), "null");
}

TEST_F(CodecTest, APresentNestedMemberStartsFromItsOwnTypesDefaults) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", R"({"width":960,"height":540})"},
      {R"({"dimensions":{"width":1280}})", R"({"width":1280,"height":480})"},
      {R"({"dimensions":null})", R"({"width":640,"height":480})"},
  };
  for (const auto& [text, dimensions] : cases) {
    EXPECT_JSON(Echo<EncoderSettings>(text)["dimensions"], dimensions) << text;
  }
  EXPECT_JSON(Echo<CameraCaptureSettings>("{}"), R"({"format":{"width":0,"height":0,"fps":0}})");
  EXPECT_JSON(Echo<CameraCaptureSettings>(R"({"format":{}})"),
              R"({"format":{"width":960,"height":540,"fps":15}})");
}

TEST_F(CodecTest, FixedArraysTakeWhatFitsAndKeepTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"position":[1,true]})", "[1.0,1.0,9.0]"},
      {R"({"position":[1,2,3,"never read"]})", "[1.0,2.0,3.0]"},
      {R"({"position":[]})", "[7.0,8.0,9.0]"},
      {R"({"position":{"x":1}})", "[7.0,8.0,9.0]"},
  };
  for (const auto& [text, position] : cases) {
    VoicePlacement placement{.position = {7, 8, 9}};
    Read(Document(text), placement);
    EXPECT_JSON(Write(placement.position), position) << text;
  }

  LayeredStreamSet layers;
  layers.configs[0].framerate = layers.configs[1].framerate = 30;
  Read(Document(R"({"configs":[{"enable":true}]})"), layers);
  const Json written = Write(layers)["configs"];
  ASSERT_EQ(written.size(), 7u);
  EXPECT_JSON(written[0], R"({"dimensions":{"width":0,"height":0},"framerate":0,"enable":true})");
  EXPECT_EQ(written[1]["framerate"], 30);
}

TEST_F(CodecTest, TextsAndStorageBelongToTheDocumentAndSurviveItsMove) {
  Json params = Json::parse(R"({"srcInfo":{"token":"t"},"destCount":3,
      "destInfos":[{"channelName":"a"},{"channelName":"b","uid":7},5]})");
  const auto relay = Read<RelaySettings>(params);
  const Json moved = std::exchange(params, nullptr);

  EXPECT_JSON(Write(relay), R"({"srcInfo":{"uid":0,"channelName":"","token":"t"},"destCount":3,
      "destInfos":[{"uid":0,"channelName":"a","token":""},{"uid":7,"channelName":"b","token":""},
                   {"uid":0,"channelName":"","token":""}]})");
  EXPECT_EQ(relay.srcInfo->token, moved["srcInfo"]["token"].get_ref<const std::string&>().data());
  const auto& storage = moved["_kalo_data"]["destInfos"].get_ref<const std::string&>();
  EXPECT_EQ(static_cast<const void*>(storage.data()), relay.destInfos);
  EXPECT_EQ(storage.size(), 3 * sizeof(RelayChannelEntry));
}

TEST_F(CodecTest, ArraysOfOneObjectAndOfNestedObjectsAreStoredApart) {
  const auto mix = Parse<CdnMixSettings>(
      R"({"watermark":[{"url":"w"}],"backgroundImage":[{"url":"b","alpha":0.5}]})");
  EXPECT_STREQ(mix.watermark[0].url, "w");
  EXPECT_EQ(mix.watermark[0].alpha, 1.0);
  EXPECT_STREQ(mix.backgroundImage[0].url, "b");

  const Json grab =
      Echo<ScreenGrabSettings>(R"({"params":{"excludeWindowList":[11],"excludeWindowCount":1}})");
  EXPECT_JSON(grab["params"]["excludeWindowList"], "[11]");
}

TEST_F(CodecTest, AnArrayWithoutElementsIsNullButAnAbsentPointeeIsLeft) {
  for (const char* text : {"{}", R"({"destInfos":[]})", R"({"destInfos":{"uid":1}})"}) {
    SCOPED_TRACE(text);
    RelayChannelEntry entry;
    RelaySettings relay{&entry, &entry, 1};
    Read(Document(text), relay);
    EXPECT_EQ(relay.srcInfo, &entry);
    EXPECT_EQ(relay.destInfos, nullptr);
    EXPECT_EQ(relay.destCount, 0);
  }
}

TEST_F(CodecTest, TheHostCannotSupplyTheStorage) {
  const auto relay = Parse<RelaySettings>(
      R"({"_kalo_data":{"destInfos":"forged forged forged forged"},"destInfos":[{}]})");
  EXPECT_EQ(relay.destInfos[0].channelName, nullptr);

  EXPECT_EQ(Outcome<RelaySettings>(R"({"_kalo_data":1,"srcInfo":{}})"),
            Refused("_kalo_data", "an object", "a number"));
}

TEST_F(CodecTest, CountsNeverAnnounceMoreThanIsStored) {
  // One count is unsigned and stands before its array, the other is signed and stands after it.
  const struct {
    const char* array;
    int given;
    uint32_t user_count;
    int32_t dest_count;
  } cases[] = {
      {"[{},{}]", 3, 2, 2},  {"[{},{}]", 2, 2, 2}, {"[{},{}]", 1, 1, 1},
      {"[{},{}]", -1, 2, 0}, {"[]", 1, 0, 0},      {R"({"a":{}})", 1, 0, 0},
  };
  for (const auto& [array, given, user_count, dest_count] : cases) {
    Json params = {{"transcodingUsers", Json::parse(array)},
                   {"userCount", given},
                   {"destInfos", Json::parse(array)},
                   {"destCount", given}};
    SCOPED_TRACE(params.dump());
    EXPECT_EQ(Read<CdnMixSettings>(params).userCount, user_count);
    EXPECT_EQ(Read<RelaySettings>(params).destCount, dest_count);
  }

  EXPECT_EQ(Parse<RelaySettings>(R"({"destInfos":[{}]})").destCount, 0);
  EXPECT_EQ(Parse<InspectionSettings>(R"({"moduleCount":33})").moduleCount, 32);
  EXPECT_EQ(Parse<InspectionSettings>(R"({"moduleCount":-1})").moduleCount, 0);
  EXPECT_EQ(Parse<InspectionSettings>(R"({"modules":[{}],"moduleCount":5})").moduleCount, 5);
}

TEST_F(CodecTest, CountedArraysAreWrittenOnlyAsFarAsPointerAndCountAllow) {
  const char* texts[] = {"a", nullptr, "beyond the count"};
  const struct {
    const char** list;
    int32_t count;
    const char* written;
  } cases[] = {{texts, 2, R"(["a",""])"}, {texts, 0, "[]"}, {texts, -1, "[]"}, {nullptr, 2, "[]"}};
  for (const auto& [list, count, written] : cases) {
    const Json json = Write(PrivateAccessSettings{.ipList = list, .ipListSize = count});
    EXPECT_JSON(json["ipList"], written);
    EXPECT_EQ(json["ipListSize"], count);
  }

  EXPECT_JSON(Write(RelaySettings{}), R"({"destInfos":[],"destCount":0})");
  EXPECT_EQ(Write(InspectionSettings{.moduleCount = 1})["modules"].size(), 32u);
}

TEST_F(CodecTest, WritingReplacesItsOwnMembersAndLeavesOthers) {
  Json& json = Document(R"({"channelId":[1],"other":true})");
  to_json(json, ChannelConnection{"room", 5});
  EXPECT_JSON(json, R"({"channelId":"room","localUid":5,"other":true})");
}

TEST_F(CodecTest, TheMatrixAndTheMixInputsPlayerStartAsZeros) {
  EXPECT_JSON(Echo<PushedVideoFrame>(R"({"matrix":[1]})")["matrix"][15], "0.0");
  const auto mix = Parse<LocalMixSettings>(R"({"videoInputStreams":[{}]})");
  EXPECT_EQ(mix.videoInputStreams[0].mediaPlayerId, 0);
}

TEST_F(CodecTest, AVideoFrameCarriesItsMetaInfoOnlyWhenItHasOne) {
  struct MetaInfo : media::base::IVideoFrameMetaInfo {
    const char* getMetaInfoStr(MetaInfoKey key) const override {
      return key == MetaInfoKey{0} ? text : "another key's text";
    }
    const char* text = nullptr;
  } meta_info;

  RawVideoFrame frame;
  EXPECT_FALSE(Write(frame).contains("metaInfo"));
  frame.metaInfo = &meta_info;
  EXPECT_JSON(Write(frame).at("metaInfo"), "null");
  meta_info.text = "smile";
  EXPECT_JSON(Write(frame).at("metaInfo"), R"({"KEY_FACE_CAPTURE":"smile"})");
}

TEST_F(CodecTest, APreviewSizeRequiresBothKeys) {
  EXPECT_JSON(Echo<PreviewImageSize>(R"({"width":4,"height":3})"), R"({"width":4,"height":3})");
  EXPECT_EQ(Outcome<PreviewImageSize>(R"({"width":4})"), Refused("height", "a number", "nothing"));
  EXPECT_EQ(Outcome<PreviewImageSize>("[4,3]"), Refused("", "an object", "an array"));
}

}  // namespace
}  // namespace tavin::kalo
