# What holds for every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Each build type's own flags come from the presets, which a value on the command line replaces; this
# file only adds to them.
add_compile_options(-Wall -Wextra "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # One unique symbol is enough to keep dlclose from unloading a library.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()

set(KALO_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize= takes them")
if(KALO_SANITIZE)
  add_compile_options(-fsanitize=${KALO_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KALO_SANITIZE})
endif()
