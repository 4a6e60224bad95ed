# The three libraries are used as headers from the build machine's packages. Its include folder as a
# whole must not reach a cross compiler, so each library's folder is linked into the build tree.
set(linked_headers "${PROJECT_BINARY_DIR}/third_party")
file(MAKE_DIRECTORY "${linked_headers}")
foreach(header nlohmann/json.hpp spdlog/spdlog.h fmt/format.h)
  cmake_path(GET header PARENT_PATH library)
  find_path(KALO_${library}_DIR ${header} PATHS /usr/include REQUIRED)
  file(CREATE_LINK "${KALO_${library}_DIR}/${library}" "${linked_headers}/${library}" SYMBOLIC)
endforeach()

add_library(kalo_json INTERFACE)
target_include_directories(kalo_json SYSTEM INTERFACE "${linked_headers}")

add_library(kalo_spdlog INTERFACE)
target_include_directories(kalo_spdlog SYSTEM INTERFACE "${linked_headers}")
target_compile_definitions(kalo_spdlog INTERFACE FMT_HEADER_ONLY SPDLOG_FMT_EXTERNAL=1)
if(WIN32)
  # Wide names open any path; thread-local storage would outlive FreeLibrary.
  target_compile_definitions(kalo_spdlog INTERFACE SPDLOG_WCHAR_FILENAMES SPDLOG_NO_TLS)
endif()
