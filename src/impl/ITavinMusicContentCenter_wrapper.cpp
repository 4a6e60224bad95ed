#include "impl/ITavinMusicContentCenter_wrapper.h"

namespace tavin::kalo::rtc {
namespace {

constexpr Takes<int> kCacheCount{"cacheInfoSize"};
constexpr Gives<int> kCachesFilled{"cacheInfoSize"};
constexpr Gives<TrackCacheEntry[]> kCaches{"cacheInfo"};

int GetCaches(IMusicContentCenter& center, Json& params, Json& output) {
  int size = kCacheCount.Read(params);
  auto entries = OutArray<TrackCacheEntry>(kCacheCount.key, size);
  const int code = center.getCaches(entries.empty() ? nullptr : entries.data(), size);
  kCachesFilled.Write(output, size);
  WriteMember(output, kCaches.key, Filled(entries, size));
  return Answer(output, code);
}

}  // namespace

IMusicContentCenterWrapper::~IMusicContentCenterWrapper() {
  // Others may hold the center too, so one that refuses can go on calling the event handler.
  if (IMusicContentCenter* const center = center_.held()) {
    event_handler_.Retire([center] { return center->unregisterEventHandler(); });
  }
}

void IMusicContentCenterWrapper::RegisterCustomApis() {
  Bind(
      "MusicContentCenter_initialize_df70304",
      [this](IMusicContentCenter& center, CatalogServiceSettings settings) {
        settings.eventHandler = event_handler_.get();
        event_handler_->SetFlag(true);
        return center.initialize(settings);
      },
      "configuration");
  Refuse("MusicContentCenter_release");

  // The SDK is given the event handler by initialize, so these two change only its list.
  BindListing("MusicContentCenter_registerEventHandler_ae49451", *event_handler_);
  BindUnlisting("MusicContentCenter_unregisterEventHandler", *event_handler_);

  Handle("MusicContentCenter_getCaches_c4f9978", GetCaches, kCacheCount, kCachesFilled, kCaches);
  Bind("MusicContentCenter_getInternalSongCode_3a3d1e7", &IMusicContentCenter::getInternalSongCode,
       "songCode", Default("jsonOption", nullptr), Out("internalSongCode"));
}

}  // namespace tavin::kalo::rtc
