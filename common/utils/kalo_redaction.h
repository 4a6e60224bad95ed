// Redactors: each masks one kind of credential in a JSON text that is about to be logged. The text
// need not be valid JSON. Whatever cannot be recognised as a well-formed string is masked whole: a
// number, a literal, the contents of an array or object, or anything else that stands where the
// credential should.
#pragma once

#include <string>

namespace tavin::kalo {

using Redactor = void (*)(std::string& text);

// A string credential of at least twice as many characters as it may show at each end shows at
// most a quarter of them there; a shorter one is masked whole.
void MaskAppIdParam(std::string& text);        // up to three at each end, of letters and digits
void MaskTokenParam(std::string& text);        // up to four at each end, of printable ASCII
void MaskEncryptionParams(std::string& text);  // mode, key and salt, whole
void MaskSecretParam(std::string& text);
void MaskPasswdParam(std::string& text);

}  // namespace tavin::kalo
