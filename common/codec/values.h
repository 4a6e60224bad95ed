// How one C++ value is read from JSON and written to it. Structure fields, handler parameters,
// results, event arguments and replies all go through Read and Write.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tavin/base.h"

namespace tavin::kalo {

using Json = nlohmann::json;

// Empties `json` from its leaves up and leaves it null, allocating nothing. The JSON library's own
// destructor allocates a stack as long as each container, which fails once memory has run out, and
// stumbles on a value that a failed allocation left with a type but no contents.
void Release(Json& json) noexcept;

// A document that is released so whenever it goes, unwinding included.
class Document {
 public:
  Document(Json json = nullptr) : json_(std::move(json)) {}
  Document(const Document&) = delete;
  ~Document() { Release(json_); }

  Json& operator*() { return json_; }
  Json* operator->() { return &json_; }
  // What this holds, which it holds no longer.
  Json Take() { return std::move(json_); }

 private:
  Json json_;
};

// A member that params (or a reply) hold wrongly: its path, what was wanted and what was found. It
// is thrown with as much of the path as the thrower knows, and each enclosing member or element
// that it passes out of puts itself in front, so nothing is built while reading succeeds.
class ParamsError : public std::exception {
 public:
  ParamsError(std::string path, std::string wanted, std::string found);

  const char* what() const noexcept override { return message_.c_str(); }

  void Within(std::string_view key);
  void Within(std::size_t index);

 private:
  void Prepend(std::string step);

