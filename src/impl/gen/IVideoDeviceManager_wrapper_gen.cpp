#include "impl/gen/IVideoDeviceManager_wrapper_gen.h"

namespace tavin::kalo::rtc {

using DeviceText = OutText<kDeviceTextSize>;

void tavin_rtc_IVideoDeviceManagerWrapperGen::InitHandlers() {
  Bind("VideoDeviceManager_getCapability_ddeefdd", &IVideoDeviceManager::getCapability,
       "deviceIdUTF8", "deviceCapabilityNumber", Out("capability"));
  Bind("VideoDeviceManager_getDevice_73b9872", &IVideoDeviceManager::getDevice,
       DeviceText("deviceIdUTF8"));
  Bind("VideoDeviceManager_numberOfCapabilities_3a2037f",
       &IVideoDeviceManager::numberOfCapabilities, "deviceIdUTF8");
  Bind("VideoDeviceManager_setDevice_4ad5f6e", &IVideoDeviceManager::setDevice, "deviceIdUTF8");
  Bind("VideoDeviceManager_stopDeviceTest", &IVideoDeviceManager::stopDeviceTest);
}

void tavin_rtc_IVideoDeviceCollectionWrapperGen::InitHandlers() {
  Bind("VideoDeviceCollection_getCount", &IVideoDeviceCollection::getCount);
  Bind("VideoDeviceCollection_getDevice_1d8788a", &IVideoDeviceCollection::getDevice, "index",
       DeviceText("deviceNameUTF8"), DeviceText("deviceIdUTF8"));
  Bind("VideoDeviceCollection_release", [](IVideoDeviceCollection& collection) {
    collection.release();
    return 0;
  });
  Bind("VideoDeviceCollection_setDevice_4ad5f6e", &IVideoDeviceCollection::setDevice,
       "deviceIdUTF8");
}

}  // namespace tavin::kalo::rtc
