// What every stand-in object is made of: notes, scripted answers and the observers that it holds.
//
//   int getUserInfoByUid(uid_t uid, AccountBinding* info) override { return NOTE(uid).Fill(*info);
//   }
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "codec/codec.h"
#include "standin.h"

#define NOTE(...) TakeNote(__func__ __VA_OPT__(, ) __VA_ARGS__)

namespace tavin::standin {

bool KeepsNotes();
bool IsLively();

// Raw bytes as an argument of a note.
inline auto Bytes(const void* data, std::int64_t length) {
  return kalo::Elements(static_cast<const std::uint8_t*>(data), length);
}
using kalo::Elements;

struct Scripted {
  Json result;
  Json outs;
};

// What a method answers: its script, or else the zero of whatever it returns.
class Reply {
 public:
  explicit Reply(Scripted* script = nullptr) : script_(script) {}

  bool scripted() const { return script_ != nullptr; }

  template <class T>
  operator T() const {
    return script_ && !script_->result.is_null() ? kalo::Read<T>(script_->result) : T{};
  }
  bool accepted() const { return static_cast<int>(*this) == 0; }

  // Writes the scripted outs. A span of char is a text buffer, left without a NUL when it is full.
  const Reply& Fill(auto&&... outs) const {
    std::size_t index = 0;
    ((script_ && index < script_->outs.size() ? Put(script_->outs[index++], outs) : void()), ...);
    return *this;
  }

 private:
  static void Put(Json& json, std::span<char>& buffer);
  static void Put(Json& json, SdkString& holder);
  static void Put(Json& json, auto& out) { kalo::Read(json, out); }
  template <class T>
  static void Put(Json& json, std::span<T>& array) {
    for (std::size_t i = 0; i < std::min(json.size(), array.size()); ++i) Put(json[i], array[i]);
  }

  Scripted* script_;
};

// Copies as much of `text` as `buffer` takes, and a NUL if there is room.
void CopyText(std::string_view text, std::span<char> buffer);

// Notes a call, reading every argument in full, and looks up its script.
Reply NoteArguments(std::string method, Json arguments);
template <class... Args>
Reply NoteCall(std::string_view label, const char* method, const Args&... arguments) {
  if (!KeepsNotes()) return Reply();
  const auto write = []<class T>(const T& value) {
    if constexpr (std::is_same_v<T, const char*>) {
      if (!value) return Json();
    }
    return kalo::Write(value);
  };
  static_cast<void>(write);  // A method may have no arguments.
  return NoteArguments(std::string(label) + '.' + method, Json::array_t{write(arguments)...});
}

// Counts toward LiveObjects.
void CountLive(int change);

class Object {
 public:
  explicit Object(std::string label) : label_(std::move(label)) { CountLive(+1); }
  Object(const Object&) = delete;
  virtual ~Object() {
    DropObservers();
    CountLive(-1);
  }

  // Calls `callback(Observer&)` for each such observer that this object holds.
  template <class Observer>
  void Notify(auto callback) const {
    Visit(typeid(Observer), [&](void* observer) { callback(*static_cast<Observer*>(observer)); });
  }

  // Returns once no callback of this object is running.
  void DropObservers() { Withdraw(nullptr, nullptr); }

  const std::string& label() const { return label_; }

 protected:
  Reply TakeNote(const char* method, const auto&... arguments) const {
    return NoteCall(label_, method, arguments...);
  }

  // Each of these three acts only if `reply` accepts, and gives its code.
  template <class Observer>
  int Add(const Reply& reply, Observer* observer) {
    if (reply.accepted() && observer) Enlist(typeid(Observer), observer);
    return reply;
  }
  template <class Observer>
  int Drop(const Reply& reply, Observer* observer) {
    if (reply.accepted()) Withdraw(&typeid(Observer), observer);
    return reply;
  }
  // For a kind of which the object holds one at most; null only drops.
  template <class Observer>
  int Replace(const Reply& reply, Observer* observer) {
    Drop<Observer>(reply, nullptr);
    return Add(reply, observer);
  }

 private:
  void Enlist(const std::type_info& type, void* observer);
  // Null stands for any type, or any observer.
  void Withdraw(const std::type_info* type, void* observer);
  void Visit(const std::type_info& type, const std::function<void(void*)>& visit) const;

  const std::string label_;
};

// A part of the engine that is handed out by queries. Each counts as live until its release.
template <class Interface>
class Queried : public Interface, public Object {
 public:
  using Object::Object;

  Interface* Query() {
    CountLive(+1);
    return this;
  }
  void release() override {
    NOTE();
    CountLive(-1);
  }
};

// An object that frees itself with its last reference.
template <class Interface>
class Counted : public Interface, public Object {
 public:
  using Object::Object;

  void takeReference() const override { ++references_; }
  void dropReference() const override {
    if (--references_ == 0) delete this;
  }
  bool isShared() const override { return references_ > 1; }

 private:
  mutable std::atomic<int> references_ = 0;
};

}  // namespace tavin::standin
