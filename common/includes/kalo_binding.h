// Turns an SDK method and its keys into a handler:
//
//   Bind("Module_play", &ISdk::play, "filePath", Default("startPos", 0), Out("duration"));
//
// The types come from the method, so a row with a key too many or too few does not compile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kalo_observer.h"
#include "kalo_wrapper.h"

namespace tavin::kalo {

// A key says where one argument comes from and whether it is reported back. Each kind names the
// Local that the handler keeps for a parameter, and may Load it before the call and Store it after.
namespace binding {

// What an out-parameter refers to.
template <class Param>
using Target = std::remove_cvref_t<std::remove_pointer_t<Param>>;

// A pointer to a structure takes a JSON object; any other pointer takes a text or an address.
template <class Param>
using Input = std::conditional_t<std::is_aggregate_v<Target<Param>>, Target<Param>,
                                 std::remove_cvref_t<Param>>;

struct Key {
  template <class Param>
  using Local = Input<Param>;
  void Load(Json&, auto&) const {}
  void Store(Json&, const auto&) const {}
};

struct Required : Key {
  Required(const char* key) : key(key) {}
  void Load(Json& params, auto& local) const { ReadRequired(params, key, local); }
  template <class Param>
  void Describe(reference::Keys& keys) const {
    reference::Taken<Local<Param>>(keys, key);
  }

  const char* key;
};

template <class K>
using AsKey = std::conditional_t<std::is_same_v<K, const char*>, Required, K>;

template <class Param, class Local>
Param Pass(Local& local) {
  if constexpr (std::is_pointer_v<Param> && std::is_same_v<Target<Param>, Local>) {
    return &local;
  } else {
    return local;
  }
}

template <class Result, class... Params>
struct Signature {};

// An SDK method, or a lambda that takes the SDK object first.
template <class R, class Sdk, class... Params>
Signature<R, Params...> SignatureOf(R (Sdk::*)(Params...));
template <class R, class Sdk, class... Params>
Signature<R, Params...> SignatureOf(R (Sdk::*)(Params...) const);
template <class R, class Lambda, class Sdk, class... Params>
Signature<R, Params...> SignatureOfLambda(R (Lambda::*)(Sdk&, Params...) const);
template <class Lambda>
auto SignatureOf(Lambda) -> decltype(SignatureOfLambda(&Lambda::operator()));

// Reads every key, left to right, before anything reaches the SDK.
template <class R, class... Params, class... Keys>
void Invoke(Signature<R, Params...>, auto& method, auto& sdk, Json& params, Json& output,
            const Keys&... keys) {
  std::tuple<typename Keys::template Local<Params>...> locals{};
  std::apply(
      [&](auto&... local) {
        (keys.Load(params, local), ...);
        Answer(output, std::invoke(method, sdk, Pass<Params>(local)...));
        (keys.Store(output, local), ...);
      },
      locals);
}

}  // namespace binding

// A key that may be absent.
template <class T>
struct Default : binding::Key {
  Default(const char* key, T fallback) : key(key), fallback(fallback) {}
  template <class Local>
  void Load(Json& params, Local& local) const {
    local = ReadMember(params, key, static_cast<Local>(fallback));
  }
  template <class Param>
  void Describe(reference::Keys& keys) const {
    reference::TakenOr<Local<Param>>(keys, key, fallback);
  }

  const char* key;
  T fallback;
};

// An out-parameter: starts from its defaults and is reported whatever the SDK answers.
struct Out : binding::Key {
  explicit Out(const char* key) : key(key) {}
  template <class Param>
  using Local = binding::Target<Param>;
  void Store(Json& output, const auto& local) const { WriteMember(output, key, local); }
  template <class Param>
  void Describe(reference::Keys& keys) const {
    reference::Given<Local<Param>>(keys, key);
  }

  const char* key;
};

// A zeroed text buffer that the SDK fills, with or without a NUL.
template <std::size_t kSize>
struct OutText : Out {
  using Out::Out;
  template <class>
  using Local = char[kSize];
  template <class Param>
  void Describe(reference::Keys& keys) const {
    reference::Given<Local<Param>>(keys, key);
  }
};

// An argument that is read through the key `in` and reported under the same name.
template <class In>
struct InOut : binding::AsKey<In> {
  explicit InOut(In in) : binding::AsKey<In>(in) {}
  void Store(Json& output, const auto& local) const { WriteMember(output, this->key, local); }
  template <class Param>
  void Describe(reference::Keys& keys) const {
    binding::AsKey<In>::template Describe<Param>(keys);
    keys.back().out = true;
  }
};

// An argument that is always `value`.
template <class T>
struct Fixed : binding::Key {
  explicit Fixed(T value) : value(value) {}
  void Load(Json&, auto& local) const { local = value; }
  template <class>
  void Describe(reference::Keys&) const {}

