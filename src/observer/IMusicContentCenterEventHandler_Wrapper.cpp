#include "observer/IMusicContentCenterEventHandler_Wrapper.h"

namespace tavin::kalo::rtc {
namespace {

// An SDK list, or null, as an event's argument: it is read inside the emission's guard.
template <class Collection>
struct ListArg {
  Collection* list;
};

template <class Collection, class Entry>
Json WriteEntries(Collection& list, const Entry* (Collection::*entry_at)(int)) {
  Json entries = Json::array();
  for (int i = 0, count = list.getCount(); i < count; ++i) {
    if (const Entry* entry = (list.*entry_at)(i)) entries.push_back(Write(*entry));
  }
  return entries;
}

void to_json(Json& json, ListArg<MusicChartCollection> charts) {
  json = charts.list ? WriteEntries(*charts.list, &MusicChartCollection::getChart) : Json::array();
}

void to_json(Json& json, ListArg<MusicCollection> tracks) {
  json = Json::object();
  if (!tracks.list) return;
  json["count"] = tracks.list->getCount();
  json["total"] = tracks.list->getTotal();
  json["page"] = tracks.list->getPage();
  json["pageSize"] = tracks.list->getPageSize();
  json["music"] = WriteEntries(*tracks.list, &MusicCollection::getTrack);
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
