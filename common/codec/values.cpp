#include "codec/values.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tavin::kalo {

// A scalar goes with its container, and only a container needs its contents emptied first.
void Release(Json& json) noexcept {
  if (auto* const array = json.get_ptr<Json::array_t*>()) {
    for (Json& element : *array) {
      if (element.is_structured()) Release(element);
    }
    array->clear();
  } else if (auto* const object = json.get_ptr<Json::object_t*>()) {
    for (auto& member : *object) {
      if (member.second.is_structured()) Release(member.second);
    }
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

namespace {

// What a parse error says of its kind, without the bytes that it quotes: the library's message
// goes on with those that it last read, or, for a number too large, with the number.
std::string KindOf(const nlohmann::detail::exception& error) {
  std::string_view kind = error.what();
  kind.remove_prefix(std::min(kind.find("] ") + 2, kind.size()));
  if (kind.starts_with("parse error")) {
    kind.remove_prefix(std::min(kind.find(": ") + 2, kind.size()));
    return std::string(kind.substr(0, kind.find("; last read")));
  }
  kind = kind.substr(0, kind.find('\''));
  return std::string(kind.substr(0, kind.find_last_not_of(' ') + 1));
}

// Builds the document as the library's own builder does, but refuses nesting beyond the bound and
// throws every error that the library reports as NotJson.
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit Builder(Json& json) : json_sax_dom_parser(json, /*allow_exceptions=*/true) {}

  bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }

  [[noreturn]] bool parse_error(std::size_t byte, const std::string&,
                                const nlohmann::detail::exception& error) {
    // The library counts the byte that it read last, one past where the fault lies.
    throw NotJson("not JSON at byte " + std::to_string(byte - (byte > 0)) + ": " + KindOf(error));
  }

 private:
  bool Enter() {
    if (++depth_ > kMaxJsonDepth) {
      throw NotJson("nested deeper than " + std::to_string(kMaxJsonDepth));
    }
    return true;
  }

  int depth_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text) {
  // The library reads a NUL as the end of the text, which here must then end.
  if (const auto nul = text.find('\0'); nul != text.npos) {
    if (text.find_first_not_of('\0', nul) != text.npos) {
      throw NotJson("text after a NUL at byte " + std::to_string(nul));
    }
    text = text.substr(0, nul);
  }
  // Built into a document of its own, which releases what it holds when memory runs out midway.
  Document document;
  Builder builder(*document);
  Json::sax_parse(text, &builder);
  return document.Take();
}

void ThrowWrongType(const Json& found, const char* wanted) {
  throw ParamsError({}, wanted, Found(found));
}

}  // namespace tavin::kalo