  T value;
};

namespace binding {

// The elements that an Array passes. An empty list is still an array, not a null pointer.
template <class T>
struct Items : std::vector<T> {
  Items() { this->reserve(1); }
  operator const T*() const { return this->data(); }
};

}  // namespace binding

// An array and the int count after it: as many elements of `key` as the member `count` says. The
// count is read first, and with a count of 0 the array is not read at all.
struct Array : binding::Key {
  Array(const char* key, const char* count) : key(key), count(count) {}
  template <class Param>
  using Local = binding::Items<binding::Target<Param>>;
  template <class T>
  void Load(Json& params, binding::Items<T>& items) const {
    const int size = ReadMember<int>(params, count);
    if (size == 0) return;
    const std::span<Json> list = RequiredArray(params, key);
    if (size < 0 || std::cmp_greater(size, list.size())) {
      throw ParamsError(count, fmt::format("0 to {} (the length of {})", list.size(), key),
                        std::to_string(size));
    }
    ForEachElement(key, list.first(size),
                   [&](Json& element, std::size_t) { items.push_back(Read<T>(element)); });
  }
  // The count describes itself, as the Required that Bind makes of it.
  template <class Param>
  void Describe(reference::Keys& keys) const {
    reference::Taken<binding::Target<Param>[]>(keys, key);
    keys.back().kind += ", counted by `" + std::string(count) + "`";
  }

  const char* key;
  const char* count;
};

namespace binding {

// The keys of a row's parameters: each key stands for one, an Array for two.
template <class K>
std::tuple<K> Parameters(const K& key) {
  return {key};
}
// The count's own parameter reads the member that bounded the array.
inline std::tuple<Array, Required> Parameters(const Array& array) { return {array, array.count}; }

}  // namespace binding

namespace binding {

// The arguments that a register row's `prepare` gives its `attach`: none when it gives nothing.
template <class Given>
using Extras = std::conditional_t<std::is_void_v<Given>, std::tuple<>, Given>;

}  // namespace binding

// Picks one overload of a method by its parameter types.
template <class... Params>
inline constexpr auto Overload =
    []<class R, class Sdk>(R (Sdk::*method)(Params...)) { return method; };

// A module that drives one SDK object.
template <class Sdk>
class SdkWrapper : public KaloWrapper {
 public:
  // The object, or null with one of two reasons: `*result_code`, for the handler to report as its
  // "result", or `*return_code`, for the handler to return. Either pointer may be null.
  virtual Sdk* GetSdkObject(int* result_code, int* return_code) = 0;

 protected:
  // A handler that reads `keys`, calls `method` and writes its answer as "result". `method` is one
  // of the SDK object's, or a lambda that takes that object and then the parameters of the keys.
  template <class Method, class... Keys>
  void Bind(RowName name, Method method, Keys... keys) {
    using Signature = decltype(binding::SignatureOf(method));
    // Only a row with an Array pays for the expansion when it is compiled.
    if constexpr ((std::is_same_v<Keys, Array> || ...)) {
      std::apply([&](auto... each) { BindKeys(name, Signature(), method, each...); },
                 std::tuple_cat(binding::Parameters(binding::AsKey<Keys>(keys))...));
    } else {
      BindKeys(name, Signature(), method, binding::AsKey<Keys>(keys)...);
    }
  }

  // A handler `int(Sdk&, Json& params, Json& output)` that does its own reading and writing, with
  // the Takes, TakesOr and Gives of its keys; "result" is a `Result` unless they say otherwise.
  // Without the object, "result" is an empty `Result`, or for a number the reason.
  template <class Result = int, class Handler>
  void Handle(RowName name, Handler handler, const auto&... keys) {
    reference::NoteApi(name.text, reference::Way::kByHand, [&](reference::Keys& described) {
      reference::Keys stated;
      (keys.Describe(stated), ...);
      if (std::none_of(stated.begin(), stated.end(),
                       [](const reference::Key& key) { return key.key == "result"; })) {
        reference::Given<Result>(described, "result");
      }
      described.insert(described.end(), stated.begin(), stated.end());
    });
    Serve<Result>(name, handler);
  }

