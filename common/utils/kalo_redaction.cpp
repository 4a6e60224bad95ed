#include "kalo_redaction.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavin::kalo {
namespace {

constexpr std::string_view kMask = "***************";
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view SkipAll(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// What stands between the quotes of the string that `value` starts with, or up to the end of the
// text when that cuts it off.
std::string_view StringContents(std::string_view value) {
  value.remove_prefix(1);
  auto end = value.find('"');
  for (; end != value.npos; end = value.find('"', end + 1)) {
    const auto backslashes = end - (value.substr(0, end).find_last_not_of('\\') + 1);
    if (backslashes % 2 == 0) break;
  }
  return value.substr(0, end);
}

// Whether the contents of a JSON string, with their escapes decoded, are `key`, which is made of
// letters: of the escapes, only \uXXXX can stand for one of those.
bool Spells(std::string_view contents, std::string_view key) {
  for (const char wanted : key) {
    unsigned code = static_cast<unsigned char>(contents.empty() ? '\0' : contents.front());
    std::size_t length = 1;
    if (contents.starts_with("\\u") && contents.size() >= 6) {
      const char* const digits = contents.data() + 2;
      if (std::from_chars(digits, digits + 4, code, 16).ptr != digits + 4) return false;
      length = 6;
    }
    if (code != static_cast<unsigned char>(wanted)) return false;
    contents.remove_prefix(length);
  }
  return contents.empty();
}

// Writes each key that spells `quoted_key` with escapes, as "\u0074oken" spells "token", as
// `quoted_key` itself. The parser decodes keys, so the masking must find them decoded too.
void SpellKeyPlainly(std::string& text, std::string_view quoted_key) {
  if (text.find('\\') == text.npos) return;
  const std::string_view key = quoted_key.substr(1, quoted_key.size() - 2);
  std::string plain;
  std::size_t copied = 0;
  for (auto open = text.find('"'); open != text.npos; open = text.find('"', open + 1)) {
    const std::string_view contents = StringContents(std::string_view(text).substr(open));
    const std::size_t close = open + 1 + contents.size();
    if (close == text.size()) break;
    if (contents.find('\\') != contents.npos &&
        SkipAll(std::string_view(text).substr(close + 1), kBlanks).starts_with(':') &&
        Spells(contents, key)) {
      plain.append(text, copied, open - copied).append(quoted_key);
      copied = close + 1;
    }
    open = close;
  }
  if (copied > 0) text = std::move(plain.append(text, copied));
}

// What stands between the brackets of the array or object that `value` starts with, or up to the
// end of the text when that cuts it off.
std::string_view StructureContents(std::string_view value) {
  int depth = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '"') {
      i += StringContents(value.substr(i)).size() + 1;
    } else if (value[i] == '[' || value[i] == '{') {
      ++depth;
    } else if ((value[i] == ']' || value[i] == '}') && --depth == 0) {
      return value.substr(1, i - 1);
    }
  }
  return value.substr(1);
}

// How many characters of a string credential, given by its contents, stay visible at each end.
using VisibleEnds = std::size_t (*)(std::string_view contents);

// What is masked of the `value` that follows a credential's key: the middle of a complete string;
// all of a string that the text cuts off, and all that an array or object holds; any other value up
// to the comma or bracket that ends it.
std::string_view Credential(std::string_view value, VisibleEnds visible) {
  if (value.starts_with('"')) {
    const std::string_view contents = StringContents(value);
    const bool cut_off = contents.size() + 1 == value.size();
    const std::size_t ends = cut_off ? 0 : visible(contents);
    return contents.substr(ends, contents.size() - 2 * ends);
  }
  if (value.starts_with('[') || value.starts_with('{')) return StructureContents(value);
  value = value.substr(0, value.find_first_of(",]}"));
  return value.substr(0, value.find_last_not_of(kBlanks) + 1);
}

// Masks the credential in the value that follows each `quoted_key` and its colon. One pass: params
// are the host's and can be of any length.
void MaskValues(std::string& text, std::string_view quoted_key, VisibleEnds visible) {
  SpellKeyPlainly(text, quoted_key);
  std::string masked;
  std::size_t copied = 0;
  for (auto at = text.find(quoted_key); at != text.npos; at = text.find(quoted_key, at)) {
    at += quoted_key.size();
    const auto rest = SkipAll(std::string_view(text).substr(at), kBlanks);
    if (!rest.starts_with(':')) continue;
    const std::string_view credential = Credential(SkipAll(rest.substr(1), kBlanks), visible);
    const std::size_t start = credential.data() - text.data();
    masked.reserve(text.size() + kMask.size());
    masked.append(text, copied, start - copied).append(kMask);
    at = copied = start + credential.size();
  }
  if (copied > 0) text = std::move(masked.append(text, copied));
}

// Never more than half of a credential shows: at most a quarter of its characters, and no more than
// `most`, at each end. One of fewer than 2 * `most` characters, or of any that `plain` refuses,
// shows none.
template <std::size_t kMost, bool (*kPlain)(std::string_view)>
std::size_t QuarterEnds(std::string_view contents) {
  if (contents.size() < 2 * kMost || !kPlain(contents)) return 0;
  return std::min(kMost, contents.size() / 4);
}

std::size_t NoEnds(std::string_view) { return 0; }

bool IsAlphanumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// Whether each byte is printable ASCII other than the backslash, so that one byte is one character
// and no escape stands for another. Every logged token is read, so eight bytes at a time: of a
// word w, (w - b * kOnes) & ~w has the high bit of a byte set exactly when some byte is below b
// (for b up to 0x80), and (w + kOnes) | w when some byte is above '~'.
bool IsPlainAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::uint64_t found = 0;
  for (; text.size() >= 8; text.remove_prefix(8)) {
    std::uint64_t word;
    std::memcpy(&word, text.data(), 8);
    const std::uint64_t backslashes = word ^ ('\\' * kOnes);
    found |= ((word - ' ' * kOnes) & ~word) | ((backslashes - kOnes) & ~backslashes) |
             (word + kOnes) | word;
  }
  return (found & kHighs) == 0 && std::all_of(text.begin(), text.end(), [](char c) {
           return c >= ' ' && c <= '~' && c != '\\';
         });
}

}  // namespace

void MaskAppIdParam(std::string& text) {
  MaskValues(text, R"("appId")", QuarterEnds<3, IsAlphanumeric>);
}

void MaskTokenParam(std::string& text) {
  MaskValues(text, R"("token")", QuarterEnds<4, IsPlainAscii>);
}

void MaskEncryptionParams(std::string& text) {
  MaskValues(text, R"("encryptionMode")", NoEnds);
  MaskValues(text, R"("encryptionKey")", NoEnds);
  MaskValues(text, R"("encryptionKdfSalt")", NoEnds);
}

void MaskSecretParam(std::string& text) { MaskValues(text, R"("secret")", NoEnds); }

void MaskPasswdParam(std::string& text) { MaskValues(text, R"("passwd")", NoEnds); }

Excerpt::Excerpt(std::string_view text) : shown_(text) {
  if (text.size() <= kExcerptBytes) return;
  std::size_t end = kExcerptBytes;
  // A UTF-8 character has at most three bytes after its first, each of the form 10xxxxxx.
  for (int step = 0; step < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) {
    --end;
  }
  cut_ = fmt::format("{}[... {} bytes left out]", text.substr(0, end), text.size() - end);
  shown_ = cut_;
}

}  // namespace tavin::kalo
