// The controls of the stand-in SDK, for tests and benchmarks. The bridge knows nothing of them.
//
// Each SDK object has a label ("engine", "player1"), and a method is named by that label and its
// own name: "engine.joinChannel". The factories are "sdk.createTavinRtcEngine" and so on.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

#include "tavin/base.h"

namespace tavin::standin {

using Json = nlohmann::json;

// One call that reached the SDK, with its input arguments. A null text is noted as null.
struct Note {
  std::string method;
  Json arguments;
};

// The calls since the last time, oldest first.
TAVIN_API std::vector<Note> TakeNotes();

// With notes off, methods answer by default without reading an argument or taking a lock.
TAVIN_API void KeepNotes(bool keep);

// From now on `method` returns `result` and writes `outs`, in order, to its out-parameters. For a
// method that gives an object, any `result` withholds the object.
TAVIN_API void Script(const std::string& method, Json result, Json outs = Json::array());

// Whether objects act on their own from their own threads: report a join, deliver a preview, play
// a source. They do unless a test wants to be the only cause of callbacks.
TAVIN_API void SetLively(bool lively);

// Forgets notes and scripts. No SDK call may be running.
TAVIN_API void Reset();

// The objects that exist, plus the queries that have not been matched by a release.
TAVIN_API int LiveObjects();

TAVIN_API int VisitObservers(std::string_view label, const std::type_info& type,
                             const std::function<void(void*)>& visit);

// Calls `callback(Observer&)` for each such observer that the objects labelled `label` hold, and
// gives their number. Unregistering an observer waits for the calls to it, as the SDK promises.
template <class Observer>
int FireHere(std::string_view label, auto callback) {
  return VisitObservers(label, typeid(Observer),
                        [&](void* observer) { callback(*static_cast<Observer*>(observer)); });
}

// The same from another thread, which is waited for.
template <class Observer>
int Fire(std::string_view label, auto callback) {
  int count = 0;
  std::thread([&] { count = FireHere<Observer>(label, callback); }).join();
  return count;
}

}  // namespace tavin::standin
