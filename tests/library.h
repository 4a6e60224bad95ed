// The library, loaded at run time for as long as this object lives.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <stdexcept>

#include "kalo/kalo.h"

// Takes the type from the header's declaration and the address from the loaded module, so the
// program needs no link to the library. It serves exported data as well as functions.
#define KALO_EXPORT(name) Find<decltype(name)>(#name)

namespace tavin::test {

class Library {
 public:
  Library() {
    // The destructor does not run after this throw, so a null module is not released.
    if (!module_) throw std::runtime_error("cannot load " KALO_LIBRARY);
  }
  Library(const Library&) = delete;

  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }

#ifdef _WIN32
  ~Library() { FreeLibrary(module_); }
  static bool IsLoaded() { return GetModuleHandleA(KALO_LIBRARY); }

 private:
  void* Symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(module_, name));
  }

  const HMODULE module_ = LoadLibraryA(KALO_LIBRARY);
#else
  ~Library() { dlclose(module_); }
  static bool IsLoaded() {
    // RTLD_NOLOAD finds the library only if it is already loaded, but still adds a reference,
    // which dlclose gives back.
    void* const module = dlopen(KALO_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    return module && dlclose(module) == 0;
  }

 private:
  void* Symbol(const char* name) const { return dlsym(module_, name); }

  void* const module_ = dlopen(KALO_LIBRARY, RTLD_NOW);
#endif
};

}  // namespace tavin::test
