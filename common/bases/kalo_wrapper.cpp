#include "kalo_wrapper.h"

#include <algorithm>
#include <cstring>

namespace tavin::kalo {
namespace {

std::uint64_t Load(const char* bytes) {
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Each call hashes its name, so this reads no more of it than it must: the names of one module
// share their beginning, and most end in a code of their own, so their last 16 bytes and their
// length tell them apart.
std::size_t HashName(std::string_view name) {
  const char* const data = name.data();
  const std::size_t size = name.size();
  std::uint64_t last = 0, before = 0;
  if (size >= 8) {
    last = Load(data + size - 8);
    before = Load(data + (size >= 16 ? size - 16 : 0));
  } else {
    std::memcpy(&last, data, size);
  }
  const std::uint64_t mixed = (last ^ (before * 0x9e3779b97f4a7c15u) ^ size) * 0xc2b2ae3d27d4eb4fu;
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

}  // namespace

void ApiHandlerTable::RegisterApi(RowName name, ApiHandler handler) {
  const std::lock_guard lock(mutex_);
  if (Find(name.text)) return;
  rows_.push_back({name.text, std::move(handler), name.where});
  if (rows_.size() * 2 <= slots_.size()) {
    Index(static_cast<std::uint32_t>(rows_.size() - 1));
    return;
  }
  slots_.assign(std::max<std::size_t>(slots_.size() * 2, 16), 0);
  for (std::uint32_t index = 0; index < rows_.size(); ++index) Index(index);
}

const ApiHandlerTable::Row* ApiHandlerTable::Find(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = HashName(name) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t taken = slots_[slot];
    if (!taken) return nullptr;
    if (rows_[taken - 1].name == name) return &rows_[taken - 1];
  }
}

void ApiHandlerTable::Index(std::uint32_t index) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = HashName(rows_[index].name) & mask;
  while (slots_[slot]) slot = (slot + 1) & mask;
  slots_[slot] = index + 1;
}

int ApiHandlerTable::Call(std::string_view api_name, Json& params, Json& output) {
  const std::lock_guard lock(mutex_);
  const Row* const found = Find(api_name);
  if (!found) return KALO_ERROR_UNKNOWN_API;
  const Row& row = *found;
  int code = KALO_ERROR_INVALID_ARGUMENT;
  // What a failed handler left may be typed but empty, which no serializer can read.
  if (!Guarded([&] { code = row.handler(params, output); }, row.where)) Release(output);
  return code;
}

}  // namespace tavin::kalo
