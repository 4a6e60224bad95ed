// reference FILE: writes the reference of every api name, event and structure to FILE. Each fact
// comes from where the library states it: the rows describe themselves as they are registered, the
// events as they are emitted, the structures from their field lists and the raw buffers from the
// writers that fill them.
// reference --check-credentials holds the same descriptions to the masking of the log.
#include "reference.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"
#include "impl/gen/TavinMediaBase_wrapper_gen.h"
#include "kalo_api_tables.h"
#include "kalo_base.h"
#include "kalo_rtc_api_engine.h"

namespace tavin {
namespace {

using kalo::Json;
using kalo::Write;
using kalo::reference::Key;
using kalo::reference::Keys;
using kalo::reference::Row;
using kalo::reference::Way;

// One entry of the field lists. `read` is true for a KALO_FIELDS entry and false for a
// KALO_WRITTEN_FIELDS one, and decides whether the page shows defaults.
struct Structure {
  std::string name;
  bool read;
  Keys keys;
  // Read by a reader of its own, which requires every key.
  bool read_whole = false;
};

// Class types that can be written as JSON. Scalars, enums and arrays fail the first condition and
// are spelled by value instead.
template <class T>
concept Structured = std::is_class_v<T> && requires(Json& json, const T& value) {
  to_json(json, value);
};

// A scalar's or a fixed array's value, as JSON spells it.
template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    // Shortest, so that 0.1f reads 0.1 and not as the double that it widens to, and 1.0 reads 1.
    char text[32];
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the error code
    // is not needed.
    return std::string(text, std::to_chars(text, std::end(text), value).ptr);
  } else if constexpr (std::same_as<T, const char*>) {
    // A null text is told apart from an empty one, which comes out as two quotes.
    return value ? Json(value).dump() : "null";
  } else if constexpr (std::is_array_v<T> && !kalo::CharArray<T>) {
    std::string text;
    // Recursion keeps the nesting: {{1, 2}, {3, 4}} becomes [[1, 2], [3, 4]].
    for (const auto& element : value) text += (text.empty() ? "" : ", ") + ValueText(element);
    return "[" + text + "]";
  } else {
    return Write(value).dump();
  }
}

// What a field of a default-constructed structure holds, which is what an absent key keeps.
template <class T>
std::string DefaultText(const T& value) {
  if constexpr (kalo::reference::IsOptional<T>::value) {
    return value.has_value ? DefaultText(value.value) : "not set";
  } else if constexpr (Structured<T>) {
    // Only what differs from the defaults of the structure's own type.
    const Json own = Write(value);
    // A field may be constructed with other values than its type has alone. If the type gives a =
    // 0 and b = 0 and the field starts with a = 5, the text is "`a` 5, the rest its type's
    // defaults".
    const Json type = Write(T{});
    std::string text;
    std::size_t differ = 0;
    for (const auto& [key, member] : own.items()) {
      if (member == type.at(key)) continue;
      text += (differ++ ? ", `" : "`") + key + "` " + member.dump();
    }
    if (differ == 0) return "its type's defaults";
    // When all members differ there is no rest to mention.
    return differ < own.size() ? text + ", the rest its type's defaults" : text;
  } else if constexpr (std::is_array_v<T> && !kalo::CharArray<T>) {
    const auto same = [&](const auto& element) { return Write(element) == Write(value[0]); };
    // Up to four elements are spelled out, and so is a longer array whose elements differ. Eight
    // zeros become "each `0`". Elements are compared as JSON, so their type needs no equality
    // operator.
    if (std::size(value) <= 4 || !std::all_of(std::begin(value), std::end(value), same)) {
      return "`" + ValueText(value) + "`";
    }
    const std::string each = DefaultText(value[0]);
    return Structured<std::remove_cvref_t<decltype(value[0])>> ? "each element " + each
                                                               : "each " + each;
  } else {
    return "`" + ValueText(value) + "`";
  }
}

// Describes a field list's entries, which it is handed as codec.cpp's passes are, each with its
// default.
struct DescribePass {
  Keys& keys;

