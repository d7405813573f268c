// The two encodings that the programs' texts are built in, and the
// conversion between them by the system's own converter (iconv, or on
// Windows its code pages), so that no character is missed for want of a
// table of our own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class Encoding { utf8, cp949 };

// The encoding this build's programs write.
#ifdef CONSOLE_ENCODING_CP949
constexpr Encoding build_encoding = Encoding::cp949;
#else
constexpr Encoding build_encoding = Encoding::utf8;
#endif

constexpr Encoding other(Encoding encoding)
{
    return encoding == Encoding::utf8 ? Encoding::cp949 : Encoding::utf8;
}

constexpr const char* encoding_name(Encoding encoding)
{
    return encoding == Encoding::utf8 ? "UTF-8" : "CP949";
}

// The length of the character at `at` in `encoding`, or 0 where the bytes
// there are no character of it.
std::size_t character_at(std::string_view text, std::size_t at, Encoding encoding);

// `text` from `from` into `to`, character by character. A byte that is no
// character of `from`, or a character that `to` lacks, stays as it is; each
// such character is counted in `left`, where given.
std::string convert(std::string_view text, Encoding from, Encoding to, std::size_t* left = nullptr);
