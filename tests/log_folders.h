// Where the library puts a program's log when the host names no folder.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace tavin::test {

// The folder that holds each program's default log folder.
inline std::filesystem::path DefaultLogFolders() {
#ifdef _WIN32
  const std::filesystem::path data = _wgetenv(L"LOCALAPPDATA");
#else
  const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
#endif
  return data / "Tavin";
}

}  // namespace tavin::test
