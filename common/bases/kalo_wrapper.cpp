#include "kalo_wrapper.h"

namespace tavin::kalo {

void ApiHandlerTable::RegisterApi(RowName name, ApiHandler handler) {
  const std::lock_guard lock(mutex_);
  rows_.emplace(name.text, Row{std::move(handler), name.where});
}

int ApiHandlerTable::Call(std::string_view api_name, Json& params, Json& output) {
  const std::lock_guard lock(mutex_);
  const auto found = rows_.find(api_name);
  if (found == rows_.end()) return KALO_ERROR_UNKNOWN_API;
  const Row& row = found->second;
  int code = KALO_ERROR_INVALID_ARGUMENT;
  // What a failed handler left may be typed but empty, which no serializer can read.
  if (!Guarded([&] { code = row.handler(params, output); }, row.where)) Release(output);
  return code;
}

}  // namespace tavin::kalo