  template <class T>
  void Field(const char* key, const T& field) const {
    // Given appends the key's entry to `keys`, and the next line completes that last entry.
    // Nothing may be appended between the two.
    kalo::reference::Given<T>(keys, key);
    keys.back().fallback = DefaultText(field);
  }
  template <class T>
  void Array(const char* key, const T& field, const char* count) const {
    // An array behind a pointer has no elements in a default-constructed structure, so its default
    // is "none". A fixed array is described as a field with its contents.
    if constexpr (std::is_pointer_v<T>) {
      kalo::reference::Given<std::remove_pointer_t<T>[]>(keys, key);
      keys.back().fallback = "none";
    } else {
      Field(key, field);
    }
    // The comma matters: KindText ends a structure's name at it, so the link to the element's
    // structure survives this suffix.
    keys.back().kind += ", counted by `" + std::string(count) + "`";
  }
  template <class T>
  void Pointee(const char* key, T* const&) const {
    kalo::reference::Given<T>(keys, key);
    keys.back().fallback = "none";
  }
};

std::vector<Structure> DescribeStructures() {
  std::vector<Structure> structures;
  // Called once for each entry of the included list, with the structure as its template argument,
  // the structure's name and a lambda that passes its fields to DescribePass.
  const auto describe = [&]<class Type>(const char* name, bool read, auto entries) {
    static const Type value{};
    // Tells whether a from_json exists for the type. It counts for a structure listed as written
    // alone, which is then read by that function and not through its field list.
    constexpr bool kReadWhole = requires(Json & json, Type & read_into) {
      from_json(json, read_into);
    };
    // This reference is good until the vector grows again, so the entries must be described before
    // the next call to `describe`.
    Structure& structure = structures.emplace_back(Structure{name, read, {}, !read && kReadWhole});
    entries(DescribePass{structure.keys}, value);
  };
// These expand inside the lambda of KALO_DESCRIBE and rely on its parameters being called `pass`
// and `value`. The key is the field's name as a string, so renaming a field renames its key on the
// page.
#define KALO_FIELD(name) pass.Field(#name, value.name)
#define KALO_ARRAY(name, count) pass.Array(#name, value.name, #count)
#define KALO_POINTEE(name) pass.Pointee(#name, value.name)
// The entries become the lambda's body and run in the order of the list, which is the order of the
// keys on the page.
#define KALO_DESCRIBE(Type, read, ...) \
  describe.template operator()<Type>(#Type, read, [](auto pass, const Type& value) { __VA_ARGS__; })
#define KALO_FIELDS(Type, ...) KALO_DESCRIBE(Type, true, __VA_ARGS__)
#define KALO_WRITTEN_FIELDS(Type, ...) KALO_DESCRIBE(Type, false, __VA_ARGS__)
#include "codec/structures.inc"
  return structures;
}

// Put together from two sources: the emission describes the keys, and the delivered record gives
// the buffers, the reply and further keys. `buffers` is the count of the latest firing.
struct Event {
  Keys keys;
  bool heard = false;
  std::uint32_t buffers = 0;
  // When two firings gave different numbers of buffers.
  bool buffers_vary = false;
  bool reply = false;
};

// Names the kinds in the page's own words where JSON's differ. Floats, arrays, objects and null
// keep the JSON library's names.
std::string KindOfJson(const Json& value) {
  if (value.is_string()) return "string";
  if (value.is_boolean()) return "boolean";
  if (value.is_number_integer()) return "integer";
  return value.type_name();
}

// Gathers everything that the page and the credentials check need. It serves as the collector to
// which rows and emissions describe themselves, and as the event handler that receives the fired
// events.
class Collected final : public kalo::reference::Collector, public kalo::KaloEventHandler {
 public:
  // The engine refuses the names that the api engine routes to the managers, which serve them.
  void Api(Row row) override {
    const auto [found, added] = rows.try_emplace(row.name, row);
    // The first row of a name stays, unless it was a refusal: then the later row, from the module
    // that serves the name, takes its place whatever the order of registration.
    if (!added && found->second.way == Way::kRefused) found->second = std::move(row);
  }

  void Event(std::string_view name, Keys keys) override {
    // This replaces the keys, those that HandleEvent added among them, so a firing's description
    // has to arrive before its record.
    events[std::string(name)].keys = std::move(keys);
  }

  // Keys that an observer adds to all of its events have no argument to describe them.
  void HandleEvent(EventRecord* record) override {
    auto& event = events[record->name];
    // The first firing has nothing to compare with, which is what `heard` guards. Firings with 2
    // and then 3 buffers set the flag, and it stays set.
    event.buffers_vary |= event.heard && event.buffers != record->num_buffers;
    event.heard = true;
    event.buffers = record->num_buffers;
    event.reply = record->result != nullptr;
    // An event without data has no JSON text, and parsing an empty one would throw.
    if (record->json_length == 0) return;
    const Json data = Json::parse(record->json_text);
    for (const auto& [key, value] : data.items()) {
      const auto same = [&key](const Key& known) { return known.key == key; };
      if (std::none_of(event.keys.begin(), event.keys.end(), same)) {
        // Marked as output and not as input, with a kind taken from the value that was seen and no
        // default.
        event.keys.push_back({key, KindOfJson(value), false, true, {}});
      }
    }
  }

  std::map<std::string, Row> rows;
  // Names whose rows come from the Unserved tables. They are also in `rows`, and this set adds the
  // note that they answer -4.
  std::set<std::string> unserved;
  // Names that a table of the api engine holds but no row serves, with what they answer.
  std::map<std::string, int> rowless;
  // Qualified, because inside this class the plain name means the member function above.
  std::map<std::string, tavin::Event> events;
};

// Tables of SDK objects that the library never hands out. Their rows exist, but no module serves
// their prefix.
template <class Table>
struct Unserved final : Table {
  // The return type is taken from the table itself, so one template overrides the function of both
  // tables whatever SDK type each returns.
  decltype(std::declval<Table&>().GetSdkObject(nullptr, nullptr)) GetSdkObject(int*,
                                                                               int*) override {
    return nullptr;
  }
};

// Every api name is registered as its module is built, a player's and a recorder's when one is
// created.
void RegisterEveryName(Collected& collected) {
  Unserved<kalo::rtc::tavin_rtc_IVideoDeviceCollectionWrapperGen> collection;
  Unserved<kalo::rtc::tavin_media_base_IVideoFrameMetaInfoWrapperGen> meta_info;
  // At this point the rows are those of the two tables above. Taken after the engine is built,
  // this set would hold served names too.
  for (const auto& [name, _] : collected.rows) collected.unserved.insert(name);

  kalo::rtc::KaloRtcApiEngineImpl engine(nullptr);
  const std::string info = R"({"info":{}})";
  for (const auto& [name, params] :
       {std::pair<const char*, std::string>{"RtcEngine_createMediaPlayer", ""},
        {"MusicContentCenter_createMusicPlayer", ""},
        {"RtcEngine_createMediaRecorder_f779617", info}}) {
    ApiCallRecord record{name,    params.c_str(), static_cast<std::uint32_t>(params.size()),
                         nullptr, nullptr,        nullptr,
                         0};
    // Without the object its module's names would be missing from the page, so the run ends here.
    // Nothing in this program catches the exception, and no page is written.
    if (engine.CallKaloApi(&record) != KALO_OK) throw std::runtime_error(name);
  }
  // Runs after the players and the recorder exist, so that their names count as having rows. What
  // remains is called once with an empty object, and the answer is what the page reports.
  for (const auto& [table, tabled] : kalo::rtc::NamesInTables()) {
    const std::string name(tabled);
    if (collected.rows.contains(name)) continue;
    ApiCallRecord record{name.c_str(), "{}", 2, nullptr, nullptr, nullptr, 0};
    collected.rowless[name] = engine.CallKaloApi(&record);
  }
}

// Lowers the case and nothing more, which is enough for headings of one word such as a family or a
// structure: RtcEngine becomes rtcengine.
std::string Anchor(std::string_view heading) {
  std::string anchor;
  for (const char c : heading) anchor += static_cast<char>(std::tolower(c));
  return anchor;
}

// Each "object X" links to X's structure.
std::string KindText(const std::string& kind, const std::set<std::string>& structures) {
  constexpr std::string_view kObject = "object ";
  std::string text;
  std::size_t done = 0;
  // Copies the text up to a structure's name, then the name, as a link if the page has that
  // structure. "array of object X, counted by `n`" becomes "array of object [X](#x), counted by
  // `n`".
  for (auto at = kind.find(kObject); at != kind.npos; at = kind.find(kObject, done)) {
    const auto start = at + kObject.size();
    const auto end = std::min(kind.find_first_of(",;) ", start), kind.size());
    const std::string name = kind.substr(start, end - start);
    text += kind.substr(done, start - done);
    text += structures.contains(name) ? "[" + name + "](#" + Anchor(name) + ")" : name;
    done = end;
  }
  return text + kind.substr(done);
}

// Lists the inputs or the outputs of a row. A key that is both appears in both lists, and its
// default is shown among the inputs alone. An empty result reads "none".
std::string KeyList(const Keys& keys, bool want_in, const std::set<std::string>& structures) {
  std::string text;
  for (const Key& key : keys) {
    if ((want_in ? key.in : key.out) == false) continue;
    if (!text.empty()) text += "; ";
    text += "`" + key.key + "` " + KindText(key.kind, structures);
    if (want_in && !key.fallback.empty()) text += ", " + key.fallback;
  }
  return text.empty() ? "none" : text;
}

// The members that a raw-buffer writer fills, each with the buffer's index.
std::string BufferText(kalo::rtc::BufferParamWriter writer) {
  if (!writer) return "";
  // Made-up addresses from 1 to 6, which the writer puts into the JSON as numbers, so that each
  // number tells which buffer went where. They start at 1 because 0 would be null. A writer that
  // takes more than six buffers needs more marks here.
  static void* const marks[] = {reinterpret_cast<void*>(1), reinterpret_cast<void*>(2),
                                reinterpret_cast<void*>(3), reinterpret_cast<void*>(4),
                                reinterpret_cast<void*>(5), reinterpret_cast<void*>(6)};
  Json params = Json::object();
  writer(params, std::span<void* const>(marks));
  std::map<int, std::string> filled;
  // Flattening turns nesting into paths, so a member "/a/b" with mark 2 is reported as `[1]`
  // `a.b`. The result is held in a variable because items() refers to it throughout the loop.
  const Json members = params.flatten();
  for (const auto& [path, mark] : members.items()) {
    std::string key = path.substr(1);
    std::replace(key.begin(), key.end(), '/', '.');
    filled[mark.get<int>() - 1] = key;
  }
  std::string text;
  for (const auto& [index, key] : filled) {
    text += (text.empty() ? "" : "; ") + ("`[" + std::to_string(index) + "]` `") + key + "`";
  }
  return text;
}

// A name without an underscore is its own family.
std::string Family(const std::string& name) { return name.substr(0, name.find('_')); }

// An overload's hash follows its method, so that getDevice comes before getDeviceInfo.
bool ByMethod(const std::string& a, const std::string& b) {
  // Comparing whole names would fail, since '_' sorts after capital letters and getDevice_1 would
  // follow getDeviceInfo. Split, "getDevice" is a prefix of "getDeviceInfo" and comes first, and
  // the hash decides between overloads.
  const auto split = [](const std::string& name) {
    const auto method = name.find('_') + 1;
    // Without a hash this is npos, and the method then runs to the end of the name.
    const auto hash = name.find('_', method);
    return std::pair(name.substr(method, hash - method),
                     hash == name.npos ? "" : name.substr(hash));
  };
  return split(a) < split(b);
}

// Fixed text, unlike the tables that follow it. A change in how a kind is read or in an error code
// has to be carried into it by hand. Its link to #structures depends on the heading that
// WriteStructures prints.
constexpr const char* kHeading = R"(# Reference of names

Every api name, event and structure that Kalo serves, with its keys. `./dev reference` writes this
page from the library's own rows, emissions and field lists; CI fails when it differs from them, so
edit those, never this page. The [host guide](host-guide.md) explains calls, events and replies.

Names are grouped by the SDK class that their prefix names and sorted by method, so
`RtcEngine_muteRemoteAudioStream_dbdc15a` stands under RtcEngine at muteRemoteAudioStream. The hash
after the method tells its overloads apart, and is part of the name.

What a key takes, in the host guide's table of types:

| kind | takes |
|---|---|
| `boolean` | only `true` or `false` |
| `integer`, `float`, `address` | a number or a boolean; an address has at most 32 bits |
| `integer64`, `double` | only a number |
| `enum` | only a number: the SDK's own integer for the named type, passed on unchanged. Kalo checks only that it is a number, not that the type has such a value |
| `string` | only a string; leave an optional one out rather than sending `null` |
| `object` | an object keyed by the structure's field names; an absent field keeps its [default](#structures). Any other value, such as `"options":"x"`, is read as `{}`, and the call goes on with the defaults, where a wrong type for any kind above gives -2 |
| `array of` | an array, with its count key beside it where one is named |
| `array of N` | an array, of which the first N elements are read: more are ignored, and those that it lacks keep their defaults (0 outside a structure) |

A key with a default may be left out; a text whose default is null reaches the SDK as no text
at all. "Output" lists what comes back beside "result"; "raw
buffers" says which member each of the record's `buffers` fills, by its index. A name answered
"by hand" is served by code of its own, whose keys are stated beside it. "Refused" names answer
-4 at once, "unsupported" ones -4 once the SDK object exists. A name that stands here without
keys and with its answer is one that Kalo knows, to mask its credentials or take its raw
buffers, but that no module serves. Every player name also takes `"playerId"` and every
recorder name `"nativeHandle"`.
)";

