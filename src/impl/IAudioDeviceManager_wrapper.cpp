#include "impl/IAudioDeviceManager_wrapper.h"

namespace tavin::kalo::rtc {
namespace {

using Enumerate = IAudioDeviceCollection* (IAudioDeviceManager::*)();

constexpr Gives<char[kDeviceTextSize]> kName{"deviceName"};
constexpr Gives<char[kDeviceTextSize]> kTypeName{"deviceTypeName"};
constexpr Gives<char[kDeviceTextSize]> kId{"deviceId"};

struct Device {
  static std::string ReferenceKind() { return reference::ObjectOf(kName, kTypeName, kId); }

  Json ToJson() const {
    Json json = Json::object();
    kName.Write(json, name);
    kTypeName.Write(json, type_name);
    kId.Write(json, id);
    return json;
  }

  char name[kDeviceTextSize] = {};
  char type_name[kDeviceTextSize] = {};
  char id[kDeviceTextSize] = {};
};

void ListDevices(IAudioDeviceCollection& devices, Json& output) {
  Json& list = output["result"] = Json::array();
  for (int i = 0, count = devices.getCount(); i < count; ++i) {
    Device device;
    if (devices.getDevice(i, device.name, device.type_name, device.id) == 0) {
      list.push_back(device.ToJson());
    }
  }
}

void DescribeDefaultDevice(IAudioDeviceCollection& devices, Json& output) {
  Device device;
  const int code = devices.getDefaultDevice(device.name, device.type_name, device.id);
  output = (code == 0 ? device : Device()).ToJson();
  Answer(output, code);
}

// A handler that holds a collection for as long as `read` takes.
auto WithCollection(Enumerate enumerate, void (*read)(IAudioDeviceCollection&, Json& output)) {
  return [=](IAudioDeviceManager& manager, Json&, Json& output) -> int {
    const ReleasePtr<IAudioDeviceCollection> devices((manager.*enumerate)());
    if (!devices) {
      KALO_LOG_ERROR("error code: {}", static_cast<int>(KALO_ERROR_FAILED));
      return KALO_ERROR_FAILED;
    }
    read(*devices, output);
    return KALO_OK;
  };
}

}  // namespace

void IAudioDeviceManagerWrapper::RegisterCustomApis() {
  constexpr Enumerate kPlayback = &IAudioDeviceManager::enumeratePlaybackDevices;
  constexpr Enumerate kRecording = &IAudioDeviceManager::enumerateRecordingDevices;

  constexpr Gives<Device[]> kDevices{"result"};
  Handle<Json::array_t>("AudioDeviceManager_enumeratePlaybackDevices",
                        WithCollection(kPlayback, ListDevices), kDevices);
  Handle<Json::array_t>("AudioDeviceManager_enumerateRecordingDevices",
                        WithCollection(kRecording, ListDevices), kDevices);
  Handle("AudioDeviceManager_getPlaybackDefaultDevice",
         WithCollection(kPlayback, DescribeDefaultDevice), kName, kTypeName, kId);
  Handle("AudioDeviceManager_getRecordingDefaultDevice",
         WithCollection(kRecording, DescribeDefaultDevice), kName, kTypeName, kId);
  Refuse("AudioDeviceManager_release");
}

}  // namespace tavin::kalo::rtc
