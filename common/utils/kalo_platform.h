// All that Kalo asks of the operating system. kalo_platform_windows.cpp is the product's;
// kalo_platform_linux.cpp stands in for it in the sanitizer and benchmark builds.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace tavin::kalo::platform {

#ifdef _WIN32
using NativePath = std::wstring;
inline constexpr char kPathSeparator = '\\';
#else
using NativePath = std::string;
inline constexpr char kPathSeparator = '/';
#endif

NativePath ToNativePath(std::string_view utf8);

// <local application data>/Tavin/<host program>, created if need be. UTF-8; empty on any failure.
std::string GetDefaultLogDirectory();

// For static destructors: true when the process is ending, false when the library is unloaded.
bool ProcessIsExiting();

// Readies the runtime's state for the calling thread, at its first entry into the library. False
// when memory is too short for it: the thread must then neither throw nor log.
#ifdef _WIN32
bool PrepareThread();
#else
// Here threads' state comes with them.
inline bool PrepareThread() { return true; }
#endif

// Calls `tick` on a background thread. Safe to destroy while the library is being unloaded.
class PeriodicTimer {
 public:
  PeriodicTimer(std::chrono::milliseconds period, void (*tick)());
  ~PeriodicTimer();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A static object that is destroyed when the library is unloaded, but left alone when the process
// ends: other threads are then still using it, or were killed while holding its locks.
template <class T>
class UntilUnload {
 public:
  UntilUnload() : value_() {}
  ~UntilUnload() {
    if (!ProcessIsExiting()) value_.~T();
  }

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  union {
    T value_;
  };
};

}  // namespace tavin::kalo::platform