constexpr const char* kStructures = R"(Each key is a field's name. A structure that is only written
appears in outputs and events alone. The default of a structure that is read is what an
absent key keeps: the field of the structure as it is constructed. A nested structure that is
given starts from its own type's defaults, not from the field's, so `"dimensions":{"width":1280}`
in an EncoderSettings has height 480. "Not set" is an optional field that reaches the SDK without
a value, and "none" an array or structure behind a pointer that reaches it as null.

Inside a structure, a key that should hold an array but holds another type is read as absent. A
count above its array's length is lowered to it.
)";

// How a name without a row is answered.
std::string RowlessNote(int code) {
  // The code tells the two cases apart: not supported means that the prefix led to no module, and
  // anything else is the answer of a module that was reached.
  return std::string(code == KALO_ERROR_NOT_SUPPORTED ? "no module serves its prefix"
                                                      : "its module has no such name") +
         ": answers " + std::to_string(code);
}

void WriteApiNames(std::ostream& out, const Collected& collected,
                   const std::set<std::string>& structures) {
  const auto& rowless = collected.rowless;
  // A name without a row stands where a host looks for it, under its prefix, with no keys.
  std::vector<Row> answered;
  // kRefused keeps the params and output columns blank. The note still comes from the recorded
  // answer, which is looked up before the way is.
  for (const auto& [name, _] : rowless) answered.push_back({name, Way::kRefused, {}});
  std::map<std::string, std::vector<const Row*>> families;
  for (const auto& [name, row] : collected.rows) families[Family(name)].push_back(&row);
  // Pointers into `answered` are taken once it is complete, since a later push_back could move its
  // rows. Those into the map stay valid anyway.
  for (const Row& row : answered) families[Family(row.name)].push_back(&row);
  for (auto& [_, members] : families) {
    std::sort(members.begin(), members.end(),
              [](const Row* a, const Row* b) { return ByMethod(a->name, b->name); });
  }
  out << "\n## Api names\n\n";
  for (const auto& [family, _] : families) out << "[" << family << "](#" << Anchor(family) << ") ";
  out << "\n";
  for (const auto& [family, members] : families) {
    out << "\n### " << family << "\n\n| name | params | output | raw buffers | notes |\n"
        << "|---|---|---|---|---|\n";
    for (const Row* row : members) {
      std::vector<std::string> notes;
      if (row->way == Way::kByHand) notes.push_back("by hand");
      const auto code = rowless.find(row->name);
      if (code != rowless.end()) {
        notes.push_back(RowlessNote(code->second));
      } else if (row->way == Way::kRefused) {
        notes.push_back("refused");
      }
      if (row->way == Way::kUnsupported) notes.push_back("unsupported");
      if (collected.unserved.contains(row->name))
        notes.push_back("no module serves its prefix: answers -4");
      // Some names are handled by another module than their prefix suggests, and the note then
      // names that module.
      if (const auto module = kalo::rtc::ModuleNameOf(row->name); module != family) {
        notes.push_back("served by " + std::string(module));
      }
      if (kalo::rtc::HasCredentials(row->name)) notes.push_back("credentials masked in the log");
      for (const Key& key : row->keys) {
        // A key that is neither input nor output is a remark on the row: its kind holds the text,
        // and KeyList skips it.
        if (!key.in && !key.out) notes.push_back(key.kind);
      }
      std::string note_text;
      for (const auto& note : notes) note_text += (note_text.empty() ? "" : "; ") + note;
      // Refused and unsupported names get empty cells, not "none", which would read as a call that
      // works without params.
      const bool answers = row->way == Way::kBound || row->way == Way::kByHand;
      out << "| `" << row->name << "` | " << (answers ? KeyList(row->keys, true, structures) : "")
          << " | " << (answers ? KeyList(row->keys, false, structures) : "") << " | "
          << BufferText(kalo::rtc::FindBufferParamWriter(row->name)) << " | " << note_text
          << " |\n";
    }
  }
}

