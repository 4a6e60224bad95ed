// The table that every module looks its api names up in: each name must find its own row, however
// much the names have in common.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalo_wrapper.h"

namespace tavin::kalo {
namespace {

int CallTable(ApiHandlerTable& table, std::string_view name) {
  Json params, output;
  return table.Call(name, params, output);
}

TEST(ApiHandlerTableTest, EachNameFindsItsOwnRowAndKeepsTheFirst) {
  // Names of one length that end alike, short ones, and the module's names as they are spelt.
  std::vector<std::string> names;
  for (int i = 100; i < 700; ++i)
    names.push_back("Module_" + std::to_string(i) + "_sameEnd_0123456");
  for (const char* name : {"a", "ab", "Module_", "Module_x", "Module_enableVideo",
                           "Module_disableVideo", "Module_startPreview", "Module_stopPreview"}) {
    names.push_back(name);
  }
  ApiHandlerTable table;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    table.RegisterApi(names[i].c_str(), [i](Json&, Json&) { return i; });
  }
  table.RegisterApi(names[3].c_str(), [](Json&, Json&) { return -1; });

  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    EXPECT_EQ(CallTable(table, names[i]), i) << names[i];
  }
  for (const char* absent : {"", "b", "Module_99_sameEnd_0123456", "Module_enableVide"}) {
    EXPECT_EQ(CallTable(table, absent), KALO_ERROR_UNKNOWN_API) << absent;
  }
  ApiHandlerTable empty;
  EXPECT_EQ(CallTable(empty, "a"), KALO_ERROR_UNKNOWN_API);
}

}  // namespace
}  // namespace tavin::kalo
