/*
 * Converts text between UTF-8 and CP949, keeps whatever cannot be converted byte for byte and
 * counts it. character_at measures the character at a position or reports that there is none, and
 * kept turns that into a step of at least one byte, so the conversion loops always move on.
 * Windows converts one character at a time through UTF-16; elsewhere iconv takes long stretches
 * and stops only at what it cannot convert.
 */
#include "encoding.h"

#include <cerrno>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

// A plain char may be signed, and bytes from 0x80 up would then compare as negative. The position
// must lie inside the text.
unsigned char byte(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

// The length of what stays as it is at `at`: the character, or one byte
// that is none.
std::size_t kept(std::string_view text, std::size_t at, Encoding encoding)
{
    const std::size_t length = character_at(text, at, encoding);
    return length == 0 ? 1 : length;
}

#ifdef _WIN32
unsigned code_page(Encoding encoding)
{
    return encoding == Encoding::utf8 ? CP_UTF8 : 949;
}

// One character through UTF-16, or false where either side lacks it.
bool convert_one(std::string_view character, Encoding from, Encoding to, std::string& out)
{
    wchar_t wide[4];
    const int units = MultiByteToWideChar(code_page(from), MB_ERR_INVALID_CHARS, character.data(),
                                          static_cast<int>(character.size()), wide, 4);
    if (units == 0)
        return false;
    char bytes[8];
    BOOL defaulted = FALSE;
    // For UTF-8 the last two arguments have to be null, so defaulted stays FALSE there. For 949
    // the flag refuses lookalike characters, and defaulted reports that a substitute was written,
    // which counts as a failure.
    const int size = to == Encoding::utf8
                         ? WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, units, bytes, 8,
                                               nullptr, nullptr)
                         : WideCharToMultiByte(949, WC_NO_BEST_FIT_CHARS, wide, units, bytes, 8,
                                               nullptr, &defaulted);
    if (size == 0 || defaulted)
        return false;
    out.append(bytes, static_cast<std::size_t>(size));
    return true;
}
#endif

} // namespace

// Returns 0 for a byte that starts no complete character. For CP949 only the byte ranges are
// checked, so a pair may pass here and still have no conversion.
std::size_t character_at(std::string_view text, std::size_t at, Encoding encoding)
{
    const unsigned char first = byte(text, at);
    if (first < 0x80)
        return 1;
    const std::size_t left = text.size() - at;
    if (encoding == Encoding::cp949) {
        if (first < 0x81 || first > 0xfe || left < 2)
            return 0;
        const unsigned char second = byte(text, at + 1);
        const bool trail = (second >= 0x41 && second <= 0x5a) ||
                           (second >= 0x61 && second <= 0x7a) || (second >= 0x81 && second <= 0xfe);
        return trail ? 2 : 0;
    }
    std::size_t length = 0;
    unsigned long code = 0;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        code = first & 0x1fu;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        code = first & 0x0fu;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        code = first & 0x07u;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(text, at + i);
        if ((next & 0xc0u) != 0x80u)
            return 0;
        // Each following byte adds six bits: 0xec 0xa0 0x90 starts as 0xc, becomes 0x320 and ends
        // as 0xc810.
        code = (code << 6) | (next & 0x3fu);
    }
    // Indexed by length, this rejects values written longer than needed: 0xe0 0x80 0x80 decodes to
    // 0, below the 0x800 that three bytes require.
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

std::string convert(std::string_view text, Encoding from, Encoding to, std::size_t* left)
{
    std::size_t missed = 0;
    std::string out;
    if (from == to) {
        out = text;
    } else {
#ifdef _WIN32
        out.reserve(text.size() * 3 / 2);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = kept(text, at, from);
            const std::string_view character = text.substr(at, length);
            if (byte(text, at) < 0x80) {
                out += text[at];
            } else if (!convert_one(character, from, to, out)) {
                out += character;
                ++missed;
            }
            at += length;
        }
#else
        const iconv_t converter = iconv_open(encoding_name(to), encoding_name(from));
        if (converter == reinterpret_cast<iconv_t>(-1)) {
            if (left != nullptr)
                *left = text.size(); // no converter at all: nothing is converted
            return std::string(text);
        }
        out.resize(text.size() * 3 / 2 + 16);
        std::size_t at = 0, written = 0;
        while (at < text.size()) {
            char* in = const_cast<char*>(text.data() + at);
            std::size_t in_left = text.size() - at;
            char* to_bytes = out.data() + written;
            std::size_t room = out.size() - written;
            const std::size_t done = iconv(converter, &in, &in_left, &to_bytes, &room);
            // Progress is saved before the result is examined, because iconv may have converted a
            // good part before it stopped.
            at = static_cast<std::size_t>(in - text.data());
            written = static_cast<std::size_t>(to_bytes - out.data());
            if (done != static_cast<std::size_t>(-1))
                break;
            // The output was full, not the input bad, so the buffer grows and the same place is
            // tried again. The pointers are taken anew each round because resizing can move the
            // buffer.
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // A byte or character that cannot be converted stays as it is.
            const std::size_t length = kept(text, at, from);
            if (out.size() - written < length)
                out.resize(out.size() * 2 + length);
            out.replace(written, length, text.substr(at, length));
            written += length;
            at += length;
            ++missed;
            // Puts the converter back in its initial state before it goes on after the skipped
            // bytes.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(written);
        iconv_close(converter);
#endif
    }
    if (left != nullptr)
        *left = missed;
    return out;
}
