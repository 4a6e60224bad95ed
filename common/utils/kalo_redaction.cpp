#include "kalo_redaction.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace tavin::kalo {
namespace {

constexpr std::string_view kMask = "***************";
constexpr std::string_view kBlanks = " \t\r\n";

// The credential inside a value; nothing when the value is of another kind.
using Credential = std::optional<std::string_view>;

std::string_view SkipAll(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// What stands between the quotes of a string, or up to the end of the text when that cuts it off.
Credential WholeString(std::string_view value) {
  if (!value.starts_with('"')) return std::nullopt;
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
    const std::string_view contents = *WholeString(std::string_view(text).substr(open));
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

// What stands between the brackets of an array or object, or up to the end of the text when that
// cuts it off. Whatever a credential's key holds in there, strings or more, is the credential.
Credential StructureContents(std::string_view value) {
  if (!value.starts_with('[') && !value.starts_with('{')) return std::nullopt;
  int depth = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '"') {
      i += WholeString(value.substr(i))->size() + 1;
    } else if (value[i] == '[' || value[i] == '{') {
      ++depth;
    } else if ((value[i] == ']' || value[i] == '}') && --depth == 0) {
      return value.substr(1, i - 1);
    }
  }
  return value.substr(1);
}

// Masks what `locate` finds in the text that follows each `quoted_key` and its colon, or the
// contents of an array or object there. One pass: params are the host's and can be of any length.
void MaskValues(std::string& text, std::string_view quoted_key,
                Credential (*locate)(std::string_view value)) {
  SpellKeyPlainly(text, quoted_key);
  std::string masked;
  std::size_t copied = 0;
  for (auto at = text.find(quoted_key); at != text.npos; at = text.find(quoted_key, at)) {
    at += quoted_key.size();
    const auto rest = SkipAll(std::string_view(text).substr(at), kBlanks);
    if (!rest.starts_with(':')) continue;
    const std::string_view value = SkipAll(rest.substr(1), kBlanks);
    Credential credential = StructureContents(value);
    if (!credential) credential = locate(value);
    if (!credential) continue;
    const std::size_t start = credential->data() - text.data();
    masked.reserve(text.size() + kMask.size());
    masked.append(text, copied, start - copied).append(kMask);
    at = copied = start + credential->size();
  }
  if (copied > 0) text = std::move(masked.append(text, copied));
}

// A string without `visible` characters at each end, if it is complete, long enough and `plain`.
Credential MiddleOfString(std::string_view value, std::size_t visible,
                          bool (*plain)(std::string_view)) {
  const Credential whole = WholeString(value);
  if (!whole) return whole;
  const bool cut_off = whole->size() + 1 == value.size();
  if (cut_off || whole->size() < 2 * visible || !plain(*whole)) return whole;
  return whole->substr(visible, whole->size() - 2 * visible);
}

bool IsAlphanumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

bool HasNoQuote(std::string_view text) { return text.find('"') == text.npos; }

Credential Digits(std::string_view value) {
  return value.substr(0, value.find_first_not_of("0123456789"));
}

}  // namespace

void MaskAppIdParam(std::string& text) {
  MaskValues(text, R"("appId")",
             [](std::string_view value) { return MiddleOfString(value, 3, IsAlphanumeric); });
}

void MaskTokenParam(std::string& text) {
  MaskValues(text, R"("token")",
             [](std::string_view value) { return MiddleOfString(value, 4, HasNoQuote); });
}

void MaskEncryptionParams(std::string& text) {
  MaskValues(text, R"("encryptionMode")", Digits);
  MaskValues(text, R"("encryptionKey")", WholeString);
  MaskValues(text, R"("encryptionKdfSalt")", WholeString);
}

void MaskSecretParam(std::string& text) { MaskValues(text, R"("secret")", WholeString); }

void MaskPasswdParam(std::string& text) { MaskValues(text, R"("passwd")", WholeString); }

}  // namespace tavin::kalo
