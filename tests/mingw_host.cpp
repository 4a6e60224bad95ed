// A host as MinGW's g++ builds it by default: the compiler's runtime in DLLs beside it, among them
// its unwinder, beside which the library's own static runtime must work. Built twice: linked to the
// import library, and, with KALO_LOAD_AFTER_MAIN, loading the library once main has begun. Prints
// what failed, and exits 0 when nothing did.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "kalo/kalo.h"

namespace {

int failures = 0;

void Expect(bool held, const char* what) {
  if (held) return;
  std::printf("failed: %s\n", what);
  ++failures;
}

// The host's own exceptions go through its own unwinder.
bool HostCatchesItsOwn() {
  try {
    throw std::runtime_error("the host's");
  } catch (const std::exception& error) {
    return std::strcmp(error.what(), "the host's") == 0;
  }
}

struct Exports {
  decltype(&CreateKaloApiEngine) create;
  decltype(&CallKaloApi) call;
  decltype(&DestroyKaloApiEngine) destroy;
};

Exports Load() {
#ifdef KALO_LOAD_AFTER_MAIN
  const HMODULE library = LoadLibraryA("TavinRtcWrapper.dll");
  Expect(library != nullptr, "LoadLibrary");
  if (!library) return {};
  const auto find = [&](const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(library, name));
  };
  return {reinterpret_cast<decltype(&CreateKaloApiEngine)>(find("CreateKaloApiEngine")),
          reinterpret_cast<decltype(&CallKaloApi)>(find("CallKaloApi")),
          reinterpret_cast<decltype(&DestroyKaloApiEngine)>(find("DestroyKaloApiEngine"))};
#else
  return {CreateKaloApiEngine, CallKaloApi, DestroyKaloApiEngine};
#endif
}

int Call(const Exports& kalo, KaloEngineHandle engine, const char* name,
         const std::string& params) {
  ApiCallRecord record{name, params.c_str(), params.size(), nullptr, nullptr, nullptr, 0};
  return kalo.call(engine, &record);
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  Expect(GetModuleHandleA("libgcc_s_dw2-1.dll") != nullptr, "the compiler's unwinder is a DLL");
  Expect(HostCatchesItsOwn(), "the host's exception before loading");
  const Exports kalo = Load();
  if (!kalo.create || !kalo.call || !kalo.destroy) return 1;

  const KaloEngineHandle engine = kalo.create(nullptr);
  Expect(engine != nullptr, "an engine");
  Expect(Call(kalo, engine, "RtcEngine_initialize_0320339", R"({"context":{}})") == KALO_OK,
         "a call that works answers 0");
  // Each of these throws inside the library, and is caught there.
  Expect(Call(kalo, engine, "RtcEngine_muteRemoteAudioStream_dbdc15a",
              R"({"uid":"seven","mute":true})") == KALO_ERROR_INVALID_ARGUMENT,
         "a key of the wrong type answers -2");
  Expect(Call(kalo, engine, "RtcEngine_initialize_0320339", "{\"context\":") ==
             KALO_ERROR_INVALID_ARGUMENT,
         "params that are not JSON answer -2");
  kalo.destroy(engine);

  Expect(HostCatchesItsOwn(), "the host's exception after");
  if (failures == 0) std::printf("passed\n");
  return failures;
}
