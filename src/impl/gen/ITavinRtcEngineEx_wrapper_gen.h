/*
 * Base class that registers the per-connection engine calls while it is being constructed.
 */
#pragma once

#include "kalo_binding.h"
#include "tavin/rtc_engine_ex.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IRtcEngineExWrapperGen : public SdkWrapper<IRtcEngineEx> {
 protected:
  tavin_rtc_IRtcEngineExWrapperGen() { InitHandlers(); }

 private:
  void InitHandlers();
};

}  // namespace tavin::kalo::rtc
