/*
 * Serves a caller's list of entry pointers through reference-counted collection objects, taking
 * count and entries from the list and the paging figures from scripts.
 */
#include <utility>

#include "object.h"
#include "standin_music.h"

namespace tavin::standin {
namespace {

class Charts final : public Counted<rtc::MusicChartCollection> {
 public:
  explicit Charts(std::vector<const ChartEntry*> entries)
      : Counted("charts"), entries_(std::move(entries)) {}

  int getCount() override { return entries_.size(); }
  // An index outside the list throws std::out_of_range, a negative one too, as it turns into a
  // huge unsigned value.
  const ChartEntry* getChart(int index) override { return entries_.at(index); }

 private:
  const std::vector<const ChartEntry*> entries_;
};

class Tracks final : public Counted<rtc::MusicCollection> {
 public:
  explicit Tracks(std::vector<const CatalogTrack*> entries)
      : Counted("tracks"), entries_(std::move(entries)) {}

  int getCount() override { return entries_.size(); }
  // Independent of the entries: with three of them and no script, getCount gives 3 but getTotal,
  // getPage and getPageSize give 0.
  int getTotal() override { return NOTE(); }
  int getPage() override { return NOTE(); }
  int getPageSize() override { return NOTE(); }
  const CatalogTrack* getTrack(int index) override { return entries_.at(index); }

 private:
  const std::vector<const CatalogTrack*> entries_;
};

}  // namespace

SdkRefPtr<rtc::MusicChartCollection> MakeCharts(std::vector<const ChartEntry*> entries) {
  return SdkRefPtr<rtc::MusicChartCollection>(new Charts(std::move(entries)));
}

SdkRefPtr<rtc::MusicCollection> MakeTracks(std::vector<const CatalogTrack*> entries) {
  return SdkRefPtr<rtc::MusicCollection>(new Tracks(std::move(entries)));
}

}  // namespace tavin::standin
