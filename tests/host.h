// A host for tests: it reaches the library only through its exports.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kalo/kalo.h"
#include "standin.h"

namespace tavin::test {

using standin::Fire;
using standin::Json;
using standin::Script;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline std::uintptr_t AddressOf(const void* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}

// What a call gave back. `text` is empty when no output was written.
struct Outcome {
  int code;
  std::string text;

  Json json() const { return Json::parse(text); }
  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.code << ' ' << outcome.text;
  }
};

// A call that was carried out, with this "result" and nothing else.
inline Outcome Result(const Json& result) { return {KALO_OK, Json{{"result", result}}.dump()}; }
// A call that its handler ended with `code`, writing nothing.
inline Outcome Failure(int code) { return {code, "null"}; }

// Params as a text, taken as it stands, or as a JSON value.
struct Params {
  Params(const char* text = "") : text(text) {}
  Params(std::string text) : text(std::move(text)) {}
  Params(const Json& json) : text(json.dump()) {}
  Params(Json::initializer_list_t members) : Params(Json(members)) {}

  std::string text;
};

Outcome CallEngine(KaloEngineHandle engine, const char* name, const Params& params = "",
                   std::vector<void*> buffers = {});

struct Event {
  std::string name;
  std::string text;
  std::vector<void*> buffers;
  std::vector<std::uint32_t> lengths;
  bool takes_reply;
  std::thread::id thread;

  Json json() const { return Json::parse(text); }
};

// An event handler that keeps what it receives. Only a few can exist at a time.
class Listener {
 public:
  Listener();
  ~Listener();

  void* handle() const { return handle_; }

  // What later events that take a reply are answered.
  void ReplyWith(std::string reply);
  // Runs inside each later callback, while the record is valid.
  void OnEvent(std::function<void(EventRecord&)> hook);

  // The events since the last time.
  std::vector<Event> Take();
  // The only event since the last time; anything else fails the test.
  Event TakeOne();
  // Takes the first event whose name contains `name`, waiting for it to come from another thread.
  Event WaitFor(std::string_view name);

  void Receive(EventRecord& record);

 private:
  void* handle_ = nullptr;
  std::mutex mutex_;
  std::condition_variable received_;
  std::vector<Event> events_;
  std::string reply_;
  std::function<void(EventRecord&)> hook_;
};

// Gives each test an engine of its own on a quiet stand-in, a log at info in a folder of its own,
// and a listener that outlives the engine. Fails the test if an SDK object is left at the end.
class HostTest : public testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  Outcome Call(const char* name, const Params& params = "", std::vector<void*> buffers = {}) {
    return CallEngine(engine_, name, params, std::move(buffers));
  }

  // Initializes the SDK engine, registers listener_ for its events and forgets the notes so far.
  void Initialize();
  // Replaces the engine by one on `shared`, and forgets the notes so far.
  void Recreate(void* shared = nullptr);
  void RecreateWithoutSdkEngine();
  void Destroy();

  // The SDK calls since the last time, each as `engine.muteRemoteAudioStream(7,true)`.
  static std::vector<std::string> SdkCalls();
  // The arguments of the only SDK call since the last time; anything else fails the test.
  static Json SdkArguments();

  // What was logged since the last time.
  std::string TakeLog();
  void SetLogLevel(int level);

  static std::string ReadFile(const std::filesystem::path& path);
  static std::string Utf8(const std::filesystem::path& path);

  const std::filesystem::path folder_;
  Listener listener_;
  KaloEngineHandle engine_ = nullptr;

 private:
  std::size_t log_read_ = 0;
};

}  // namespace tavin::test
