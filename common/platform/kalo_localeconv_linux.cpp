// The JSON library calls localeconv for each parse and each dump, and glibc's rewrites one static
// record every time, so threads that parse at once would fight over it. Whatever links this gets
// the linker option that sends those calls here.
#include <langinfo.h>

#include <clocale>

extern "C" std::lconv* __real_localeconv();
extern "C" std::lconv* __wrap_localeconv() {
  static std::lconv with_point = [] {
    std::lconv conventions{};
    conventions.decimal_point = const_cast<char*>(".");
    conventions.thousands_sep = const_cast<char*>("");
    return conventions;
  }();
  return *nl_langinfo(RADIXCHAR) == '.' ? &with_point : __real_localeconv();
}
