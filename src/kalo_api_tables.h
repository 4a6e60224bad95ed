// What the api engine knows about single api names before a call reaches its module.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/values.h"

namespace tavin::kalo::rtc {

// The name of the module that serves `api_name`; empty when it has no prefix.
std::string_view ModuleNameOf(std::string_view api_name);

// Writes a call's raw buffers, of which there is at least one, into its params as addresses:
// buffer i at the i-th key path, which is a key or "key.member". Buffers beyond the paths are left
// out. Throws when the params are neither an object nor null; a structure on a path that is no
// object is read as {}.
class BufferParamWriter {
 public:
  using Paths = std::array<std::string_view, 5>;
  // For a handler, which a null buffer leaves to the JSON text.
  static constexpr bool kNullKeepsText = true;

  constexpr BufferParamWriter() = default;
  constexpr BufferParamWriter(Paths paths, bool null_keeps_text = false)
      : paths_(paths), null_keeps_text_(null_keeps_text) {}

  explicit operator bool() const { return !paths_[0].empty(); }
  void operator()(Json& params, std::span<void* const> buffers) const;

 private:
  Paths paths_{};
  bool null_keeps_text_ = false;
};

// One that converts to false when `api_name` takes no raw buffers.
BufferParamWriter FindBufferParamWriter(std::string_view api_name);

bool HasCredentials(std::string_view api_name);

// `params` as they may be logged for `api_name`.
std::string MaskCredentials(std::string_view api_name, std::string params);

#ifdef KALO_DESCRIBE_ROWS
// Each api name of the tables above, beside its table's name, for the reference and its checks.
// A name may stand here without a row.
std::vector<std::pair<std::string_view, std::string_view>> NamesInTables();
#endif

}  // namespace tavin::kalo::rtc
