// Small declarations that modules and observers share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "codec/codec.h"
#include "kalo/kalo.h"
#include "kalo_logger.h"

namespace tavin::rtc {}

namespace tavin::kalo::rtc {
// This namespace hides the SDK's one of the same name.
using namespace ::tavin::rtc;
}  // namespace tavin::kalo::rtc

namespace tavin::kalo {

// An api or event name. It remembers the row that it stands in, for that row's error lines.
struct RowName {
  constexpr RowName(const char* text, SourceLocation where = SourceLocation::Here())
      : text(text), where(where) {}

  const char* text;
  SourceLocation where;
};

// Owns an SDK object that is given back through its release(), mostly from a destructor.
struct Releaser {
  void operator()(auto* object) const {
    GuardedExport([object] { object->release(); });
  }
};
template <class T>
using ReleasePtr = std::unique_ptr<T, Releaser>;

// `count` default elements for the SDK to fill, `count` being the member `key`. The host chose it,
// so it is refused when negative, or when its output could take a good part of a 32-bit address
// space: the JSON of an element needs many times its size.
template <class T>
std::vector<T> OutArray(const char* key, std::int64_t count) {
  if (count < 0 || count > KALO_MAX_OUTPUT_COUNT) {
    throw ParamsError(key, "a count from 0 to " + std::to_string(KALO_MAX_OUTPUT_COUNT),
                      std::to_string(count));
  }
  return std::vector<T>(count);
}

// The elements that the SDK says it filled, and no more than there are.
template <class T>
std::span<const T> Filled(const std::vector<T>& array, std::int64_t count) {
  return Elements(array.data(), std::min<std::int64_t>(count, array.size()));
}

}  // namespace tavin::kalo
