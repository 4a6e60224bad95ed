// What a log line may quote of a text from the host or the SDK. Redactors each mask one kind of
// credential in a JSON text that is about to be logged; the text need not be valid JSON. Whatever
// cannot be recognised as a well-formed string is masked whole: a number, a literal, the contents
// of an array or object, or anything else that stands where the credential should. An excerpt
// bounds what a line quotes of any text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavin::kalo {

using Redactor = void (*)(std::string& text);

// A string credential of at least twice as many characters as it may show at each end shows at
// most a quarter of them there; a shorter one is masked whole.
void MaskAppIdParam(std::string& text);        // up to three at each end, of letters and digits
void MaskTokenParam(std::string& text);        // up to four at each end, of printable ASCII
void MaskEncryptionParams(std::string& text);  // mode, key and salt, whole
void MaskSecretParam(std::string& text);
void MaskPasswdParam(std::string& text);

// The host may send texts of megabytes, and one such line would push the whole history out of the
// rotating log.
inline constexpr std::size_t kExcerptBytes = 4096;

// What a log line quotes of a text: one record, on one line, in UTF-8, whatever the text holds. A
// control character is written as an escape (\n, \r, \t, or \u0000 and the like, also for DEL,
// the C1 controls and the two Unicode line separators), and each byte that starts no character as
// \xc3 and the like; everything else stands as it is, so valid JSON stays readable. At most
// kExcerptBytes of that are shown, never part of a character or an escape, and then a note of how
// many bytes of the text were left out. It takes no memory of the heap, since a line may tell that
// memory ran out, and converts to a string view, which the formatting library writes as plain text:
// a formatter of its own measured slower on every call's lines.
class Excerpt {
 public:
  explicit Excerpt(std::string_view text) noexcept;
  Excerpt(const Excerpt&) = delete;
  Excerpt& operator=(const Excerpt&) = delete;

  operator std::string_view() const { return shown_; }

 private:
  // Room for the note, of a count of up to 20 digits.
  static constexpr std::size_t kNoteBytes = 48;

  std::string_view shown_;
  char quoted_[kExcerptBytes + kNoteBytes];
};

}  // namespace tavin::kalo
