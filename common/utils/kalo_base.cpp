#include "kalo_base.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "kalo/kalo.h"
#include "kalo_logger.h"
#include "kalo_redaction.h"
#include "ruvo.h"

namespace tavin::kalo {
namespace {

std::atomic<int> app_type_setting = 0;
std::atomic<bool> use_json_array = false;

// At load, before the library's static objects are built.
[[gnu::constructor(101)]] void RegisterKaloModuleWithRuvo() {
  constexpr char kName[] = "Kalo";
  constexpr int kRuvoError = 4;
  const auto* inside_module = reinterpret_cast<const void*>(&RegisterKaloModuleWithRuvo);
  if (ruvo_so_register(kName, inside_module, kBuildNumber) < 0) {
    ruvo_log(kRuvoError, "so lib %s register failed, err %d.", kName, *ruvo_errno_ptr());
  }
}

void WriteExternal(int level, const char* format, std::va_list values) {
  if (!format || level > KALO_LOG_LEVEL_CRITICAL || !KaloLogger::IsEnabled(level)) return;
  std::va_list measured;
  va_copy(measured, values);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length < 0) return;
  GuardedExport([&] {
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    KALO_LOG(level, "[external] {}", Excerpt(text));
  });
}

}  // namespace

void SetAppType(int app_type) { app_type_setting = app_type; }
int GetAppType() { return app_type_setting; }
bool UseJsonArray() { return use_json_array; }

}  // namespace tavin::kalo

using namespace tavin::kalo;

void enableUseJsonArray(bool enable) { use_json_array = enable; }

void InitKaloLogger(const char* path, uint32_t max_file_size, int level) {
  GuardedExport([&] {
    KaloLogger::SetLevel(level);
    KaloLogger::SetMaxFileSize(max_file_size);
    KaloLogger::SetPath(path ? path : "");
  });
}

void WriteKaloLogInternal(int level, const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  WriteExternal(level, format, values);
  va_end(values);
}

[[gnu::alias("WriteKaloLogInternal")]] void WriteKaloLog(int level, const char* format, ...);
