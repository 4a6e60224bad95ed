// How one C++ value is read from JSON and written to it. Structure fields, handler parameters,
// results, event arguments and replies all go through Read and Write.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "tavin/base.h"

namespace tavin::kalo {

using Json = nlohmann::json;

// The member `key` of `object`, or null when it is absent or `object` is no object.
inline Json* FindMember(Json& object, const char* key) {
  const auto member = object.find(key);
  return member == object.end() ? nullptr : &*member;
}

// The member `key` of `object`. Throws when it is absent or `object` is no object.
inline Json& RequiredMember(Json& object, const char* key) {
  if (Json* member = FindMember(object, key)) return *member;
  // On anything but an object the read-only subscript raises the library's own type error.
  if (!object.is_object()) static_cast<void>(std::as_const(object)[key]);
  throw std::runtime_error("JSON_ASSERT: m_value.object->find(key) != m_value.object->end()");
}

// Truncates toward zero. A value beyond the integer's range becomes the nearest limit.
template <std::integral T>
T SaturatingCast(double value) {
  using Limits = std::numeric_limits<T>;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return std::isnan(value) ? 0 : static_cast<T>(value);
}

// Every pointer but a text crosses JSON as the unsigned number of its address.
template <class T>
concept Address = std::is_pointer_v<T> && !std::same_as<T, const char*>;

template <class T>
T Read(Json& json);

// A number beyond 32 bits, read into 32, would name another address. Negative numbers from
// INT32_MIN on are the addresses that they stand for in two's complement.
inline std::uintptr_t ReadAddress(Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if constexpr (sizeof(std::uintptr_t) < sizeof(std::uint64_t)) {
    const double number = json.is_number() ? json.get<double>() : 0;
    if (number < INT32_MIN || number > UINT32_MAX) {
      throw std::out_of_range("an address has more than 32 bits");
    }
  }
  return Read<std::uintptr_t>(json);
}

// Reads `json` into `value`, or throws the library's type error. Texts and arrays point into
// `json`, which may gain storage for them, so it must outlive `value`.
template <class T>
void Read(Json& json, T& value) {
  if constexpr (std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::string>) {
    value = json.get<T>();
  } else if constexpr (std::same_as<T, float>) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    value = json.is_number_float() ? std::clamp(json.get<double>(), -kLimit, kLimit)
                                   : json.get<float>();
  } else if constexpr (std::integral<T>) {
    if (json.is_number_float()) {
      value = SaturatingCast<T>(json.get<double>());
    } else if (json.is_boolean() && sizeof(T) < sizeof(std::int64_t)) {
      value = json.get<bool>();
    } else {
      value = static_cast<T>(json.get<std::int64_t>());
    }
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.is_number_float() ? SaturatingCast<std::int32_t>(json.get<double>())
                                                  : json.get<std::int64_t>());
  } else if constexpr (std::same_as<T, const char*>) {
    value = json.get_ref<const std::string&>().c_str();
  } else if constexpr (Address<T>) {
    value = reinterpret_cast<T>(ReadAddress(json));
  } else {
    from_json(json, value);
  }
}

// `json` as a T. A structure starts from its defaults.
template <class T>
T Read(Json& json) {
  T value{};
  Read(json, value);
  return value;
}

// The required member `key` of `object` as a T.
template <class T>
T ReadMember(Json& object, const char* key) {
  return Read<T>(RequiredMember(object, key));
}

// The member `key` of `object` as a T, or `fallback` when it is absent.
template <class T>
T ReadMember(Json& object, const char* key, T fallback) {
  Json* member = FindMember(object, key);
  return member ? Read<T>(*member) : fallback;
}

// The elements of a pointer-plus-count array: none when either says so.
template <class T, std::integral Count>
std::span<T> Elements(T* first, Count count) {
  return {first, first && count > 0 ? static_cast<std::size_t>(count) : 0};
}

template <class T>
concept CharArray = (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char>);

// The JSON form of `value`.
template <class T>
Json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::same_as<T, const char*>) {
    return value ? value : "";
  } else if constexpr (CharArray<T>) {
    return std::string(value, std::find(value, std::end(value), '\0'));
  } else if constexpr (Address<T>) {
    return reinterpret_cast<std::uintptr_t>(value);
  } else if constexpr (std::same_as<T, SdkString>) {
    return Write(value.get() && !value.get()->isEmpty() ? value.get()->text() : nullptr);
  } else if constexpr (requires { std::begin(value); }) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    Json object;
    to_json(object, value);
    return object;
  }
}

}  // namespace tavin::kalo
