// How each kind of structure field is read from a JSON object and written to one, and the passes
// that apply these rules to a field list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "codec/values.h"
#include "tavin/base.h"

namespace tavin::kalo {

// The elements of the member `key`: none unless it is an array.
inline std::span<Json> ArrayMember(Json& object, const char* key) {
  Json* member = FindMember(object, key);
  if (!member || !member->is_array()) return {};
  return member->get_ref<Json::array_t&>();
}

// `count` elements with their defaults, kept in `object` so that they live as long as the texts
// that they point at. Replaces the storage handed out earlier for `key`.
template <class T>
T* JsonAllocFieldStorage(Json& object, const char* key, std::size_t count) {
  static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= alignof(std::max_align_t));
  // A hostile array can be long enough for its size in bytes to wrap around 32 bits.
  const std::size_t max_count = std::string().max_size() / sizeof(T);
  if (count > max_count) {
    throw ParamsError(key, "at most " + std::to_string(max_count) + " elements",
                      std::to_string(count));
  }
  Json& data = object["_kalo_data"];
  if (!data.is_null() && !data.is_object()) {
    throw ParamsError("_kalo_data", "an object", Found(data));
  }

  Json& storage = data[key] = "";
  std::string& bytes = storage.get_ref<std::string&>();
  // A short string would sit inside the string object, with no promise of alignment.
  bytes.reserve(std::max(count * sizeof(T), sizeof(std::string)));
  bytes.resize(count * sizeof(T));
  T* const elements = reinterpret_cast<T*>(bytes.data());
  std::uninitialized_value_construct_n(elements, count);
  return std::launder(elements);
}

// The array under `key`, stored in `object`, or null when there are no elements.
template <class T>
T* JsonReadArrayStorage(Json& object, const char* key) {
  const std::span<Json> elements = ArrayMember(object, key);
  if (elements.empty()) return nullptr;
  T* const stored = JsonAllocFieldStorage<T>(object, key, elements.size());
  ForEachElement(key, elements, [&](Json& element, std::size_t i) { Read(element, stored[i]); });
  return stored;
}

// Reads the member `key` with `read` when it is present.
template <class ReadPresent>
void IfPresent(Json& object, const char* key, ReadPresent&& read) {
  if (Json* member = FindMember(object, key)) InMember(key, [&] { read(*member); });
}

// A scalar, a text or a nested structure. The last starts from its own type's defaults, which are
// not always the ones that the outer structure gave it.
template <class T>
void JsonReadField(Json& object, const char* key, T& field) {
  IfPresent(object, key, [&](Json& member) { field = Read<T>(member); });
}

template <Address T>
void JsonReadField(Json& object, const char* key, T& field) {
  field = ReadMember<T>(object, key, nullptr);
}

template <class T>
void JsonReadField(Json& object, const char* key, Optional<T>& field) {
  IfPresent(object, key, [&](Json& member) { field = {true, Read<T>(member)}; });
}

template <class T, std::size_t N>
void JsonReadField(Json& object, const char* key, T (&field)[N]) {
  const std::span<Json> elements = ArrayMember(object, key);
  ForEachElement(key, elements.first(std::min(elements.size(), N)),
                 [&](Json& element, std::size_t i) { field[i] = Read<T>(element); });
}

template <std::size_t N>
void JsonReadField(Json& object, const char* key, char (&field)[N]) {
  IfPresent(object, key, [&](Json& member) {
    if (!member.is_string()) ThrowWrongType(member, Wanted<char[N]>());
    const auto& text = member.get_ref<const std::string&>();
    if (!text.empty()) field[text.copy(field, N - 1)] = '\0';
  });
}

template <class T>
void JsonWriteField(Json& object, const char* key, const T& field) {
  WriteMember(object, key, field);
}

template <class T>
void JsonWriteField(Json& object, const char* key, const Optional<T>& field) {
  if (field.has_value) JsonWriteField(object, key, field.value);
}

struct ReadPass {
  Json& object;

  void Field(const char* key, auto& field) const { JsonReadField(object, key, field); }

  template <class T>
  void Array(const char* key, T& field, auto /*count*/) const {
    if constexpr (std::is_pointer_v<T>) {
      field = JsonReadArrayStorage<std::remove_pointer_t<T>>(object, key);
    } else {
      JsonReadField(object, key, field);
    }
  }

  template <class T>
  void Pointee(const char* key, T*& field) const {
    if (Json* member = FindMember(object, key)) {
      field = JsonAllocFieldStorage<T>(object, key, 1);
      InMember(key, [&] { Read(*member, *field); });
    }
  }
};

// A count comes from a key of its own and could lead the SDK past the stored elements. Some counts
// stand before their array and some after, so they are held once everything has been read.
struct HoldCountsPass {
  Json& object;

  void Field(const char* /*key*/, const auto& /*field*/) const {}

  template <class T, class Count>
  void Array(const char* key, const T& /*field*/, Count& count) const {
    const std::size_t stored =
        std::is_array_v<T> ? std::extent_v<T> : ArrayMember(object, key).size();
    if (std::cmp_less(count, 0)) count = 0;
    if (std::cmp_greater(count, stored)) count = static_cast<Count>(stored);
  }

  void Pointee(const char* /*key*/, const auto* /*field*/) const {}
};

struct WritePass {
  Json& object;

  void Field(const char* key, const auto& field) const { JsonWriteField(object, key, field); }

  // A fixed array is written whole, whatever its count says.
  template <class T>
  void Array(const char* key, const T& field, auto count) const {
    if constexpr (std::is_pointer_v<T>) {
      JsonWriteField(object, key, Elements(field, count));
    } else {
      JsonWriteField(object, key, field);
    }
  }

  void Pointee(const char* key, const auto* field) const {
    if (field) JsonWriteField(object, key, *field);
  }
};

}  // namespace tavin::kalo
