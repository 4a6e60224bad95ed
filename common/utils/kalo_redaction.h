// Redactors: each masks one kind of credential in a JSON text that is about to be logged. The text
// need not be valid JSON. Whatever cannot be recognised as a well-formed value is masked whole, and
// so are the contents of an array or object that stands where the credential should.
#pragma once

#include <string>

namespace tavin::kalo {

using Redactor = void (*)(std::string& text);

void MaskAppIdParam(std::string& text);        // all but three characters at each end
void MaskTokenParam(std::string& text);        // all but four characters at each end
void MaskEncryptionParams(std::string& text);  // mode, key and salt
void MaskSecretParam(std::string& text);
void MaskPasswdParam(std::string& text);

}  // namespace tavin::kalo
