// The audio and video device managers.
#include "host.h"

namespace tavin::test {
namespace {

struct Kind {
  const char* api;
  const char* enumerate;
  std::string label;
  // Audio entries carry deviceTypeName, and an audio call without a collection also logs the error
  // code.
  bool audio;
};

const Kind kKinds[] = {
    {"VideoDeviceManager_enumerateVideoDevices", "videoDevices.enumerateVideoDevices", "camera",
     false},
    {"AudioDeviceManager_enumeratePlaybackDevices", "audioDevices.enumeratePlaybackDevices",
     "speaker", true},
    {"AudioDeviceManager_enumerateRecordingDevices", "audioDevices.enumerateRecordingDevices",
     "microphone", true},
};

// The fixture's count of live objects shows that each collection is released.
class DeviceListTest : public HostTest, public testing::WithParamInterface<int> {
 protected:
  Json Entry(const std::string& name, const char* type_name, const std::string& id) const {
    Json entry = {{"deviceName", name}, {"deviceId", id}};
    if (kind_.audio) entry["deviceTypeName"] = type_name;
    return entry;
  }

  const Kind& kind_ = kKinds[GetParam()];
};

INSTANTIATE_TEST_SUITE_P(All, DeviceListTest, testing::Range<int>(0, std::size(kKinds)));

TEST_P(DeviceListTest, ADeviceThatFailsIsLeftOut) {
  const std::string& label = kind_.label;
  Script(label + ".getCount", 3);
  // The failed device has already written a text, which must not show; the others keep their own
  // ids, 0 and 2.
  Script(label + "1.getDevice", -1, {"half written"});
  EXPECT_EQ(Call(kind_.api), Result({Entry("Built-in " + label, "Internal", label + "0"),
                                     Entry("External " + label, "USB", label + "2")}));

  Script(label + ".getCount", -1);
  EXPECT_EQ(Call(kind_.api), Result(Json::array()));
}

// Texts of 512 characters come back whole. Device 1 succeeds but writes nothing, so buffers still
// holding device 0's texts would show up in its entry.
TEST_P(DeviceListTest, ATextEndsWithItsBufferAndNeverShowsInTheNextDevice) {
  const std::string name(512, 'n'), type_name(512, 't'), id(512, 'i');
  Script(kind_.label + "0.getDevice", 0, kind_.audio ? Json{name, type_name, id} : Json{name, id});
  Script(kind_.label + "1.getDevice", 0);
  EXPECT_EQ(Call(kind_.api), Result({Entry(name, type_name.c_str(), id), Entry("", "", "")}));
}

TEST_P(DeviceListTest, WithoutAManagerTheListIsEmptyAndWithoutACollectionTheCallFails) {
  // Code 5 is a failed query; code 0 reports success but hands over no manager.
  for (const int query_code : {5, 0}) {
    Script("engine.queryInterface", query_code);
    EXPECT_EQ(Call(kind_.api), Result(Json::array()));
  }

  // Drops the scripted query code; otherwise the call would stop at the query again.
  standin::Reset();
  Script(kind_.enumerate, nullptr);
  EXPECT_EQ(Call(kind_.api), Failure(-1));
  EXPECT_EQ(TakeLog().find("error code: -1") != std::string::npos, kind_.audio);
}

TEST_P(DeviceListTest, AnExceptionStillReleasesTheCollection) {
  // JSON text must be UTF-8, so writing this name out throws while the collection is held.
  Script(kind_.label + "0.getDevice", 0, {"\xFF is not UTF-8"});
  EXPECT_EQ(Call(kind_.api).code, -2);
#ifndef _WIN32  // There an exception cannot leave the stand-in's DLL.
  Script(kind_.label + "1.getDevice", "no code, so the stand-in throws");
  // Device 0 has to succeed again for the loop to reach device 1.
  Script(kind_.label + "0.getDevice", 0);
  EXPECT_EQ(Call(kind_.api).code, -2);
#endif
  EXPECT_EQ(SdkCalls().back(), kind_.label + ".release()");
}

using DevicesTest = HostTest;

TEST_F(DevicesTest, ADefaultDeviceIsDescribedOnlyOnSuccess) {
  constexpr char kRecording[] = "AudioDeviceManager_getRecordingDefaultDevice";
  EXPECT_EQ(
      Call("AudioDeviceManager_getPlaybackDefaultDevice").text,
      R"({"deviceId":"speaker0","deviceName":"Built-in speaker","deviceTypeName":"Internal","result":0})");

  Script("microphone.getDefaultDevice", 3, {"a", "b", "c"});
  EXPECT_EQ(Call(kRecording).text,
            R"({"deviceId":"","deviceName":"","deviceTypeName":"","result":3})");

  Script("audioDevices.enumerateRecordingDevices", nullptr);
  EXPECT_EQ(Call(kRecording), Failure(-1));

  // A new API engine has to query its manager again and so meets the scripted 5.
  Recreate();
  Script("engine.queryInterface", 5);
  EXPECT_EQ(Call(kRecording), Result(5));
}

TEST_F(DevicesTest, GettersReportTheirOutsWhateverTheCode) {
  // Rows with empty outs show the starting values, such as 960 by 540 at 15. The SDK's -3 stands
  // in the output, beside an outcome code of 0.
  const struct {
    const char* api;
    const char* method;
    Json outs;
    const char* output;
  } cases[] = {
      {"AudioDeviceManager_getPlaybackDeviceInfo_ed3a96d",
       "audioDevices.getPlaybackDeviceInfo",
       {"i", "n", "t"},
       R"({"deviceId":"i","deviceName":"n","deviceTypeName":"t","result":-3})"},
      {"AudioDeviceManager_getRecordingDeviceInfo_5540658",
       "audioDevices.getRecordingDeviceInfo",
       {"i", "n", "t"},
       R"({"deviceId":"i","deviceName":"n","result":-3})"},
      {"AudioDeviceManager_getPlaybackDeviceVolume_915cb25",
       "audioDevices.getPlaybackDeviceVolume",
       {},
       R"({"result":-3,"volume":0})"},
      {"AudioDeviceManager_getRecordingDeviceMute_d942327",
       "audioDevices.getRecordingDeviceMute",
       {true},
       R"({"mute":true,"result":-3})"},
      {"VideoDeviceManager_getDevice_73b9872",
       "videoDevices.getDevice",
       {},
       R"({"deviceIdUTF8":"","result":-3})"},
      {"VideoDeviceManager_getCapability_ddeefdd",
       "videoDevices.getCapability",
       {},
       R"({"capability":{"fps":15,"height":540,"width":960},"result":-3})"},
  };
  for (const auto& [api, method, outs, output] : cases) {
    Script(method, -3, outs);
    EXPECT_EQ(Call(api, R"({"deviceIdUTF8":"camera0","deviceCapabilityNumber":1})"),
              (Outcome{0, output}));
  }
}

}  // namespace
}  // namespace tavin::test
