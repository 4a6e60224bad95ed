// The lists that a test hands to the music content center's event handler.
#pragma once

#include <vector>

#include "tavin/music_content_center.h"

namespace tavin::standin {

// Labelled "charts" and "tracks". The entries stay the caller's, and may be null.
TAVIN_API SdkRefPtr<rtc::MusicChartCollection> MakeCharts(std::vector<const ChartEntry*> entries);
TAVIN_API SdkRefPtr<rtc::MusicCollection> MakeTracks(std::vector<const CatalogTrack*> entries);

}  // namespace tavin::standin
