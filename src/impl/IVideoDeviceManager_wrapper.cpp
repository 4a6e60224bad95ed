/*
 * Lists the cameras as JSON objects with a name and an id, and binds the device test.
 */
#include "impl/IVideoDeviceManager_wrapper.h"

namespace tavin::kalo::rtc {
namespace {

constexpr Gives<char[kDeviceTextSize]> kName{"deviceName"};
constexpr Gives<char[kDeviceTextSize]> kId{"deviceId"};

struct Device {
  static std::string ReferenceKind() { return reference::ObjectOf(kName, kId); }
};

int ListDevices(IVideoDeviceManager& manager, Json&, Json& output) {
  const ReleasePtr<IVideoDeviceCollection> devices(manager.enumerateVideoDevices());
  // No collection is a failure without a `result`, while an empty collection gives an empty array.
  if (!devices) return KALO_ERROR_FAILED;
  Json& list = output["result"] = Json::array();
  for (int i = 0, count = devices->getCount(); i < count; ++i) {
    char name[kDeviceTextSize] = {};
    char id[kDeviceTextSize] = {};
    // An unreadable device is left out, so list positions can differ from the SDK's: if device 0
    // of three fails, device 1 comes first.
    if (devices->getDevice(i, name, id) != 0) continue;
    Json& device = list.emplace_back(Json::object());
    kName.Write(device, name);
    kId.Write(device, id);
  }
  return KALO_OK;
}

}  // namespace

void IVideoDeviceManagerWrapper::RegisterCustomApis() {
  Handle<Json::array_t>("VideoDeviceManager_enumerateVideoDevices", ListDevices,
                        Gives<Device[]>{"result"});
  Bind("VideoDeviceManager_startDeviceTest_a55f55f", &IVideoDeviceManager::startDeviceTest, "hwnd");
  Refuse("VideoDeviceManager_release");
}

}  // namespace tavin::kalo::rtc
