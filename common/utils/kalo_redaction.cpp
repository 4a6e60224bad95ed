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

// Whether each byte is printable ASCII, and with kNoBackslash other than the backslash, so that one
// byte is one character and no escape stands for another. Every logged token and every quoted text
// is read, so eight bytes at a time: of a word w, (w - b * kOnes) & ~w has the high bit of a byte
// set exactly when some byte is below b (for b up to 0x80), and (w + kOnes) | w when some byte is
// above '~'.
template <bool kNoBackslash>
bool IsPrintableAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::uint64_t found = 0;
  for (; text.size() >= 8; text.remove_prefix(8)) {
    std::uint64_t word;
    std::memcpy(&word, text.data(), 8);
    found |= ((word - ' ' * kOnes) & ~word) | (word + kOnes) | word;
    if constexpr (kNoBackslash) {
      const std::uint64_t backslashes = word ^ ('\\' * kOnes);
      found |= (backslashes - kOnes) & ~backslashes;
    }
  }
  return (found & kHighs) == 0 && std::all_of(text.begin(), text.end(), [](char c) {
           return c >= ' ' && c <= '~' && (!kNoBackslash || c != '\\');
         });
}

bool IsPlainAscii(std::string_view text) { return IsPrintableAscii<true>(text); }

// The length of the UTF-8 character that `text` starts with, and its code point; 0 when it starts
// with a byte that begins no whole character: a continuation byte, one of a longer form than
// needed, a surrogate, one beyond U+10FFFF, or one that the text cuts off.
std::size_t DecodeCharacter(std::string_view text, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned first = byte(0);
  std::size_t length;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (first < 0x80) {
    point = first;
    return 1;
  } else if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    point = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    point = first & 0x0F;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    point = first & 0x07;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(i) & 0x3F);
  }
  return length;
}

// How an excerpt writes the character of `length` bytes that `text` starts with, with that code
// point, or its first byte, when `length` is 0: as it stands, or as an escape in `escape`. A reader
// of the log could take one of the escaped characters for the end of a line, or for none.
std::string_view Quoted(std::string_view text, std::size_t length, char32_t point,
                        char (&escape)[7]) {
  constexpr char kDigits[] = "0123456789abcdef";
  if (length == 0) {
    const auto byte = static_cast<unsigned char>(text[0]);
    escape[0] = '\\', escape[1] = 'x', escape[2] = kDigits[byte >> 4],
    escape[3] = kDigits[byte & 15];
    return {escape, 4};
  }
  if (point == '\n') return "\\n";
  if (point == '\r') return "\\r";
  if (point == '\t') return "\\t";
  if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029) {
    escape[0] = '\\', escape[1] = 'u';
    for (int i = 0; i < 4; ++i) escape[2 + i] = kDigits[(point >> (12 - 4 * i)) & 15];
    return {escape, 6};
  }
  return text.substr(0, length);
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

Excerpt::Excerpt(std::string_view text) noexcept {
  // Most texts are short and plain, and are shown as they stand.
  const std::string_view head = text.substr(0, kExcerptBytes);
  std::size_t read = head.size(), written = head.size();
  if (IsPrintableAscii<false>(head)) {
    if (text.size() == head.size()) {
      shown_ = text;
      return;
    }
    std::memcpy(quoted_, head.data(), head.size());
  } else {
    for (read = written = 0; read < text.size();) {
      char32_t point = 0;
      const std::size_t length = DecodeCharacter(text.substr(read), point);
      char escape[7];
      const std::string_view part = Quoted(text.substr(read), length, point, escape);
      if (written + part.size() > kExcerptBytes) break;
      std::memcpy(quoted_ + written, part.data(), part.size());
      written += part.size();
      read += std::max<std::size_t>(length, 1);
    }
  }
  if (read < text.size()) {
    written = fmt::format_to_n(quoted_ + written, kNoteBytes, "[... {} bytes left out]",
                               text.size() - read)
                  .out -
              quoted_;
  }
  shown_ = {quoted_, written};
}

}  // namespace tavin::kalo
