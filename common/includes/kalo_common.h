// Small declarations that modules and observers share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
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

// `count` default elements for the SDK to fill. The host chose the count, so it throws for one that
// is negative, or whose output could take a good part of a 32-bit address space: the JSON of an
// element needs many times its size.
template <class T>
std::vector<T> OutArray(std::int64_t count) {
  if (count < 0 || count > KALO_MAX_OUTPUT_COUNT) throw std::bad_array_new_length();
  return std::vector<T>(count);
}

// The elements that the SDK says it filled, and no more than there are.
template <class T>
std::span<const T> Filled(const std::vector<T>& array, std::int64_t count) {
  return Elements(array.data(), std::min<std::int64_t>(count, array.size()));
}

}  // namespace tavin::kalo
