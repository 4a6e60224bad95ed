// Holds every credential that a call or an event can carry to a masking of its log lines. It reads
// what the library describes of itself, as the reference does: each row with its keys, each event
// with its data, and each field list. Each credential that a row's params or an event's data can
// hold, at whatever depth of structures, is given a value of its own, and the text goes through the
// masking that its log line takes; a value that survives it whole is a fault. So is a row that
// gives a credential back, since output lines are logged unmasked, and a table entry that names no
// row.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kalo_api_tables.h"
#include "kalo_macro.h"
#include "reference.h"

namespace tavin::kalo::reference {
namespace {

// The keys whose values are masked, as the host guide lists them: the encryption mode goes with the
// secrets, and tells what to try on them.
const std::set<std::string, std::less<>> kCredentials = {
    "appId", "encryptionKdfSalt", "encryptionKey", "encryptionMode", "passwd", "secret", "token"};

// Masked and then answered -4, since no module serves its prefix.
constexpr std::string_view kUnserved = "MediaPlayerSource_renewTavinCDNSrcToken_e43f201";

// The structure that a kind names, as in "object X" or "array of object X, counted by ...".
std::string StructureOf(const std::string& kind) {
  constexpr std::string_view kObject = "object ";
  const auto at = kind.find(kObject);
  if (at == kind.npos) return "";
  const auto start = at + kObject.size();
  return kind.substr(start, kind.find_first_of(",;) ", start) - start);
}

// Builds the JSON of some keys in which each credential has a value of its own, and keeps, for
// each, its path and the part of its value that a masking must hide.
class Planted {
 public:
  explicit Planted(const std::map<std::string, Keys>& structures) : structures_(structures) {}

  // The keys of a structure are all of its fields.
  enum class Side { kParams, kOutput, kFields };

  Json Fill(const Keys& keys, Side side, const std::string& path = "") {
    Json object = Json::object();
    for (const Key& key : keys) {
      if ((side == Side::kParams && !key.in) || (side == Side::kOutput && !key.out)) continue;
      const std::string at = path + key.key;
      const bool array = key.kind.starts_with("array of");
      if (kCredentials.contains(key.key)) {
        object[key.key] = Secret(at, array);
      } else if (const auto found = structures_.find(StructureOf(key.kind));
                 found != structures_.end() && !within_.contains(found->first)) {
        within_.insert(found->first);
        Json inner = Fill(found->second, Side::kFields, at + ".");
        within_.erase(found->first);
        if (!inner.empty()) object[key.key] = array ? Json::array({inner}) : inner;
      }
    }
    return object;
  }

  // The paths of the credentials whose values `text` shows.
  std::vector<std::string> Shown(const std::string& text) const {
    std::vector<std::string> shown;
    for (const auto& [path, hidden] : secrets_) {
      if (text.find(hidden) != text.npos) shown.push_back(path);
    }
    return shown;
  }

  bool empty() const { return secrets_.empty(); }

 private:
  // Letters and digits alone, which every masking recognises as a value; the ends are such as a
  // masking may leave visible.
  Json Secret(const std::string& path, bool array) {
    const int n = static_cast<int>(secrets_.size());
    if (array) {
      Json values = {200 + n % 50, 201 + n % 50, 202 + n % 50};
      std::string hidden = values.dump();
      secrets_.emplace_back(path, hidden.substr(1, hidden.size() - 2));
      return values;
    }
    const std::string hidden = "kalosecret" + std::to_string(n) + "x";
    secrets_.emplace_back(path, hidden);
    return "abcd" + hidden + "wxyz";
  }

  const std::map<std::string, Keys>& structures_;
  std::set<std::string> within_;
  std::vector<std::pair<std::string, std::string>> secrets_;
};

std::string Joined(const std::vector<std::string>& paths) {
  std::string text;
  for (const auto& path : paths) text += (text.empty() ? "" : ", ") + path;
  return text;
}

}  // namespace

int CheckCredentials(const std::map<std::string, Row>& rows,
                     const std::map<std::string, Keys>& events,
                     const std::map<std::string, Keys>& structures) {
  std::vector<std::string> faults;
  for (const auto& [name, row] : rows) {
    Planted in(structures);
    const Json params = in.Fill(row.keys, Planted::Side::kParams);
    if (!in.empty()) {
      // As the api engine logs a call's params.
      const std::string text = params.dump();
      const std::string logged =
          rtc::HasCredentials(name) ? rtc::MaskCredentials(name, text) : text;
      if (const auto shown = in.Shown(logged); !shown.empty()) {
        faults.push_back(name + " takes " + Joined(shown) +
                         ", which its log line shows: give it a masking in ParamLogRedactors");
      }
    }
    Planted out(structures);
    if (const Json output = out.Fill(row.keys, Planted::Side::kOutput); !out.empty()) {
      faults.push_back(name + " gives back " + Joined(out.Shown(output.dump())) +
                       ", and output lines are not masked");
    }
  }
  for (const auto& [name, keys] : events) {
    Planted data(structures);
    const std::string text = data.Fill(keys, Planted::Side::kOutput).dump();
    if (const auto shown = data.Shown(rtc::MaskEventCredentials(text)); !shown.empty()) {
      faults.push_back("event " + name + " carries " + Joined(shown) +
                       ", which event lines do not mask");
    }
  }
  for (const auto& [table, name] : rtc::NamesInTables()) {
    if (!rows.contains(std::string(name)) && name != kUnserved) {
      faults.push_back(std::string(table) + " names " + std::string(name) +
                       ", which no row serves");
    }
  }
  for (const auto& fault : faults) std::cerr << fault << "\n";
  if (!faults.empty()) return 1;
  std::cout << rows.size() << " api names and " << events.size()
            << " events keep their credentials out of the log\n";
  return 0;
}

}  // namespace tavin::kalo::reference