void WriteEvents(std::ostream& out, const std::map<std::string, Event>& events,
                 const std::set<std::string>& structures) {
  std::map<std::string, std::vector<std::string>> families;
  for (const auto& [name, _] : events) families[Family(name)].push_back(name);
  for (auto& [_, names] : families) std::sort(names.begin(), names.end(), ByMethod);
  out << "\n## Events\n\nThe data's keys, how many raw buffers come with it, and whether the SDK "
         "waits for a reply.\n\n";
  for (const auto& [family, _] : families) out << "[" << family << "](#" << Anchor(family) << ") ";
  out << "\n";
  for (const auto& [family, names] : families) {
    out << "\n### " << family << "\n\n| event | data | raw buffers | reply |\n|---|---|---|---|\n";
    for (const auto& name : names) {
      const Event& event = events.at(name);
      out << "| `" << name << "` | " << KeyList(event.keys, false, structures) << " | "
          << (event.buffers_vary ? "one for each entry" : std::to_string(event.buffers)) << " | "
          << (event.reply ? "yes" : "no") << " |\n";
    }
  }
}

// Takes its own copy of the structures to sort by name, so the caller's list keeps its order.
void WriteStructures(std::ostream& out, std::vector<Structure> structures,
                     const std::set<std::string>& names) {
  std::sort(structures.begin(), structures.end(),
            [](const Structure& a, const Structure& b) { return a.name < b.name; });
  out << "\n## Structures\n\n" << kStructures;
  for (const Structure& structure : structures) {
    out << "\n### " << structure.name << "\n\n"
        << (structure.read ? "Read and written.\n\n| key | kind | default |\n|---|---|---|\n"
            : structure.read_whole ? "Read and written. When read, every key is required.\n\n"
                                     "| key | kind |\n|---|---|\n"
                                   : "Only written.\n\n| key | kind |\n|---|---|\n");
    for (const Key& key : structure.keys) {
      out << "| `" << key.key << "` | " << KindText(key.kind, names) << " |";
      // Matches the header chosen above, where a structure that is not read by its field list has
      // no default column.
      if (structure.read) out << " " << key.fallback << " |";
      out << "\n";
    }
  }
}

