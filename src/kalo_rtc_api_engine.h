#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kalo/kalo_handles.h"
#include "kalo_wrapper.h"
#include "tavin/rtc_engine.h"

namespace tavin::kalo::rtc {

class KaloRtcRenderingImpl;

// Owns the modules and carries each call to one of them. It has no lock: the set of modules is
// fixed, and each serializes its own calls.
class KaloRtcApiEngineImpl final : public IApiEngineBase {
 public:
  // With a null `engine`, the "RtcEngine" module creates one.
  explicit KaloRtcApiEngineImpl(IRtcEngine* engine);
  ~KaloRtcApiEngineImpl() override;

  int CallKaloApi(ApiCallRecord* record) override;

  KaloRtcRenderingImpl* rendering() const { return rendering_.get(); }

 private:
  int Dispatch(ApiCallRecord& record);
  KaloWrapper* FindModule(std::string_view api_name) const;
  int CopyBack(const std::string& text, int code, ApiCallRecord& record);

  // Goes last: a first-frame handler may still be fetching a frame while "RtcEngine" goes.
  std::shared_ptr<KaloRtcRenderingImpl> rendering_;
  // "RtcEngine" comes first.
  std::vector<std::pair<std::string_view, std::shared_ptr<KaloWrapper>>> modules_;
  std::vector<char> result_buffer_;
};

}  // namespace tavin::kalo::rtc
