/*
 * Base class whose constructor registers the audio device manager's handlers; being protected, it
 * leaves creation to derived classes.
 */
#pragma once

#include "kalo_binding.h"
#include "tavin/device_managers.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IAudioDeviceManagerWrapperGen : public SdkWrapper<IAudioDeviceManager> {
 protected:
  tavin_rtc_IAudioDeviceManagerWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