void Collect(Collected& collected) {
  // The log would write its lines to standard output.
  kalo::KaloLogger::SetLevel(KALO_LOG_LEVEL_CRITICAL);
  // Has to be set before any table or module is built, since rows describe themselves on
  // registration. It is cleared at the end because `collected` belongs to the caller and may be
  // gone later.
  kalo::reference::active = &collected;
  RegisterEveryName(collected);
  kalo::rtc::FireEveryEvent(collected);
  kalo::reference::active = nullptr;
}

// The same descriptions, held to the masking of the log.
int CheckCredentials() {
  Collected collected;
  Collect(collected);
  // The checker works on plain keys, so buffers, replies and the read flags are dropped here. Its
  // result, 0 or 1, becomes the exit code.
  std::map<std::string, Keys> events, structures;
  for (const auto& [name, event] : collected.events) events[name] = event.keys;
  for (const Structure& structure : DescribeStructures())
    structures[structure.name] = structure.keys;
  return kalo::reference::CheckCredentials(collected.rows, events, structures);
}

int Main(const char* path) {
  Collected collected;
  Collect(collected);

  const std::vector<Structure> structures = DescribeStructures();
  // All names are needed before the first section is written, since a call's params link to
  // structures that stand further down the page.
  std::set<std::string> names;
  for (const Structure& structure : structures) names.insert(structure.name);

  // The page is built in memory and the file opened last, so an exception on the way leaves an
  // existing page as it was.
  std::ostringstream text;
  text << kHeading;
  WriteApiNames(text, collected, names);
  WriteEvents(text, collected.events, names);
  WriteStructures(text, structures, names);
  std::ofstream(path) << text.str();
  std::cout << collected.rows.size() << " api names, " << collected.events.size() << " events, "
            << structures.size() << " structures\n";
  return 0;
}

}  // namespace
}  // namespace tavin

int main(int argc, char** argv) {
  // Tested first, because any other single argument is taken as the path to write to. A wrong
  // number of arguments gives 2, distinct from the 1 of a failed check.
  if (argc == 2 && std::string_view(argv[1]) == "--check-credentials") {
    return tavin::CheckCredentials();
  }
  if (argc != 2) {
    std::cerr << "usage: reference FILE | --check-credentials\n";
    return 2;
  }
  return tavin::Main(argv[1]);
}