  // The register row of an observer: lists the "event" handler whatever follows, runs
  // `prepare(params)`, which reads the call's other keys, `keys`, and may throw with the handler
  // listed, then `attach(sdk, extras...)`, the SDK's register call, unless the SDK holds the
  // observer. `extras` are those of the tuple that `prepare` gives, if it gives one.
  void BindRegister(RowName name, rtc::KaloObserverBase& observer, auto attach, auto prepare,
                    const auto&... keys) {
    Handle(
        name,
        [=, &observer](Sdk& sdk, Json& params, Json& output) {
          binding::Extras<decltype(prepare(params))> extras;
          const auto read = [&] {
            if constexpr (std::tuple_size_v<decltype(extras)> == 0) {
              prepare(params);
            } else {
              extras = prepare(params);
            }
          };
          const auto call = [&] {
            return std::apply([&](auto&... extra) { return attach(sdk, extra...); }, extras);
          };
          return Answer(output, observer.Register(rtc::EventParam(params), call, read));
        },
        rtc::kEventKey, keys...);
  }

  void BindRegister(RowName name, rtc::KaloObserverBase& observer, auto attach) {
    BindRegister(name, observer, attach, [](Json&) {});
  }

  // The unregister row of an observer: takes it back by `detach(sdk)` if the SDK holds it, then
  // reads and unlists the "event" handler, unless the SDK refused and `on_refusal` keeps it.
  void BindUnregister(RowName name, rtc::KaloObserverBase& observer, auto detach,
                      rtc::OnRefusal on_refusal) {
    Handle(
        name,
        [=, &observer](Sdk& sdk, Json& params, Json& output) {
          return Answer(output, observer.Unregister([&] { return rtc::EventParam(params); },
                                                    [&] { return detach(sdk); }, on_refusal));
        },
        rtc::kEventKey);
  }

  // Rows that list, or unlist, the "event" handler of an observer that the SDK holds for as long as
  // its object lives, and answer 0 without asking for the object.
  void BindListing(RowName name, rtc::KaloObserverBase& observer) {
    BindList(name, observer, &rtc::KaloObserverBase::AddEventHandler);
  }
  void BindUnlisting(RowName name, rtc::KaloObserverBase& observer) {
    BindList(name, observer, &rtc::KaloObserverBase::RemoveEventHandler);
  }

  // An operation of the SDK that this platform lacks. Unlike Refuse, it asks for the object first.
  void Unsupported(RowName name) {
    reference::NoteApi(name.text, reference::Way::kUnsupported, [](reference::Keys&) {});
    Serve(name, [](Sdk&, Json&, Json&) { return KALO_ERROR_NOT_SUPPORTED; });
  }

 private:
  void BindList(RowName name, rtc::KaloObserverBase& observer,
                bool (rtc::KaloObserverBase::*change)(KaloEventHandler*)) {
    RegisterApi(
        name,
        [&observer, change](Json& params, Json& output) {
          (observer.*change)(rtc::EventParam(params));
          return Answer(output, 0);
        },
        rtc::kEventKey, Gives<int>{"result"});
  }

  template <class Result = int, class Handler>
  void Serve(RowName name, Handler handler) {
    AddRow(name, [this, handler](Json& params, Json& output) -> int {
      int result_code = 0;
      int return_code = KALO_OK;
      if (Sdk* sdk = GetSdkObject(&result_code, &return_code)) return handler(*sdk, params, output);
      if (return_code != KALO_OK) return return_code;
      constexpr bool kIsNumber =
          (std::is_arithmetic_v<Result> || std::is_enum_v<Result>)&&!std::is_same_v<Result, bool>;
      return kIsNumber ? Answer(output, result_code) : Answer(output, Result{});
    });
  }

  template <class R, class... Params, class Method, class... Keys>
  void BindKeys(RowName name, binding::Signature<R, Params...> signature, Method method,
                Keys... keys) {
    static_assert(sizeof...(Keys) == sizeof...(Params), "a row needs one key for each parameter");
    reference::NoteApi(name.text, reference::Way::kBound, [&](reference::Keys& described) {
      reference::Given<R>(described, "result");
      (keys.template Describe<Params>(described), ...);
    });
    Serve<R>(name, [=](Sdk& sdk, Json& params, Json& output) {
      binding::Invoke(signature, method, sdk, params, output, keys...);
      return KALO_OK;
    });
  }
};

}  // namespace tavin::kalo
