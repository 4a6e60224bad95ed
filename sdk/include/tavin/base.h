// The vocabulary that every SDK header shares: ids, optional fields and the two owning holders.
#pragma once

#include <stddef.h>
#include <stdint.h>

#if !defined(_WIN32)
#define TAVIN_API __attribute__((visibility("default")))
#elif defined(TAVIN_BUILDING_SDK)
#define TAVIN_API __declspec(dllexport)
#else
#define TAVIN_API __declspec(dllimport)
#endif

// Follows the declaration of a C++ function that the SDK exports, to give it the name that
// Microsoft's compiler gives it: GCC's own would not be found. Such a name cannot be imported
// with dllimport here, so the call goes through the import library's stub. The SDK's .def file
// names it with the underscore that the linker adds to look it up. The library's own members under
// Microsoft's names are named and exported by KALO_MICROSOFT_NAME (src/kalo_rendering_exports.cpp).
#if !defined(_WIN32)
#define TAVIN_API_NAMED(name) TAVIN_API
#elif defined(_MSC_VER)
#define TAVIN_API_NAMED(name)
#elif defined(TAVIN_BUILDING_SDK)
#define TAVIN_API_NAMED(name) __asm__("\"_" name "\"")
#else
#define TAVIN_API_NAMED(name) __asm__("\"" name "\"")
#endif

// The SDK, and most hosts, are built by Microsoft's compiler, and these declarations give GCC the
// same virtual tables and calls. Three rules hold in every interface, which sdk/check-slots proves
// against both compilers:
// - No virtual destructor: Microsoft's takes one slot, GCC's two. `destructorSlot` holds the
//   place where the SDK's interface has one. Nothing deletes an object through an interface.
// - No two virtual functions share a name: Microsoft's compiler puts the overloads of a name
//   together, in reverse order of declaration. An overloaded `f` is declared as virtuals `f_1`,
//   `f_2`, ... in slot order, with inline forwarders named `f` for the callers.
// - Nothing of class type crosses by value but plain structures. Microsoft's compiler returns a
//   structure from a member function through a pointer that follows `this`, where GCC uses
//   registers for small ones: such a method takes `T* result` first and answers it. A counted
//   reference crosses as a HandedRef, which both compilers pass as the pointer itself.

namespace tavin {

using uid_t = uint32_t;

// A field that the caller may leave unset.
template <class T>
struct Optional {
  bool has_value = false;
  T value{};
};

// Base of the objects whose life is governed by counted references.
class IRefCounted {
 public:
  virtual void takeReference() const = 0;  // slot 0
  virtual void dropReference() const = 0;  // slot 1
  virtual bool isShared() const = 0;
  virtual void* destructorSlot(unsigned int) { return this; }

 protected:
  ~IRefCounted() = default;
};

// Calls a method that answers a structure through a pointer that it is given first, as if it
// returned the structure by value.
template <class T, class Object, class... Params, class... Args>
T Returned(Object* object, T* (Object::*method)(T*, Params...), const Args&... arguments) {
  T result{};
  return *(object->*method)(&result, arguments...);
}

// A counted reference on its way between the SDK and its caller. The receiver owns it.
template <class T>
struct HandedRef {
  T* object;
};

// One counted reference to an IRefCounted object, or none.
template <class T>
class SdkRefPtr {
 public:
  SdkRefPtr() = default;
  // Takes over the reference that `handed` carries.
  explicit SdkRefPtr(HandedRef<T> handed) : object_(handed.object) {}
  explicit SdkRefPtr(T* object) : object_(object) {
    if (object_) object_->takeReference();
  }
  SdkRefPtr(const SdkRefPtr& other) : SdkRefPtr(other.object_) {}
  template <class Derived>
  SdkRefPtr(const SdkRefPtr<Derived>& other) : SdkRefPtr(other.get()) {}
  ~SdkRefPtr() {
    if (object_) object_->dropReference();
  }

  SdkRefPtr& operator=(SdkRefPtr other) {
    T* const previous = object_;
    object_ = other.object_;
    other.object_ = previous;
    return *this;
  }
  void reset(T* object = nullptr) { *this = SdkRefPtr(object); }
  // Gives up the reference, to be handed on.
  HandedRef<T> handOver() {
    T* const object = object_;
    object_ = nullptr;
    return {object};
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// A text that the SDK allocated.
class IString {
 public:
  virtual bool isEmpty() const = 0;      // slot 0
  virtual const char* text() const = 0;  // slot 1
  virtual void reserved2() {}
  virtual void reserved3() {}
  virtual void reserved4() {}
  virtual void release() = 0;  // slot 5

 protected:
  ~IString() = default;
};

// Receives a text out-parameter and hands it back to the SDK when it goes.
class SdkString {
 public:
  SdkString() = default;
  SdkString(const SdkString&) = delete;
  SdkString& operator=(const SdkString&) = delete;
  ~SdkString() { reset(); }

  void reset(IString* string = nullptr) {
    if (string_) string_->release();
    string_ = string;
  }
  const IString* get() const { return string_; }

 private:
  IString* string_ = nullptr;
};

// What IRtcEngine::queryInterface can be asked for.
enum class InterfaceId : int32_t {
  kAudioDeviceManager = 1,
  kVideoDeviceManager = 2,
  kMediaEngine = 4,
  kLocalSpatialAudioEngine = 11,
  kMusicContentCenter = 15,
  kH265Transcoder = 16,
};

}  // namespace tavin
