// What the api engine knows about single api names before a call reaches its module.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/values.h"

namespace tavin::kalo::rtc {

// The name of the module that serves `api_name`; empty when it has no prefix.
std::string_view ModuleNameOf(std::string_view api_name);

// Writes a call's raw buffers, of which there is at least one, into its params as addresses. Throws
// when the params are neither an object nor null; a structure that takes them and is no object is
// read as {}.
using BufferParamWriter = void (*)(Json& params, std::span<void* const> buffers);

// Null when `api_name` takes no raw buffers.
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
