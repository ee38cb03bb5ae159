// SPDX-License-Identifier: GPL-3.0-or-later
// The text codec on any bytes: UTF-8 detection, Windows-1252 both ways, cuts at
// character boundaries and case folding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text_encoding.h"

using glossik::TextEncoding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool utf8 = glossik::isValidUtf8(bytes);

    // Every cut of valid UTF-8 is valid UTF-8 and loses less than one character.
    for (std::size_t max : {std::size_t{0}, std::size_t{1}, size / 2, size > 0 ? size - 1 : 0}) {
        const std::size_t cut = glossik::cutAtCharacter(bytes, max, true).size();
        if (cut > max && cut != size) std::abort();
        if (utf8 && (!glossik::isValidUtf8(bytes.substr(0, cut)) || cut + 3 < std::min(max, size)))
            std::abort();
        if (glossik::cutAtCharacter(bytes, max, false).size() != std::min(max, size))
            std::abort();
    }

    // Windows-1252: every byte comes back; every character it can hold comes back.
    for (char b : bytes) {
        const char32_t c = glossik::windows1252ToUnicode(static_cast<unsigned char>(b));
        if (glossik::unicodeToWindows1252(c) != b) std::abort();
    }
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const char32_t c = (char32_t{data[i]} << 16 | char32_t{data[i + 1]} << 8 | data[i + 2]) %
                           0x110000;
        if (const auto b = glossik::unicodeToWindows1252(c))
            if (glossik::windows1252ToUnicode(static_cast<unsigned char>(*b)) != c) std::abort();
    }

    // Folding keeps valid UTF-8 valid and Windows-1252's length, and a folded text
    // stays as it is.
    for (TextEncoding encoding : {TextEncoding::utf8, TextEncoding::windows1252}) {
        const std::string folded = glossik::foldCase(bytes, encoding);
        if (encoding == TextEncoding::windows1252 && folded.size() != size) std::abort();
        if (utf8 && encoding == TextEncoding::utf8 && !glossik::isValidUtf8(folded)) std::abort();
        if (glossik::foldCase(folded, encoding) != folded) std::abort();
    }
    return 0;
}
