// Decoding of native UTF-8 text into the UTF-16 of Java strings.
//
// The VM's own decoder (NewStringUTF) expects modified UTF-8 and aborts under
// CheckJNI on anything else, so native text is decoded here instead.
#pragma once

#include <string>
#include <string_view>

namespace jnisupport {

// The UTF-16 text of utf8 up to its first NUL byte. Characters outside the
// basic plane become surrogate pairs. Every byte that does not belong to a
// well-formed sequence (stray continuation bytes, overlong forms, encoded
// surrogates, values above U+10FFFF, a sequence cut short) becomes one U+FFFD
// per maximal ill-formed part, as Unicode recommends.
std::u16string utf8ToUtf16(std::string_view utf8);

}  // namespace jnisupport
