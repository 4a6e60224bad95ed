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

 protected:
  virtual ~IRefCounted() = default;
};

// One counted reference to an IRefCounted object, or none.
template <class T>
class SdkRefPtr {
 public:
  SdkRefPtr() = default;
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
