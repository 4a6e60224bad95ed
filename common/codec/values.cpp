#include "codec/values.h"

#include <string>
#include <utility>

namespace tavin::kalo {

void Release(Json& json) noexcept {
  if (auto* const array = json.get_ptr<Json::array_t*>()) {
    for (Json& element : *array) Release(element);
    array->clear();
  } else if (auto* const object = json.get_ptr<Json::object_t*>()) {
    for (auto& member : *object) Release(member.second);
    object->clear();
  } else if (json.is_structured()) {
    // A failed allocation left it a type without contents, through whose null the library's
    // destructor would read: it is moved into storage that is never destroyed.
    union Husk {
      Husk() : json() {}
      ~Husk() {}
      Json json;
    } husk;
    json.swap(husk.json);
    return;
  }
  json = nullptr;
}

ParamsError::ParamsError(std::string path, std::string wanted, std::string found)
    : path_(std::move(path)), wanted_(std::move(wanted)), found_(std::move(found)) {
  Prepend({});
}

void ParamsError::Within(std::string_view key) { Prepend(std::string(key)); }

void ParamsError::Within(std::size_t index) { Prepend('[' + std::to_string(index) + ']'); }

// An element's index follows its array's key without a dot.
void ParamsError::Prepend(std::string step) {
  if (!step.empty() && !path_.empty() && path_.front() != '[') step += '.';
  path_.insert(0, step);
  message_ =
      (path_.empty() ? "params" : "key " + path_) + ": wanted " + wanted_ + ", found " + found_;
}

std::string Found(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::array:
    case Json::value_t::object:
      return std::string("an ") + json.type_name();
    default:
      return std::string("a ") + json.type_name();
  }
}

Json ParseJson(std::string_view text) {
  // Built into a document of its own, which releases what it holds when memory runs out midway.
  Document document;
  try {
    nlohmann::detail::json_sax_dom_parser<Json> builder(*document, /*allow_exceptions=*/true);
    Json::sax_parse(text, &builder);
  } catch (const Json::parse_error& error) {
    // The library's message goes on with the bytes that it last read, which stay out.
    std::string_view kind = error.what();
    if (const auto place = kind.find(": "); place != kind.npos) kind.remove_prefix(place + 2);
    kind = kind.substr(0, kind.find("; last read"));
    throw NotJson("not JSON at byte " + std::to_string(error.byte - (error.byte > 0)) + ": " +
                  std::string(kind));
  }
  return document.Take();
}

void ThrowWrongType(const Json& found, const char* wanted) {
  throw ParamsError({}, wanted, Found(found));
}

}  // namespace tavin::kalo
