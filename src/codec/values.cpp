#include "codec/values.h"

#include <string>
#include <utility>

namespace tavin::kalo {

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
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's message goes on with the bytes that it last read, which stay out.
    std::string_view kind = error.what();
    if (const auto place = kind.find(": "); place != kind.npos) kind.remove_prefix(place + 2);
    kind = kind.substr(0, kind.find("; last read"));
    throw NotJson("not JSON at byte " + std::to_string(error.byte - (error.byte > 0)) + ": " +
                  std::string(kind));
  }
}

void ThrowWrongType(const Json& found, const char* wanted) {
  throw ParamsError({}, wanted, Found(found));
}

}  // namespace tavin::kalo