  std::string path_;
  std::string wanted_;
  std::string found_;
  std::string message_;
};

// The type of `json`, as an error says what it found.
std::string Found(const Json& json);

// A text that is not JSON. Its message says where and why, and quotes none of the text, which
// may hold a credential.
class NotJson : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Copying or serializing a document recurses, so the parser, which takes any depth, is held to this
// many levels of arrays and objects.
inline constexpr int kMaxJsonDepth = 100;

// Parses `text` as strict JSON of at most kMaxJsonDepth levels, or throws NotJson, whatever the
// JSON library refuses. NULs may end the text, and nothing else may follow them. Unlike
// Json::parse, it releases a part-built document when memory runs out.
Json ParseJson(std::string_view text);

// Runs `work` for the member `key` or the element `index`, whose place a ParamsError from it names.
template <class Where, class Work>
decltype(auto) InMember(Where where, Work&& work) {
  try {
    return work();
  } catch (ParamsError& error) {
    error.Within(where);
    throw;
  }
}

// The member `key` of `object`, or null when it is absent or `object` is no object.
inline Json* FindMember(Json& object, const char* key) {
  const auto member = object.find(key);
  return member == object.end() ? nullptr : &*member;
}

// The member `key` of `object`, which should hold `wanted`. Throws when it is absent or `object` is
// no object.
inline Json& RequiredMember(Json& object, const char* key, const char* wanted) {
  if (Json* member = FindMember(object, key)) return *member;
  if (!object.is_object()) throw ParamsError({}, "an object", Found(object));
  throw ParamsError(key, wanted, "nothing");
}

// The required member `key` of `object`, which must be an array.
inline std::span<Json> RequiredArray(Json& object, const char* key) {
  Json& member = RequiredMember(object, key, "an array");
  if (!member.is_array()) throw ParamsError(key, "an array", Found(member));
  return member.get_ref<Json::array_t&>();
}

// Runs `read(element, index)` for each of `elements`, the member `key`.
template <class ReadElement>
void ForEachElement(const char* key, std::span<Json> elements, ReadElement&& read) {
  InMember(key, [&] {
    for (std::size_t i = 0; i < elements.size(); ++i) InMember(i, [&] { read(elements[i], i); });
  });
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
concept CharArray = (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char>);

// What a member read as a T must hold, as an error says.
template <class T>
constexpr const char* Wanted() {
  if constexpr (std::same_as<T, bool>) {
    return "a boolean";
  } else if constexpr (Address<T>) {
    return "an address";
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return "a number";
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, std::string> ||
                       CharArray<T>) {
    return "a string";
  } else if constexpr (std::is_array_v<T>) {
    return "an array";
  } else {
    return "an object";
  }
}

[[noreturn]] void ThrowWrongType(const Json& found, const char* wanted);

template <class T>
T Read(Json& json);

// A number beyond 32 bits, read into 32, would name another address. Negative numbers from
// INT32_MIN on are the addresses that they stand for in two's complement.
inline std::uintptr_t ReadAddress(Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (!json.is_number()) ThrowWrongType(json, Wanted<void*>());
  if constexpr (sizeof(std::uintptr_t) < sizeof(std::uint64_t)) {
    const double number = json.get<double>();
    if (number < INT32_MIN || number > UINT32_MAX) {
      throw ParamsError({}, "an address of 32 bits", json.dump());
    }
  }
  return Read<std::uintptr_t>(json);
}

// Reads `json` into `value`, or throws a ParamsError. Texts and arrays point into `json`, which may
// gain storage for them, so it must outlive `value`.
template <class T>
void Read(Json& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    if (!json.is_boolean()) ThrowWrongType(json, Wanted<T>());
    value = json.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // A boolean is 1 or 0 to the kinds of up to 32 bits and to float, and wrong for the others.
    constexpr bool kTakesBoolean =
        std::same_as<T, float> || (std::integral<T> && sizeof(T) < sizeof(std::int64_t));
    if (kTakesBoolean && json.is_boolean()) {
      value = static_cast<T>(json.get<bool>());
      return;
    }
    if (!json.is_number()) ThrowWrongType(json, Wanted<T>());
    if constexpr (std::same_as<T, double>) {
      value = json.get<double>();
    } else if constexpr (std::same_as<T, float>) {
      constexpr double kLimit = std::numeric_limits<float>::max();
      value = json.is_number_float() ? std::clamp(json.get<double>(), -kLimit, kLimit)
                                     : json.get<float>();
    } else if constexpr (std::integral<T>) {
      value = json.is_number_float() ? SaturatingCast<T>(json.get<double>())
                                     : static_cast<T>(json.get<std::int64_t>());
    } else {
      value =
          static_cast<T>(json.is_number_float() ? SaturatingCast<std::int32_t>(json.get<double>())
                                                : json.get<std::int64_t>());
    }
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, std::string>) {
    if (!json.is_string()) ThrowWrongType(json, Wanted<T>());
    const std::string& text = json.get_ref<const std::string&>();
    if constexpr (std::is_pointer_v<T>) {
      value = text.c_str();
    } else {
      value = text;
    }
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

// Reads the required member `key` of `object` into `value`.
template <class T>
void ReadRequired(Json& object, const char* key, T& value) {
  Json& member = RequiredMember(object, key, Wanted<T>());
  InMember(key, [&] { Read(member, value); });
}

// The required member `key` of `object` as a T.
template <class T>
T ReadMember(Json& object, const char* key) {
  T value{};
  ReadRequired(object, key, value);
  return value;
}

// The member `key` of `object` as a T, or `fallback` when it is absent.
template <class T>
T ReadMember(Json& object, const char* key, T fallback) {
  Json* member = FindMember(object, key);
  return member ? InMember(key, [&] { return Read<T>(*member); }) : fallback;
}

// The elements of a pointer-plus-count array: none when either says so.
template <class T, std::integral Count>
std::span<T> Elements(T* first, Count count) {
  return {first, first && count > 0 ? static_cast<std::size_t>(count) : 0};
}

template <class Key, class T>
void WriteMember(Json& object, const Key& key, const T& value);
template <class T>
Json& WriteElement(Json& array, const T& value);

// The JSON form of `value`.
template <class T>
Json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return Json(value);
  } else if constexpr (std::same_as<T, Json>) {
    // A container is copied as the others are built, each element in its place first: the JSON
    // library's own copy destroys what it made with its destructor when memory runs out.
    if (const auto* array = value.template get_ptr<const Json::array_t*>()) return Write(*array);
    const auto* object = value.template get_ptr<const Json::object_t*>();
    if (!object) return value;
    Document copy = Json::object();
    for (const auto& [key, member] : *object) WriteMember(*copy, key, member);
    return copy.Take();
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
    Document array = Json::array();
    for (const auto& element : value) WriteElement(*array, element);
    return array.Take();
  } else {
    Document object;
    to_json(*object, value);
    return object.Take();
  }
}

// Sets the member `key` of `object` to the JSON form of `value`. The member is made first: a value
// written first, for which the object then found no room, would be destroyed by the JSON library's
// own destructor, which allocates.
template <class Key, class T>
void WriteMember(Json& object, const Key& key, const T& value) {
  Json& member = object[key];
  member = Write(value);
}

// Appends the JSON form of `value` to `array`, its place made first for the same reason, and gives
// the element.
template <class T>
Json& WriteElement(Json& array, const T& value) {
  Json& element = array.emplace_back();
  element = Write(value);
  return element;
}

}  // namespace tavin::kalo
