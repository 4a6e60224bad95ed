// The base of every observer: the host's handlers, and the way from an SDK callback to them.
//
//   void onUserJoined(uid_t uid, int elapsed) override {
//     Emit("Observer_onUserJoined", KALO_ARGS(uid, elapsed));
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalo/kalo_handles.h"
#include "kalo_common.h"
#include "kalo_macro.h"
#include "kalo_reference.h"

namespace tavin::kalo {

namespace rtc {

// Keeps `object`, which the SDK may still call, until the library is unloaded, and warns that it
// does, naming it `what`. The caller has cut it off from the host. Throws nothing: destructors call
// it.
void KeepUntilUnload(std::shared_ptr<const void> object, std::string_view what) noexcept;

// The handler that a register or unregister call names.
inline constexpr Takes<KaloEventHandler*> kEventKey{"event"};
inline KaloEventHandler* EventParam(Json& params) { return kEventKey.Read(params); }

// One member of an event's data. It refers to its value, which is converted only inside the
// emission's guard, so it must not outlive the expression that makes it.
struct EventArg {
  template <class T>
  EventArg(const char* key, const T& value)
      : key(key),
        value(&value),
        write([](const void* value) { return Write(*static_cast<const T*>(value)); }),
        kind(&reference::Kind<T>) {}

  const char* key;
  const void* value;
  Json (*write)(const void* value);
  std::string (*kind)();
};
using EventArgs = std::initializer_list<EventArg>;

// The SDK's own memory that goes with an event, uncopied.
struct RawBuffers {
  void** buffers = nullptr;
  std::uint32_t* lengths = nullptr;
  std::uint32_t count = 0;
};

// A single raw buffer; lives as long as the expression that passes it.
class RawBuffer {
 public:
  RawBuffer(const void* buffer, std::uint32_t length)
      : buffer_(const_cast<void*>(buffer)), length_(length) {}
  operator RawBuffers() && { return {&buffer_, &length_, 1}; }

 private:
  void* buffer_;
  std::uint32_t length_;
};

// The three planes of a frame, whatever its format. Hosts size their buffers by these lengths,
// truncated halves included.
class FramePlanes {
 public:
  explicit FramePlanes(const RawVideoFrame& frame);
  operator RawBuffers() && { return {planes_, lengths_, 3}; }

 private:
  void* planes_[3];
  std::uint32_t lengths_[3];
};

// What an unregister call does with its handler when the SDK refuses to give the observer back.
enum class OnRefusal {
  kKeepUnread,  // keeps it listed, without asking for it
  kKeep,        // asks for it, which may throw, and keeps it listed
  kDrop,        // asks for it and unlists it
};

class KaloObserverBase {
 public:
  virtual ~KaloObserverBase() = default;

  // Whether the SDK holds this observer. Unguarded: the owning module's table serializes its users.
  bool GetFlag() const { return registered_; }
  void SetFlag(bool registered) { registered_ = registered; }

  // Both wait for an event that is being delivered. Null and listed handlers are not added.
  bool AddEventHandler(KaloEventHandler* handler);
  bool RemoveEventHandler(KaloEventHandler* handler);

  // Runs `attach`, the SDK's register call, unless the SDK holds the observer. Gives its code.
  int AttachToSdk(auto attach) { return ChangeFlag(true, attach); }
  // Runs `detach`, the SDK's unregister call, if the SDK holds the observer. Gives its code.
  int DetachFromSdk(auto detach) { return ChangeFlag(false, detach); }

  // Lists `handler` whatever follows, runs `prepare`, which reads the call's other settings and may
  // throw with the handler listed, then AttachToSdk(attach).
  int Register(KaloEventHandler* handler, auto attach, auto prepare) {
    AddEventHandler(handler);
    prepare();
    return AttachToSdk(attach);
  }
  int Register(KaloEventHandler* handler, auto attach) {
    return Register(handler, attach, [] {});
  }

  // Takes the observer back although other handlers stay listed, then unlists the one that
  // `handler()` gives, unless the SDK refused and `on_refusal` keeps it.
  int Unregister(auto handler, auto detach, OnRefusal on_refusal) {
    const int code = DetachFromSdk(detach);
    if (code != 0 && on_refusal == OnRefusal::kKeepUnread) return code;
    KaloEventHandler* const listed = handler();
    if (code == 0 || on_refusal == OnRefusal::kDrop) RemoveEventHandler(listed);
    return code;
  }

  // Cuts `observer` off from the host and keeps it until the library is unloaded, naming it `what`.
  static void Abandon(std::unique_ptr<KaloObserverBase> observer, std::string_view what);

 protected:
  // Lets a class add its own members to each of its events.
  virtual void PreEmit(Json&) {}

  // Each of these catches and logs standard exceptions, which drop the event.

  void Emit(RowName name, EventArgs args = {}, RawBuffers raw = {});

  // Emit, but for kAppTypeOffThreadEvents from another thread, which this one waits for.
  void EmitByAppType(RowName name, EventArgs args, RawBuffers raw = {});

  // Emits with a reply buffer, and hands a reply, if one comes, to `read`. Without `args` the data
  // is the empty text. False after an exception.
  bool EmitForReply(RowName name, std::optional<EventArgs> args, RawBuffers raw,
                    const std::function<void(Json& reply)>& read);

  // The reply's "result"; `fallback` without one, `on_error` after an exception.
  template <class T>
  T Ask(RowName name, std::optional<EventArgs> args, RawBuffers raw, T fallback, T on_error) {
    const auto read = [&fallback](Json& reply) {
      fallback = ReadMember(reply, "result", fallback);
    };
    return EmitForReply(name, args, raw, read) ? fallback : on_error;
  }

  // The answer of a frame callback: true unless the host replies otherwise.
  bool AskToKeep(RowName name, EventArgs args, RawBuffers raw = {}) {
    return Ask(name, args, raw, true, true);
  }

 private:
  int ChangeFlag(bool registered, auto& call_sdk) {
    if (registered_ == registered) return 0;
    const int code = call_sdk();
    if (code == 0) registered_ = registered;
    return code;
  }

  std::string Serialize(const char* name, EventArgs args);
  void EmitEvent(const char* name, const std::string& data, char* reply, RawBuffers raw);

  std::mutex mutex_;
  std::vector<KaloEventHandler*> handlers_;
  bool registered_ = false;
};

// Owns an observer that the SDK may refuse to give back.
template <class Observer>
class OwnedObserver {
 public:
  explicit OwnedObserver(const auto&... arguments)
      : observer_(std::make_unique<Observer>(arguments...)) {}

  // For the owner's destructor, when the SDK object lives on: if that still holds the observer, its
  // late callbacks stay harmless and reach no host handler.
  void AbandonIfHeld() {
    if (observer_->GetFlag()) {
      KaloObserverBase::Abandon(std::move(observer_), reference::BareTypeName<Observer>());
    }
  }

  // For the owner's destructor: `give_back` asks the SDK for the observer and answers 0 once the
  // SDK no longer holds it. An exception counts as a refusal, and the teardown goes on.
  void Retire(auto give_back, SourceLocation where = SourceLocation::Here()) noexcept {
    GuardedExport(
        [&] {
          if (give_back() == 0) observer_->SetFlag(false);
        },
        where);
    AbandonIfHeld();
  }

  Observer* get() const { return observer_.get(); }
  Observer* operator->() const { return get(); }
  Observer& operator*() const { return *observer_; }

 private:
  std::unique_ptr<Observer> observer_;
};

}  // namespace rtc
}  // namespace tavin::kalo
