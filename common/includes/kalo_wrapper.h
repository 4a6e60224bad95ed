// The base of every module: a table from api name to handler.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "kalo_common.h"
#include "kalo_reference.h"

namespace tavin::kalo {

// Returns a KaloCode. `params` is changeable only because the codec keeps arrays inside it.
using ApiHandler = std::function<int(Json& params, Json& output)>;

// On cache lines of its own: each call takes its module's lock, and threads that call different
// modules would otherwise write to one line.
class alignas(64) ApiHandlerTable {
 public:
  // A name keeps its first handler.
  void RegisterApi(RowName name, ApiHandler handler);

  // Runs one handler at a time. One that throws is logged, answers KALO_ERROR_INVALID_ARGUMENT and
  // leaves the output null.
  int Call(std::string_view api_name, Json& params, Json& output);

 private:
  struct Row {
    std::string_view name;
    ApiHandler handler;
    SourceLocation where;
  };

  // The row of `name`, or null.
  const Row* Find(std::string_view name) const;
  // Puts the row at `index` in its slot, which `slots_` has room for.
  void Index(std::uint32_t index);

  std::mutex mutex_;
  std::vector<Row> rows_;
  // Open addressing, at most half full: each slot holds a row's index plus one, or 0 when empty.
  std::vector<std::uint32_t> slots_;
};

class KaloWrapper {
 public:
  virtual ~KaloWrapper() = default;

  virtual int Call(std::string_view api_name, Json& params, Json& output) {
    return table_.Call(api_name, params, output);
  }

 protected:
  // A handler that needs no SDK object, with the Takes, TakesOr and Gives of its keys.
  void RegisterApi(RowName name, ApiHandler handler, const auto&... keys) {
    reference::NoteApi(name.text, reference::Way::kByHand,
                       [&](reference::Keys& described) { (keys.Describe(described), ...); });
    AddRow(name, std::move(handler));
  }

  // A name that answers KALO_ERROR_NOT_SUPPORTED whatever the SDK's state.
  void Refuse(RowName name) {
    reference::NoteApi(name.text, reference::Way::kRefused, [](reference::Keys&) {});
    AddRow(name, [](Json&, Json&) { return KALO_ERROR_NOT_SUPPORTED; });
  }

  // A handler that has been described already.
  void AddRow(RowName name, ApiHandler handler) { table_.RegisterApi(name, std::move(handler)); }

 private:
  ApiHandlerTable table_;
};

// Writes `result` as the output's "result", and gives the code of a call that was carried out.
template <class T>
int Answer(Json& output, const T& result) {
  WriteMember(output, "result", result);
  return KALO_OK;
}

}  // namespace tavin::kalo
