#include "kalo_redaction.h"

#include <algorithm>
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

// Masks what `locate` finds in the text that follows each `quoted_key` and its colon. One pass:
// params are the host's and can be of any length.
void MaskValues(std::string& text, std::string_view quoted_key,
                Credential (*locate)(std::string_view value)) {
  std::string masked;
  std::size_t copied = 0;
  for (auto at = text.find(quoted_key); at != text.npos; at = text.find(quoted_key, at)) {
    at += quoted_key.size();
    const auto rest = SkipAll(std::string_view(text).substr(at), kBlanks);
    if (!rest.starts_with(':')) continue;
    const Credential credential = locate(SkipAll(rest.substr(1), kBlanks));
    if (!credential) continue;
    const std::size_t start = credential->data() - text.data();
    masked.reserve(text.size() + kMask.size());
    masked.append(text, copied, start - copied).append(kMask);
    at = copied = start + credential->size();
  }
  if (copied > 0) text = std::move(masked.append(text, copied));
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

Credential ListContents(std::string_view value) {
  if (!value.starts_with('[')) return std::nullopt;
  value.remove_prefix(1);
  return value.substr(0, value.find(']'));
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
  MaskValues(text, R"("encryptionKdfSalt")", ListContents);
}

void MaskSecretParam(std::string& text) { MaskValues(text, R"("secret")", WholeString); }

void MaskPasswdParam(std::string& text) { MaskValues(text, R"("passwd")", WholeString); }

}  // namespace tavin::kalo
