// All that Kalo asks of the operating system. kalo_platform_windows.cpp is the product's;
// kalo_platform_linux.cpp stands in for it in the sanitizer and benchmark builds.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

// <local application data>/Tavin/<host program>, made with its parents if need be. UTF-8; empty
// on any failure.
std::string GetDefaultLogDirectory();

// A file that this process alone appends to, while others may read it, move it or delete it.
class LogFile {
 public:
  // Null when another process writes to `path`. Throws when it cannot be opened for another reason.
  // Makes the folders that `path` lacks.
  static std::unique_ptr<LogFile> Open(const NativePath& path);
  ~LogFile();

  // Gives how much of `text` reached the file.
  std::size_t Write(std::string_view text);
  std::uint64_t size() const { return size_; }
  // True once the file has been deleted, so that what is written to it is lost.
  bool Gone() const;

 private:
  LogFile(std::intptr_t handle, std::uint64_t size) : handle_(handle), size_(size) {}

  const std::intptr_t handle_;
  std::uint64_t size_;
};

// Moves each of `names` to the next one, which it replaces, dropping the last. Moves nothing and
// gives false when the first cannot be moved, since another process holds it; stops at the first
// move that fails, so that no file is replaced before it has moved on.
bool RotateFiles(std::span<const NativePath> names);

// Standard output as the host has it at each write, written in the calling thread. A write that the
// output holds for longer than `limit` is cut short, so that an output that nobody reads holds no
// call for long. After a cut, Wake has a thread of its own call `resume` each time the output may
// take text again, until `resume` gives true; the destructor interrupts that wait.
class StandardOutput {
 public:
  struct Written {
    std::size_t bytes;
    // The output held the write for longer than the limit. An output that is missing or fails
    // otherwise has no reader, and counts as written.
    bool cut;
  };

  StandardOutput(std::chrono::milliseconds limit, std::function<bool()> resume);
  ~StandardOutput();

  Written Write(std::string_view text);
  void Wake();
  // For the end of the process, when no thread is left to cut a write short: all of `text` if
  // standard output takes it without waiting, else nothing.
  static void WriteWithoutWaiting(std::string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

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

// Gives the calling thread's last error, which GetLastError reads, back as it was when this was
// made: a host may read it after any call, and the library's own calls are none of its business.
// Elsewhere a host reads errno only right after a call of the C library, which is all that errno
// promises, so nothing is kept.
class KeptLastError {
 public:
  KeptLastError(const KeptLastError&) = delete;
#ifdef _WIN32
  KeptLastError();
  ~KeptLastError();

 private:
  unsigned long error_;
#else
  KeptLastError() {}
  ~KeptLastError() {}
#endif
};

// Once for the process, before the first engine: lets a thread end while memory is plenty.
#ifdef _WIN32
void EndThreadEarly();
#else
inline void EndThreadEarly() {}
#endif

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
