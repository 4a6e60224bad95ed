#pragma once

#include <string>
#include <utility>

#include "impl/gen/TavinMediaBase_wrapper_gen.h"

namespace tavin::kalo::rtc {

// It keeps the handle and not the recorder, which an abandoned observer would never let go.
class IMediaRecorderObserverWrapper final : public tavin_media_IMediaRecorderObserverWrapperGen {
 public:
  explicit IMediaRecorderObserverWrapper(std::string handle) : handle_(std::move(handle)) {}

 private:
  void PreEmit(Json& data) override { data["nativeHandle"] = handle_; }

  const std::string handle_;
};

}  // namespace tavin::kalo::rtc
