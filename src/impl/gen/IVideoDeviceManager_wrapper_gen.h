#pragma once

#include "kalo_binding.h"
#include "tavin/device_managers.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IVideoDeviceManagerWrapperGen : public SdkWrapper<IVideoDeviceManager> {
 protected:
  tavin_rtc_IVideoDeviceManagerWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

// No module serves these names yet: hosts get the devices as a JSON array.
class tavin_rtc_IVideoDeviceCollectionWrapperGen : public SdkWrapper<IVideoDeviceCollection> {
 protected:
  tavin_rtc_IVideoDeviceCollectionWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
