#include "impl/IMediaPlayerCacheManager_Wrapper.h"

namespace tavin::kalo::rtc {
namespace {

constexpr Takes<int> kLength{"length"};
constexpr Gives<const char*> kPath{"path"};

int GetCacheDir(IMediaPlayerCacheManager& cache_manager, Json& params, Json& output) {
  const int length = kLength.Read(params);
  auto path = OutArray<char>(kLength.key, length);
  // Room for a NUL, whether or not the SDK counts one in `length`.
  path.push_back('\0');
  const int code = cache_manager.getCacheDir(path.data(), length);
  path.back() = '\0';
  kPath.Write(output, path.data());
  return Answer(output, code);
}

}  // namespace

IMediaPlayerCacheManagerWrapper::IMediaPlayerCacheManagerWrapper() {
  Handle("MediaPlayerCacheManager_getCacheDir_c9551e8", GetCacheDir, kLength, kPath);
}

IMediaPlayerCacheManager* IMediaPlayerCacheManagerWrapper::GetSdkObject(int* result_code, int*) {
  if (!cache_manager_) cache_manager_ = getMediaPlayerCacheManager();
  if (result_code) *result_code = cache_manager_ ? KALO_OK : KALO_ERROR_FAILED;
  if (!cache_manager_) KALO_LOG_ERROR("getMediaPlayerCacheManager failed");
  return cache_manager_;
}

}  // namespace tavin::kalo::rtc
