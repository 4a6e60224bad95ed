/*
 * Registers the music content center calls. Several of them hand back a requestId, and the events
 * of the matching event handler carry a requestId too, which lets the host pair an answer with its
 * request.
 */
#include "impl/gen/ITavinMusicContentCenter_wrapper_gen.h"

namespace tavin::kalo::rtc {

void tavin_rtc_IMusicContentCenterWrapperGen::InitHandlers() {
  // One descriptor serves each call that fills a requestId; it stands first because that is the
  // SDK method's first parameter.
  const Out request_id("requestId");

  Bind("MusicContentCenter_renewToken_3a2037f", &IMusicContentCenter::renewToken, "token");
  Bind("MusicContentCenter_getMusicCharts_66d4ecd", &IMusicContentCenter::getMusicCharts,
       request_id);
  Bind("MusicContentCenter_getMusicCollectionByMusicChartId_8cd0b4d",
       &IMusicContentCenter::getMusicCollectionByMusicChartId, request_id, "musicChartId", "page",
       "pageSize", Default("jsonOption", nullptr));
  Bind("MusicContentCenter_searchMusic_3f8cf09", &IMusicContentCenter::searchMusic, request_id,
       "keyWord", "page", "pageSize", Default("jsonOption", nullptr));
  // This preload takes the song code and an option string and gives back no requestId; the next
  // one does.
  Bind("MusicContentCenter_preload_bd5a5a3",
       Overload<int64_t, const char*>(&IMusicContentCenter::preload), "songCode", "jsonOption");
  Bind("MusicContentCenter_preload_d3baeab",
       Overload<SdkString&, int64_t>(&IMusicContentCenter::preload), request_id, "songCode");
  Bind("MusicContentCenter_removeCache_f631116", &IMusicContentCenter::removeCache, "songCode");
  Bind("MusicContentCenter_isPreloaded_f631116", &IMusicContentCenter::isPreloaded, "songCode");
  Bind("MusicContentCenter_getLyric_5ab5efd", &IMusicContentCenter::getLyric, request_id,
       "songCode", Default("lyricType", 0));
  Bind("MusicContentCenter_getSongSimpleInfo_d3baeab", &IMusicContentCenter::getSongSimpleInfo,
       request_id, "songCode");
}

}  // namespace tavin::kalo::rtc
