#include "object.h"
#include "tavin/media_player.h"

namespace tavin::standin {
namespace {

// It outlives every engine, so it is no Object and does not count as live.
class CacheManager final : public rtc::IMediaPlayerCacheManager {
 public:
  int getCacheDir(char* path, int length) override {
    return NOTE(length).Fill(Elements(path, length));
  }
  int removeAllCaches() override { return NOTE(); }
  int removeOldCache() override { return NOTE(); }
  int removeCacheByUri(const char* uri) override { return NOTE(uri); }
  int setCacheDir(const char* path) override { return NOTE(path); }
  int setMaxCacheFileCount(int count) override { return NOTE(count); }
  int setMaxCacheFileSize(int64_t cacheSize) override { return NOTE(cacheSize); }
  int enableAutoRemoveCache(bool enable) override { return NOTE(enable); }
  int getMaxCacheFileCount() override { return NOTE(); }
  int64_t getMaxCacheFileSize() override { return NOTE(); }
  int getCacheFileCount() override { return NOTE(); }

 private:
  static Reply TakeNote(const char* method, const auto&... arguments) {
    return NoteCall("cache", method, arguments...);
  }
};

CacheManager cache_manager;

}  // namespace
}  // namespace tavin::standin

namespace tavin::rtc {

IMediaPlayerCacheManager* getMediaPlayerCacheManager() {
  return standin::NoteCall("sdk", __func__).scripted() ? nullptr : &standin::cache_manager;
}

}  // namespace tavin::rtc
