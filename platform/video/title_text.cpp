#include "platform/video/title_text.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char Replacement = '?';

bool IsControl(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The UTF-8 sequence at `at`: its length, with its code point, when it is valid. Otherwise 0,
// with `piece` the bytes that began it as a valid one could (at least one): they are replaced
// together, as the Unicode standard and the browsers do. The second byte's range is narrowed
// where the lead byte needs it, so overlong forms, surrogates and code points beyond U+10FFFF
// break off there.
std::size_t ReadSequence(const std::string& bytes, std::size_t at, std::uint32_t& code,
                         std::size_t& piece) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    piece = 1;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size()) {
            return 0;
        }
        const auto next = static_cast<std::uint8_t>(bytes[at + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
        piece = i + 1;
    }
    return length;
}

} // namespace

std::string TitleText(const std::string& bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        std::uint32_t code = 0;
        std::size_t piece = 1;
        const std::size_t length = ReadSequence(bytes, at, code, piece);
        if (length == 0) {
            text.push_back(Replacement);
            at += piece;
        } else {
            if (!IsControl(code)) {
                text.append(bytes, at, length);
            }
            at += length;
        }
    }
    return text;
}
