// The text cipher of the feed libraries.
//
// It OBFUSCATES and protects nothing: anyone with this source, or with a few plain and enciphered
// pairs, reads the values. It exists so that library files keep the stored form the program has
// always given them, and so that a stored value is not mistaken for a plain number.
//
// Properties the callers rely on:
//  1. Self-inverse: Crypt(Crypt(t, k), k) == t for every byte string t and key k.
//  2. Length-preserving, byte for byte.
//  3. A non-blank text never becomes blank (blank: only spaces, tabs, CR and LF), and a blank text
//     stays as it is.
//  4. Every printable ASCII byte, the space included, becomes a byte of 0x80 or above that Windows-1254
//     defines (never 0xA0 or 0xAD). So an enciphered number cell holds no digit, "-", "." or blank,
//     never reads as a number, and keeps no trailing blank or NUL that other DBF readers would strip.
// It works on the bytes as stored (Windows-1254), not on UTF-8 text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelk {

std::string Crypt(std::string_view bytes, std::string_view key);
// The same, over the bytes where they lie: the library reader deciphers every cell this way.
void crypt_in_place(std::span<char> bytes, std::string_view key);

// True for an empty text and for one made only of spaces, tabs, CR and LF.
bool is_blank_text(std::string_view text);

}  // namespace zelk
