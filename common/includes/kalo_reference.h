// What the reference of names is written from: each row, each event and each structure describes
// its keys while a Collector is active. Nothing is described otherwise, so a call or an event pays
// one test of a pointer that is null outside the program that writes the reference.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "codec/values.h"

namespace tavin::kalo::reference {

// A C++ type's name without its namespaces, as the compiler spells it in this function's name.
template <class T>
std::string_view BareTypeName() {
  const std::string_view function = __PRETTY_FUNCTION__;
  const auto start = function.find("T = ") + 4;
  const std::string_view name = function.substr(start, function.find_first_of(";]", start) - start);
  const auto colon = name.rfind("::");
  return colon == name.npos ? name : name.substr(colon + 2);
}
template <class T>
std::string TypeName() {
  return std::string(BareTypeName<T>());
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {};

// The JSON that a value of type T is read from or written as, in the words of the reference's
// legend, which follows the host guide's table of types.
template <class T>
std::string Kind() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::same_as<U, bool>) {
    return "boolean";
  } else if constexpr (std::is_enum_v<U>) {
    return "enum " + TypeName<U>();
  } else if constexpr (std::integral<U>) {
    return sizeof(U) <= sizeof(std::int32_t) ? "integer" : "integer64";
  } else if constexpr (std::same_as<U, float> || std::same_as<U, double>) {
    return TypeName<U>();
  } else if constexpr (std::same_as<U, const char*> || std::same_as<U, std::string> ||
                       std::same_as<U, SdkString> || CharArray<U>) {
    return "string";
  } else if constexpr (std::same_as<U, Json>) {
    return "JSON";
  } else if constexpr (Address<U>) {
    return "address";
  } else if constexpr (std::is_array_v<U>) {
    // A fixed array says its length, which reading does not hold a host to.
    const auto length = std::extent_v<U>;
    return "array of " + (length ? std::to_string(length) + " " : "") +
           Kind<std::remove_extent_t<U>>();
  } else if constexpr (requires { U::ReferenceKind(); }) {
    return U::ReferenceKind();
  } else if constexpr (IsOptional<U>::value) {
    return Kind<decltype(U::value)>();
  } else if constexpr (requires(const U& value) { *std::begin(value); }) {
    return "array of " + Kind<decltype(*std::begin(std::declval<const U&>()))>();
  } else {
    return "object " + TypeName<U>();
  }
}

// One key of a call's params or output, or of an event's data. One that is neither in nor out is
// a note on the name, whose text is its kind.
struct Key {
  std::string key;
  std::string kind;
  bool in = false;
  bool out = false;
  // What an absent key means; empty when the key is required.
  std::string fallback;
};
using Keys = std::vector<Key>;

// Each of these adds a key to `keys`. They stay out of line, since every row calls them.

// A key that the params must have.
template <class T>
[[gnu::cold, gnu::noinline]] void Taken(Keys& keys, const char* key) {
  keys.push_back({key, Kind<T>(), true, false, {}});
}

// A key that may be left out, for `fallback`.
template <class T, class Fallback>
[[gnu::cold, gnu::noinline]] void TakenOr(Keys& keys, const char* key, const Fallback& fallback) {
  const T value = static_cast<T>(fallback);
  std::string text = "null";
  if constexpr (std::is_pointer_v<T>) {
    if (value) text = Write(value).dump();
  } else {
    text = Write(value).dump();
  }
  keys.push_back({key, Kind<T>(), true, false, "default " + text});
}

// A key of the output.
template <class T>
[[gnu::cold, gnu::noinline]] void Given(Keys& keys, const char* key) {
  keys.push_back({key, Kind<T>(), false, true, {}});
}

// "object (`a` kind, `b` kind)", for JSON that no field list describes.
inline std::string ObjectOf(const auto&... keys) {
  Keys described;
  (keys.Describe(described), ...);
  std::string kind;
  for (const Key& key : described)
    kind += (kind.empty() ? "object (`" : ", `") + key.key + "` " + key.kind;
  return kind + ")";
}

// How a name is answered.
enum class Way { kBound, kByHand, kRefused, kUnsupported };

struct Row {
  std::string name;
  Way way;
  Keys keys;
};

// Receives the descriptions while it is active. Only one program activates one.
class Collector {
 public:
  virtual ~Collector() = default;
  virtual void Api(Row row) = 0;
  virtual void Event(std::string_view name, Keys keys) = 0;
};

inline Collector* active = nullptr;

// One function for all rows, kept apart from the code that it describes.
[[gnu::cold, gnu::noinline]] inline void DescribeApi(const char* name, Way way,
                                                     void (*describe)(const void*, Keys&),
                                                     const void* describer) {
  Row row{name, way, {}};
  describe(describer, row.keys);
  active->Api(std::move(row));
}

// Hands the row that `describe(Keys&)` fills to the active collector, if there is one. Only the
// programs that collect are built with KALO_DESCRIBE_ROWS: in the DLL the descriptions of some
// 550 rows would be dead code among the handlers, which it measurably slowed.
template <class Describe>
void NoteApi([[maybe_unused]] const char* name, [[maybe_unused]] Way way,
             [[maybe_unused]] const Describe& describe) {
#ifdef KALO_DESCRIBE_ROWS
  if (!active) [[likely]]
    return;
  const auto call = [](const void* describer, Keys& keys) {
    (*static_cast<const Describe*>(describer))(keys);
  };
  DescribeApi(name, way, call, &describe);
#endif
}

}  // namespace tavin::kalo::reference

namespace tavin::kalo {

// The keys of a handler that reads and writes its own, stated beside it for the reference: T is
// the type that the key is read as or written from.
// A handler reads and writes through them, so that what is stated is what is done.
template <class T>
struct Takes {
  auto Read(Json& params) const { return ReadMember<T>(params, key); }
  void Describe(reference::Keys& keys) const { reference::Taken<T>(keys, key); }
  const char* key;
};

// A key that may be left out, for `fallback`.
template <class T>
struct TakesOr {
  T Read(Json& params) const { return ReadMember<T>(params, key, fallback); }
  void Describe(reference::Keys& keys) const { reference::TakenOr<T>(keys, key, fallback); }
  const char* key;
  T fallback;
};

// A key that may be left out, where `absent` says what that means.
template <class T>
struct TakesIf {
  Json* Find(Json& params) const { return FindMember(params, key); }
  T Read(Json& params, T fallback) const { return ReadMember<T>(params, key, fallback); }
  void Describe(reference::Keys& keys) const {
    keys.push_back({key, reference::Kind<T>(), true, false, std::string("if absent, ") + absent});
  }
  const char* key;
  const char* absent;
};

template <class T>
struct Gives {
  void Write(Json& output, const T& value) const { output[key] = kalo::Write(value); }
  void Describe(reference::Keys& keys) const { reference::Given<T>(keys, key); }
  const char* key;
};

// What the keys do not show of a handler, such as a bound. `text()` makes the note's text, and runs
// only while the reference is written.
template <class Text>
struct Note {
  void Describe(reference::Keys& keys) const { keys.push_back({{}, text(), false, false, {}}); }
  Text text;
};
template <class Text>
Note(Text) -> Note<Text>;

}  // namespace tavin::kalo
