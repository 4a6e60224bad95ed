#include "observer/IMusicContentCenterEventHandler_Wrapper.h"

namespace tavin::kalo::rtc {
namespace {

// An SDK list, or null, as an event's argument: it is read inside the emission's guard.
template <class Collection>
struct ListArg {
  // What to_json writes, for the reference.
  static std::string ReferenceKind();

  Collection* list;
};

constexpr Gives<int> kCount{"count"};
constexpr Gives<int> kTotal{"total"};
constexpr Gives<int> kPage{"page"};
constexpr Gives<int> kPageSize{"pageSize"};
constexpr Gives<CatalogTrack[]> kMusic{"music"};

template <>
std::string ListArg<MusicChartCollection>::ReferenceKind() {
  return reference::Kind<ChartEntry[]>();
}

template <>
std::string ListArg<MusicCollection>::ReferenceKind() {
  return reference::ObjectOf(kCount, kTotal, kPage, kPageSize, kMusic);
}

// Built as Write builds an array, so that memory running out midway leaves nothing for the JSON
// library's destructor.
template <class Collection, class Entry>
Json WriteEntries(Collection& list, const Entry* (Collection::*entry_at)(int)) {
  Document entries = Json::array();
  for (int i = 0, count = list.getCount(); i < count; ++i) {
    if (const Entry* entry = (list.*entry_at)(i)) WriteElement(*entries, *entry);
  }
  return entries.Take();
}

void to_json(Json& json, ListArg<MusicChartCollection> charts) {
  json = charts.list ? WriteEntries(*charts.list, &MusicChartCollection::getChart) : Json::array();
}

void to_json(Json& json, ListArg<MusicCollection> tracks) {
  json = Json::object();
  if (!tracks.list) return;
  kCount.Write(json, tracks.list->getCount());
  kTotal.Write(json, tracks.list->getTotal());
  kPage.Write(json, tracks.list->getPage());
  kPageSize.Write(json, tracks.list->getPageSize());
  json[kMusic.key] = WriteEntries(*tracks.list, &MusicCollection::getTrack);
}

}  // namespace

void IMusicContentCenterEventHandlerWrapper::onMusicChartsResult(
    const char* requestId, HandedRef<MusicChartCollection> handed, int reason) {
  const SdkRefPtr<MusicChartCollection> charts(handed);
  const ListArg<MusicChartCollection> result{charts.get()};
  Emit("MusicContentCenterEventHandler_onMusicChartsResult_fb18135",
       KALO_ARGS(requestId, result, reason));
}

void IMusicContentCenterEventHandlerWrapper::onMusicCollectionResult(
    const char* requestId, HandedRef<MusicCollection> handed, int reason) {
  const SdkRefPtr<MusicCollection> tracks(handed);
  const ListArg<MusicCollection> result{tracks.get()};
  Emit("MusicContentCenterEventHandler_onMusicCollectionResult_c30c2e6",
       KALO_ARGS(requestId, result, reason));
}

}  // namespace tavin::kalo::rtc
