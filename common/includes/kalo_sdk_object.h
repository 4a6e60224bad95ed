// How a module comes by its SDK object.
#pragma once

#include <type_traits>

#include "kalo_common.h"
#include "tavin/rtc_engine.h"

namespace tavin::kalo::rtc {

// `engine`. When it is null, says so in the log and in `*return_code`.
template <class Engine>
Engine* RequireEngine(Engine* engine, int* return_code) {
  if (!engine) {
    if (return_code) *return_code = KALO_ERROR_NOT_INITIALIZED;
    KALO_LOG_ERROR("rtc engine is not initialized");
  }
  return engine;
}

// Owns a queried object in the way that its interface asks for.
template <class Sdk>
using SdkOwner =
    std::conditional_t<std::is_base_of_v<IRefCounted, Sdk>, SdkRefPtr<Sdk>, ReleasePtr<Sdk>>;

// An object that is queried from the engine on first use, and again after every failure, and is
// held from then on. Declare it after the observers that it is given, so that it goes first.
template <class Sdk, InterfaceId kId, bool kLogsRefusal = true>
class QueriedObject {
 public:
  explicit QueriedObject(IRtcEngine* engine) : engine_(engine) {}

  // Keeps the contract of SdkWrapper::GetSdkObject.
  Sdk* Get(int* result_code, int* return_code) {
    if (object_ || !RequireEngine(engine_, return_code)) return held();
    void* object = nullptr;
    int code = engine_->queryInterface(kId, &object);
    if (code != 0) {
      if (kLogsRefusal) {
        KALO_LOG_ERROR("queryInterface({}) failed, ret: {}", static_cast<int>(kId), code);
      }
    } else if (!object) {
      code = KALO_ERROR_FAILED;
    } else {
      object_.reset(static_cast<Sdk*>(object));
    }
    if (result_code) *result_code = code;
    return held();
  }

  Sdk* held() const { return object_.get(); }

 private:
  IRtcEngine* const engine_;
  SdkOwner<Sdk> object_;
};

}  // namespace tavin::kalo::rtc
