/*
 * Turns what a checked program did, its output, errors, exit and state at a limit, into a list of
 * faults worded in Korean or English. judge leads: it reports how the run ended, compares the
 * output byte for byte with the expected text, then looks at standard error and the exit status.
 * The compared texts stay in the encoding being checked until render turns them into the build's
 * encoding, with marks for white space and escapes for what a terminal would hide. say picks the
 * language of a message and fills in its words. Nothing is kept between calls, and legend works on
 * the finished report, so it has to come after the faults are worded.
 */
#include "check.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// The marks that stand for what a terminal shows as nothing. CP949 has no
// symbols for control characters: its line end is the pilcrow. CR's mark is
// an arrow, which every Korean font has.
#ifdef CONSOLE_ENCODING_CP949
constexpr const char *space_mark = "·", *tab_mark = "→", *cr_mark = "←", *lf_mark = "↓",
                     *end_mark = "¶";
#else
// shown_by_code lists these characters by code point. A mark changed here has to be changed there
// too, or the same character written by a program would pass for a mark.
constexpr const char *space_mark = "·", *tab_mark = "→", *cr_mark = "←", *lf_mark = "↓",
                     *end_mark = "⏎";
#endif
// Compared as raw bytes, whichever encoding is being checked. The mark is plain ASCII, so it reads
// the same in both builds.
constexpr std::string_view bom = "\xef\xbb\xbf", bom_mark = "[BOM]";

#ifdef _WIN32
// With a line end of two bytes, a CR or LF that stands alone is part of a line's text and gets its
// own mark.
constexpr std::string_view line_end = "\r\n";
#else
// A CR before the LF belongs to the line's text here, so it shows up as a difference and is drawn
// with cr_mark.
constexpr std::string_view line_end = "\n";
#endif

// Plain char may be signed, and a byte such as 0xEA would then be negative and fail the range
// tests below. The index is not checked: `at` must be less than the size.
unsigned char byte(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

// Gives two digits in lower case, as in \x0b. legend looks for exactly this form.
std::string hex(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", c);
    return text;
}

// The code point of one UTF-8 character.
unsigned long code_point(std::string_view character)
{
    // The length is taken from the view itself, so it must hold exactly one whole character and
    // must not be empty. render and columns measure it with character_at first.
    const auto length = character.size();
    unsigned long code = byte(character, 0);
    if (length > 1) {
        // Strips the length bits from the lead byte: for three bytes the mask is 0xff >> 4 = 0x0f.
        // "가" is EA B0 80: 0xEA gives 0xA, then 0xA << 6 | 0x30 = 0x2B0, then 0x2B0 << 6 | 0 =
        // 0xAC00.
        code &= 0xffu >> (length + 1);
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (byte(character, i) & 0x3fu);
    }
    return code;
}

// Characters that a terminal shows as nothing, or that would move or turn
// what follows (the C1 controls, the marks of writing direction), spaces
// that look like ASCII's, and Hangul letters written apart (jamo), which a
// terminal joins into what looks like a syllable: they are shown by their
// code. So are our own marks, where a program writes them.
bool shown_by_code(unsigned long code)
{
    // The code points of the space, tab, CR, LF and line end marks, with the line end marks of
    // both builds, so that the answer does not depend on the build.
    const unsigned long marks[] = {0xb7, 0x2192, 0x2190, 0x2193, 0x23ce, 0xb6};
    // The first range runs on to 0xa0 to take in the no-break space after the C1 controls; 0xad is
    // the soft hyphen.
    return (code >= 0x80 && code <= 0xa0) || code == 0xad || (code >= 0x1100 && code <= 0x11ff) ||
           (code >= 0x2000 && code <= 0x200f) || code == 0x202f || code == 0x205f ||
           code == 0x3000 || (code >= 0xa960 && code <= 0xa97f) ||
           (code >= 0xd7b0 && code <= 0xd7ff) || (code >= 0x2028 && code <= 0x202e) ||
           (code >= 0x2060 && code <= 0x2069) || code == 0xfeff ||
           (code >= 0xfff9 && code <= 0xfffb) ||
           std::find(std::begin(marks), std::end(marks), code) != std::end(marks);
}

// `bytes` in `from`, in the report's encoding, each byte and character that
// a terminal would act on escaped; with `marks`, white space and line ends
// as marks too.
std::string render(std::string_view bytes, Encoding from, bool marks, std::string_view indent)
{
    std::string shown;
    // Each turn moves `at` on by itself, by a line end, a BOM or a character, so a branch added
    // here must do so too.
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char c = byte(bytes, at);
        // Tested before single characters, because on Windows CR LF would otherwise come out as a
        // CR mark and an LF mark.
        if (marks && bytes.substr(at, line_end.size()) == line_end) {
            shown += end_mark;
            at += line_end.size();
            // The break and the indent are written where more text follows, so a text that ends in
            // a line end leaves no empty row behind. "a\nb\n" becomes a and its end mark, then on
            // a new row the indent, b and its end mark.
            if (at < bytes.size()) {
                shown += "\n";
                shown += indent;
            }
            continue;
        }
        if (bytes.substr(at, bom.size()) == bom) {
            shown += bom_mark;
            at += bom.size();
            continue;
        }
        // Zero means that no character of `from` starts here; the byte is then escaped alone.
        std::size_t length = character_at(bytes, at, from);
        // The order of the tests matters. With marks, space, tab, CR and LF are taken before the
        // test for control characters; without marks a space passes as itself, while a tab falls
        // through to it and becomes \x09.
        if (marks && c == ' ')
            shown += space_mark;
        else if (marks && c == '\t')
            shown += tab_mark;
        else if (marks && c == '\r')
            shown += cr_mark;
        else if (marks && c == '\n')
            shown += lf_mark;
        else if (c < 0x20 || c == 0x7f || length == 0)
            shown += hex(c);
        else if (length == 1)
            shown += static_cast<char>(c);
        else {
            // From here the character has two bytes or more. It is converted twice: to the build's
            // encoding, to be printed, and to UTF-8, to find its code point, since shown_by_code
            // knows Unicode values and not CP949 bytes.
            const std::string_view character = bytes.substr(at, length);
            std::size_t left = 0;
            const std::string mine = convert(character, from, build_encoding, &left);
            const std::string utf8 = from == Encoding::utf8
                                         ? std::string(character)
                                         : convert(character, from, Encoding::utf8);
            // The original bytes are shown where the report's encoding lacks the character, or
            // where the UTF-8 form is not exactly one character. The second test also keeps
            // code_point's condition: convert leaves what it cannot read as it was, and such bytes
            // must not be decoded.
            if (left > 0 || character_at(utf8, 0, Encoding::utf8) != utf8.size()) {
                for (const char part : character)
                    shown += hex(static_cast<unsigned char>(part));
            } else if (const unsigned long code = code_point(utf8); shown_by_code(code)) {
                char text[16];
                std::snprintf(text, sizeof text, "\\u%04lx", code);
                shown += text;
            } else {
                // The converted form, not the original bytes: the report is in the build's
                // encoding, which may differ from `from`.
                shown += mine;
            }
        }
        // A byte that is no character has length 0 and still has to be stepped over, or the loop
        // would stand still on it.
        at += std::max<std::size_t>(length, 1);
    }
    return shown;
}

} // namespace

// Expects text already in the build's encoding, as render and say give it, not the raw output of
// the program.
std::size_t columns(std::string_view shown)
{
    if (build_encoding == Encoding::cp949)
        return shown.size(); // a character of two bytes takes two columns
    std::size_t width = 0;
    for (std::size_t at = 0; at < shown.size();) {
        // A stray byte counts as one character, which also keeps the loop moving.
        const std::size_t length =
            std::max<std::size_t>(character_at(shown, at, Encoding::utf8), 1);
        // code_point is kept for characters of several bytes; a single byte is its own value, and
        // that is below every wide range.
        const unsigned long code =
            length > 1 ? code_point(shown.substr(at, length)) : byte(shown, at);
        // Hangul and the other wide scripts take two columns.
        const bool wide =
            (code >= 0x1100 && code <= 0x115f) || (code >= 0x2e80 && code <= 0xa4cf) ||
            (code >= 0xac00 && code <= 0xd7a3) || (code >= 0xf900 && code <= 0xfaff) ||
            (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xff60) ||
            (code >= 0xffe0 && code <= 0xffe6);
        // "가a" is four bytes in UTF-8 but 2 + 1 = 3 columns.
        width += wide ? 2 : 1;
        at += length;
    }
    return width;
}

namespace {

// A view into the text given to lines_of, which therefore has to outlive the lines.
struct Line {
    std::string_view text; // without its line end
    bool ended;            // whether the platform's line end follows
};

// "a\nb" gives a, ended, and b, not ended; "a\n" gives one line and an empty text none. So there
// is no empty line after a last line end, and a line that is not ended can only be the last.
std::vector<Line> lines_of(std::string_view text)
{
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(line_end);
        if (end == std::string_view::npos) {
            lines.push_back({text, false});
            break;
        }
        lines.push_back({text.substr(0, end), true});
        text.remove_prefix(end + line_end.size());
    }
    return lines;
}

// The start of the character that holds byte `at`.
std::size_t character_start(std::string_view text, std::size_t at, Encoding encoding)
{
    // Walks from the front, because in CP949 the second byte of a character may look like a first
    // one, so the start can't be found by looking back from `at`.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = std::max<std::size_t>(character_at(text, start, encoding), 1);
        // The character covers `at` once it reaches past it. In "가나", two characters of three
        // bytes, at = 4 steps over the first (0 + 3 is not above 4) and stops at 3, as 3 + 3 is.
        // For an `at` at or past the end the walk gives the text's size.
        if (start + length > at)
            break;
        start += length;
    }
    return std::min(start, at);
}

// Counted in bytes of the checked encoding, not in columns.
constexpr std::size_t room = 120; // of a line shown, around where it differs

// One line as shown, cut around `from` where it is too long to read.
std::string shown_line(const Line& line, const Settings& settings, std::size_t from = 0)
{
    // `from` is the byte where the line differs, or 0 to show it from its start. It must not lie
    // past the end of the line; line_differs keeps to this by passing a place inside the part that
    // both lines share.
    std::string_view text = line.text;
    std::string shown;
    bool cut_after = false;
    if (text.size() > room) {
        // Keeps about 40 bytes of context before the difference. With 300 bytes of ASCII and from
        // = 200, start is 160; 140 bytes remain, more than room, so the piece ends at 280 and has
        // dots on both sides.
        const std::size_t start =
            from > 40 ? character_start(text, from - 40, settings.checked) : 0;
        if (start > 0)
            shown = "...";
        // Where no more than `room` bytes are left after start, the rest is shown whole, with its
        // end mark.
        cut_after = text.size() - start > room;
        // Cut where a character starts, so that no byte is shown that it did not write.
        const std::size_t end =
            cut_after ? character_start(text, start + room, settings.checked) : text.size();
        text = text.substr(start, end - start);
    }
    // The cut is made on the original bytes and the rendering comes after it, so an escape such as
    // \x1b cannot be cut in two. The indent is empty because a line holds no line end.
    shown += visible(text, settings, "");
    // The dots take the place of the end mark: the end of a cut line is not in view, so nothing is
    // said of its line end.
    if (cut_after)
        shown += "...";
    else if (line.ended)
        shown += end_mark;
    return shown;
}

// The label is padded to the width of the one in actual_line, so that the two texts stand one
// above the other and can be compared by eye.
std::string expected_line(const Line& line, const Settings& s, std::size_t from = 0)
{
    return say(s, "    기대: {1}", "    expected: {1}", {shown_line(line, s, from)});
}

// line_differs repeats this label to measure where its mark goes; change both together.
std::string actual_line(const Line& line, const Settings& s, std::size_t from = 0)
{
    return say(s, "    실제: {1}", "    actual:   {1}", {shown_line(line, s, from)});
}

// Chooses the text by the encoding that was expected and states as a fact that the other one was
// written. It checks nothing itself, so in_other_encoding has to have said yes first.
Fault encoding_fault(const Settings& s)
{
    if (s.checked == Encoding::utf8)
        return {"encoding",
                say(s,
                    "한글이 CP949로 나왔습니다. 이 검사는 UTF-8을 기대합니다.\n"
                    "    소스 파일을 UTF-8로 저장하고 -fexec-charset=CP949 없이 컴파일하세요.\n"
                    "    gcc: -finput-charset=UTF-8 -fexec-charset=UTF-8을 붙여 컴파일합니다.\n"
                    "    Dev-C++: 도구 > 컴파일러 설정 > 컴파일러 탭에서 \"컴파일러 추가 명령\"을 "
                    "켜고 -fexec-charset=UTF-8을 적습니다.\n"
                    "    Visual Studio: 프로젝트 > 속성 > 구성 속성 > C/C++ > 명령줄의 추가 옵션에 "
                    "/utf-8을 적습니다.\n"
                    "    CP949 콘솔에서 쓰려고 만든 것이라면 --encoding=cp949로 검사하세요.",
                    "The Korean text is written in CP949, where this check expects UTF-8.\n"
                    "    Save the source file in UTF-8 and compile it without "
                    "-fexec-charset=CP949.\n"
                    "    gcc: compile with -finput-charset=UTF-8 -fexec-charset=UTF-8.\n"
                    "    Dev-C++: in Tools > Compiler Options > General, tick \"Add the following "
                    "commands when calling the compiler\" and write -fexec-charset=UTF-8 there.\n"
                    "    Visual Studio: in Project > Properties > Configuration Properties > "
                    "C/C++ > Command Line, write /utf-8 in Additional Options.\n"
                    "    If it is meant for a CP949 console, check it with --encoding=cp949.")};
    // Reached when CP949 is being checked.
    return {"encoding",
            say(s,
                "한글이 UTF-8로 나왔습니다. 이 검사는 CP949를 기대합니다.\n"
                "    gcc: 소스 파일이 UTF-8이면 -finput-charset=UTF-8 -fexec-charset=CP949를 붙여 "
                "컴파일합니다.\n"
                "    Dev-C++: 도구 > 컴파일러 설정 > 컴파일러 탭에서 \"컴파일러 추가 명령\"을 켜고 "
                "-fexec-charset=CP949를 적습니다.\n"
                "    Visual Studio: 프로젝트 > 속성 > 구성 속성 > C/C++ > 명령줄의 추가 옵션에 "
                "/source-charset:utf-8 /execution-charset:.949를 적습니다.\n"
                "    UTF-8 콘솔에서 쓰려고 만든 것이라면 --encoding=utf-8로 검사하세요.",
                "The Korean text is written in UTF-8, where this check expects CP949.\n"
                "    gcc: for a source file in UTF-8, compile with -finput-charset=UTF-8 "
                "-fexec-charset=CP949.\n"
                "    Dev-C++: in Tools > Compiler Options > General, tick \"Add the following "
                "commands when calling the compiler\" and write -fexec-charset=CP949 there.\n"
                "    Visual Studio: in Project > Properties > Configuration Properties > C/C++ > "
                "Command Line, write /source-charset:utf-8 /execution-charset:.949 in Additional "
                "Options.\n"
                "    If it is meant for a UTF-8 console, check it with --encoding=utf-8.")};
}

// "\r\n" written by hand: the C library makes its \n a line end of its own.
// One pass, so that a flood of such lines costs no more than reading it.
bool one_cr_too_many(std::string_view expected, std::string_view actual)
{
    // The copy drops each CR that stands right before a line end. On Windows "a\r\r\n" loses its
    // first CR, since CR LF follows it, and keeps the second, which is followed by LF alone.
    // Elsewhere "a\r\n" becomes "a\n".
    std::string one_cr_less;
    one_cr_less.reserve(actual.size());
    for (std::size_t at = 0; at < actual.size(); ++at)
        if (actual[at] != '\r' || actual.substr(at + 1, line_end.size()) != line_end)
            one_cr_less += actual[at];
    // At least one CR must have gone and the rest must equal the expected text in full. An output
    // that also differs elsewhere gets no verdict here and goes on to the comparison by lines.
    return one_cr_less.size() != actual.size() && one_cr_less == expected;
}

// `from` counts from 0 and is the first line not written; the message counts from 1.
Fault missing_lines(const std::vector<Line>& want, std::size_t from, const Settings& s)
{
    std::string text = say(s, "출력이 {1}번째 줄 앞에서 끝났습니다. 빠진 줄:",
                           "The output ends before line {1}. Missing:", {std::to_string(from + 1)});
    for (std::size_t j = from; j < want.size() && j < from + 3; ++j)
        text.append("\n").append(expected_line(want[j], s));
    // This test also guards the subtraction below it, which is unsigned and would wrap to a huge
    // number.
    if (want.size() > from + 3)
        text.append("\n").append(say(s, "    (그 밖에 {1}줄)", "    (and {1} more)",
                                     {std::to_string(want.size() - from - 3)}));
    return {"missing-lines", text};
}

// got[from] is read further down, so `from` must be less than got.size(); difference calls this
// after testing that.
Fault extra_lines(const std::vector<Line>& got, std::size_t from, const Settings& s)
{
    std::string text =
        say(s, "출력에 기대한 것보다 줄이 더 있습니다. {1}번째 줄부터:",
            "The output has more lines than expected, from line {1}:", {std::to_string(from + 1)});
    for (std::size_t j = from; j < got.size() && j < from + 3; ++j)
        text.append("\n").append(actual_line(got[j], s));
    // Brought into the build's encoding so that it can be searched for the Korean words below.
    // Only the first extra line is searched, as that is where the prompt of a pause stands when
    // the results before it are right.
    const std::string extra = convert(got[from].text, s.checked, build_encoding);
    if (extra.find("any key") != std::string::npos || extra.find("아무 키") != std::string::npos)
        text.append("\n").append(
            (s.reads_numbers
                 ? say(s,
                       "    system(\"pause\")가 쓴 줄입니다. 그 대신 끝에서 getchar()를 "
                       "두 번 부르세요. 첫 번째 getchar()는 마지막 수 뒤에 남은 "
                       "Enter를 읽고, 두 번째가 Enter를 기다립니다.",
                       "    That is system(\"pause\")'s line. Call getchar() twice at "
                       "the end instead: the first reads the Enter left after the last "
                       "number, and the second waits for Enter.")
                 : say(s,
                       "    system(\"pause\")가 쓴 줄입니다. 그 대신 끝에서 getchar()를 "
                       "한 번 불러 Enter를 기다리세요.",
                       "    That is system(\"pause\")'s line. Call getchar() once at the "
                       "end instead, to wait for Enter.")));
    return {"extra-lines", text};
}

// Counts bytes, so it may stop in the middle of a character; line_differs moves back to the
// character's start with character_start.
std::size_t common_start(std::string_view a, std::string_view b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    return at;
}

Fault line_differs(const Line& w, const Line& g, std::size_t number, const Settings& s)
{
    // "가" and "각" in UTF-8 share their first two bytes, EA B0, so the bytes differ at 2, but the
    // character that differs starts at 0 and the mark belongs there.
    const std::size_t at = character_start(g.text, common_start(w.text, g.text), s.checked);
    // The mark goes under the first character that differs, counted as shown.
    std::string before = visible(g.text.substr(0, at), s, "");
    // A long line is shown from some 40 bytes before the difference, so the text before the mark
    // is measured from there and not from the start of the line. The 40 and `room` have to agree
    // with those in shown_line.
    if (g.text.size() > room && at > 40) {
        const std::size_t start = character_start(g.text, at - 40, s.checked);
        before = "..." + visible(g.text.substr(start, at - start), s, "");
    }
    const std::string label = say(s, "    실제: ", "    actual:   ");
    // The mark is placed by columns, not bytes. The Korean label takes 4 + 4 + 2 = 10 columns
    // though it has more bytes, and the English one 14. If the lines differ in their line end
    // alone, `at` is the end of the text and the mark falls under the end mark.
    return {"line-differs",
            say(s, "{1}번째 줄이 다릅니다:", "Line {1} differs:", {std::to_string(number + 1)}) +
                "\n" + expected_line(w, s, at) + "\n" + actual_line(g, s, at) + "\n" +
                std::string(columns(label) + columns(before), ' ') + "^"};
}

// The first difference between what was expected and what was written.
// Whether `got` is written in the other encoding: read in it, it comes
// nearer `want`, though it may differ in more than that (a space left out).
bool in_other_encoding(std::string_view want, std::string_view got, const Settings& s)
{
    // Counts what could not be read as the other encoding. A single such character is enough to
    // answer no.
    std::size_t left = 0;
    const std::string read_so = convert(got, other(s.checked), s.checked, &left);
    // read_so != got rules out plain ASCII, which is the same in both encodings. The last test
    // asks for a real gain: with "합: 3" wanted in UTF-8 and written in CP949, the raw bytes share
    // nothing at the start, while the converted line shares all 6.
    return left == 0 && read_so != got && common_start(read_so, want) > common_start(got, want);
}

// Meant for texts that are not equal: judge compares them first. For equal ones the loop would run
// to the end and report missing lines with none to show.
Fault difference(std::string_view expected, std::string_view actual, const Settings& s)
{
    // Judged on the whole output before it is split, since a CR at each line end would otherwise
    // be reported as a difference in the first line.
    if (one_cr_too_many(expected, actual))
        return {"carriage-return",
                say(s,
                    "줄 끝에 CR({1})이 하나 더 있습니다. 줄 끝은 \"\\n\"만 쓰세요.\n"
                    "    Windows의 C 라이브러리는 \"\\n\"을 CR LF로 쓰므로, \"\\r\\n\"을 쓰면 CR "
                    "CR LF가 됩니다.",
                    "A line end has one CR ({1}) too many: write a line end as \"\\n\" alone.\n"
                    "    Windows's C library writes \"\\n\" as CR LF, so \"\\r\\n\" comes out as "
                    "CR CR LF.",
                    {cr_mark})};
    const std::vector<Line> want = lines_of(expected), got = lines_of(actual);
    // Has no end condition of its own. Each turn returns or goes on to the next pair, and one of
    // the two lists runs out at last.
    for (std::size_t i = 0;; ++i) {
        // As the texts differ, running out of written lines with all before them equal means that
        // wanted lines are left, so the list of missing ones is not empty.
        if (i >= got.size())
            return missing_lines(want, i, s);
        if (i >= want.size())
            return extra_lines(got, i, s);
        const Line &w = want[i], &g = got[i];
        if (w.text == g.text && w.ended == g.ended)
            continue;
        // The texts agree but the line ends do not, and this line has none, so it is the last one
        // written. The opposite case, a line end where none was wanted, falls through to
        // line_differs.
        if (w.text == g.text && !g.ended)
            return {"missing-line-end", say(s, "마지막 줄({1}번째)에 줄 끝({2})이 없습니다:",
                                            "The last line (line {1}) has no line end ({2}):",
                                            {std::to_string(i + 1), end_mark}) +
                                            "\n" + expected_line(w, s) + "\n" + actual_line(g, s)};
        // Asked before the plain comparison: in the wrong encoding any line with Korean in it
        // differs, and pointing at one character would hide the cause.
        if (in_other_encoding(w.text, g.text, s))
            return encoding_fault(s);
        return line_differs(w, g, i, s);
    }
}

// The signal, or on Windows the exception, by its name and what it means.
std::string crash_name(unsigned long code, const Settings& s)
{
    // Each system has its own table below; the meaning is kept in both languages and say picks
    // one.
    struct Known {
        unsigned long code;
        const char *name, *korean, *english;
    };
#ifdef _WIN32
    // On Windows `code` is the number of the exception, not that of a signal.
    const Known known[] = {
        {0xC0000005, "EXCEPTION_ACCESS_VIOLATION", "잘못된 메모리 접근",
         "an invalid memory access"},
        {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "배열 범위 밖", "outside an array"},
        {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO", "0으로 나눔", "a division by zero"},
        {0xC0000095, "EXCEPTION_INT_OVERFLOW", "정수 넘침", "an integer overflow"},
        {0xC00000FD, "EXCEPTION_STACK_OVERFLOW", "스택 넘침", "a stack overflow"},
        {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION", "잘못된 명령", "an illegal instruction"},
        {0xC0000409, "STATUS_STACK_BUFFER_OVERRUN", "버퍼 넘침이나 abort",
         "a buffer overrun, or abort"},
        {0xC0000374, "STATUS_HEAP_CORRUPTION", "힙 손상", "a corrupted heap"},
    };
    char number[16];
    // Eight digits in capitals, the form in which these codes are usually written and can be
    // searched for. A code without an entry is still reported by this number.
    std::snprintf(number, sizeof number, "0x%08lX", code);
    for (const Known& k : known)
        if (k.code == code)
            return say(s, "예외 {1}({2}, {3})", "exception {1} ({2}, {3})",
                       {number, k.name, say(s, k.korean, k.english)});
    return say(s, "예외 {1}", "exception {1}", {number});
#else
    // Compared by the names from <csignal>, because the number of a signal such as SIGBUS is not
    // the same on every system.
    const Known known[] = {
        {SIGSEGV, "SIGSEGV", "잘못된 메모리 접근", "an invalid memory access"},
        {SIGBUS, "SIGBUS", "잘못된 메모리 접근", "an invalid memory access"},
        {SIGFPE, "SIGFPE", "0으로 나눔 같은 산술 오류",
         "an arithmetic error such as a division by zero"},
        {SIGABRT, "SIGABRT", "abort 호출", "a call of abort"},
        {SIGILL, "SIGILL", "잘못된 명령", "an illegal instruction"},
        {SIGPIPE, "SIGPIPE", "읽는 쪽이 없는 파이프에 씀", "a write to a pipe nobody reads"},
        {SIGKILL, "SIGKILL", "강제 종료", "killed"},
        {SIGTERM, "SIGTERM", "종료 요청", "asked to end"},
    };
    // A signal outside the table is reported below by its number alone.
    for (const Known& k : known)
        if (k.code == code)
            return say(s, "신호 {1}({2})", "signal {1} ({2})",
                       {k.name, say(s, k.korean, k.english)});
    return say(s, "신호 {1}", "signal {1}", {std::to_string(code)});
#endif
}

// outcome.code is taken here as a signal or exception number. For a program that exited, judge
// reads the same field as its exit status, so this must be called for a crash only. The advice on
// usual causes is the same whatever the code.
Fault crash(const Outcome& outcome, const Settings& s)
{
    std::string text =
        say(s, "비정상 종료했습니다: {1}.", "It crashed: {1}.", {crash_name(outcome.code, s)}) +
        "\n" +
        say(s,
            "    흔한 까닭은 scanf(\"%d\", a[i])처럼 &를 빠뜨린 것과, 크기가 10인 배열의 a[10]처럼 "
            "범위를 넘는 첨자입니다.\n"
            "    -Wall을 붙여 컴파일하면 &를 빠뜨린 scanf를 경고로 알려 줍니다.",
            "    The usual causes are a missing & as in scanf(\"%d\", a[i]), and an index out of "
            "range, as a[10] of an array of 10.\n"
            "    Compiled with -Wall, the compiler warns of a scanf without its &.");
#ifdef _WIN32
    // The way to find the line depends on the system's tools, so this last hint is chosen when the
    // checker is built.
    text.append("\n").append(
        say(s, "    Visual Studio에서는 디버깅 시작(F5)으로 실행하면 멈춘 줄을 보여 줍니다.",
            "    In Visual Studio, Start Debugging (F5) shows the line where it "
            "stopped."));
#else
    text.append("\n").append(
        say(s,
            "    어느 줄인지 보려면 -g -fsanitize=address를 붙여 컴파일하고 다시 "
            "검사하세요. 표준 오류에 그 줄의 번호가 나옵니다.",
            "    To see which line, compile with -g -fsanitize=address and check it "
            "again: its report on standard error names the line."));
#endif
    return {"crash", text};
}

// getch() and the like, which wait for a key on the keyboard, not for what
// is typed on standard input.
Fault reads_keyboard(const Settings& s)
{
#ifdef _WIN32
    // Reached in two ways: from judge when the run ended for this reason, and from time_limit when
    // the program was found reading the terminal as its time ran out.
    return {"reads-terminal",
            say(s,
                "표준 입력이 아니라 키보드를 직접 읽어서(getch()나 _getch() 같은 함수) 검사기가 "
                "멈췄습니다. 그런 함수는 입력한 것을 받지 못하므로, 끝에서 기다릴 때는 "
                "getchar()를 쓰세요.",
                "It read the keyboard itself, as getch() or _getch() do, not its standard input, "
                "and the checker stopped it: such a call never gets what is typed. Wait at the "
                "end with getchar().")};
#else
    // Has the same kind, "reads-terminal", as on Windows; just the explanation differs.
    return {"reads-terminal",
            say(s,
                "표준 입력이 아니라 터미널(/dev/tty)을 직접 읽어서 검사기가 프로그램을 끝냈습니다. "
                "그렇게 "
                "읽으면 입력한 것을 받지 못하므로, 끝에서 기다릴 때는 getchar()를 쓰세요.",
                "It read the terminal (/dev/tty) itself, not its standard input, and the checker "
                "stopped it: read so, it never gets what is typed. Wait at the end with "
                "getchar().")};
#endif
}

Fault time_limit(const Outcome& outcome, const Settings& s)
{
    const std::string limit = std::to_string(s.time_limit_s);
    // What the program was doing when time ran out decides the advice, since a read too many, an
    // endless loop and a sleep need different cures.
    switch (outcome.at_limit) {
    case Activity::reading:
        return {"time-limit",
                say(s,
                    "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다. 그때 프로그램은 "
                    "입력을 더 "
                    "기다리고 있었습니다: 문제가 주는 것보다 많이 읽지 않는지 보세요.",
                    "It had not ended after {1} s, and the checker stopped it. It was waiting for "
                    "more input: does it read more than the exercise gives?",
                    {limit})};
    case Activity::running:
        return {"time-limit",
                say(s,
                    "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다. 그때 프로그램은 "
                    "계속 실행 "
                    "중이었습니다: 끝나지 않는 반복문이 없는지 보세요.",
                    "It had not ended after {1} s, and the checker stopped it. It was running: "
                    "is there a loop that never ends?",
                    {limit})};
    // A sleep at the end is usually there to keep the window open, so the advice is the pause that
    // does this, with one getchar() or two depending on whether numbers were read.
    case Activity::sleeping:
        return {
            "time-limit",
            s.reads_numbers
                ? say(s,
                      "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다. 그때 프로그램은 "
                      "sleep() "
                      "같은 함수로 잠들어 있었습니다. 창이 닫히지 않게 하려던 것이라면, 그 "
                      "대신 끝에서 getchar()를 두 번 불러 Enter를 기다리세요.",
                      "It had not ended after {1} s, and the checker stopped it. It was asleep, "
                      "in sleep() or the like: to keep the window open, call getchar() twice "
                      "at the end instead, to wait for Enter.",
                      {limit})
                : say(s,
                      "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다. 그때 프로그램은 "
                      "sleep() "
                      "같은 함수로 잠들어 있었습니다. 창이 닫히지 않게 하려던 것이라면, 그 "
                      "대신 끝에서 getchar()를 한 번 불러 Enter를 기다리세요.",
                      "It had not ended after {1} s, and the checker stopped it. It was asleep, "
                      "in sleep() or the like: to keep the window open, call getchar() once "
                      "at the end instead, to wait for Enter.",
                      {limit})};
    // Gives the fault of kind "reads-terminal" in place of "time-limit": the direct read of the
    // keyboard is the cause, and the time that ran out follows from it.
    case Activity::reading_terminal:
        return reads_keyboard(s);
    case Activity::other:
        return {
            "time-limit",
            say(s,
                "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다. 그때 프로그램은 실행 "
                "중도, 입력을 기다리는 중도 아니었습니다. 다른 프로그램이나 파일을 기다렸거나 "
                "멈춰 있었습니다.",
                "It had not ended after {1} s, and the checker stopped it. It was neither "
                "running nor reading its input: it waited for something else, such as another "
                "program or a file, or was stopped.",
                {limit})};
    // With no known activity the message states the limit and guesses at nothing.
    default:
        return {"time-limit",
                say(s, "{1}초가 지나도 끝나지 않아 검사기가 프로그램을 끝냈습니다.",
                    "It had not ended after {1} s, and the checker stopped it.", {limit})};
    }
}

// Whether a line it was to write on standard output went to standard error.
bool results_on_errors(std::string_view expected, const Outcome& outcome)
{
    // Lines under four bytes are passed over: a result such as "3" could turn up by chance in any
    // error text. A longer line counts when it is found somewhere in the errors and nowhere in the
    // output.
    for (const Line& line : lines_of(expected))
        if (line.text.size() >= 4 && outcome.output.find(line.text) == std::string::npos &&
            outcome.errors.find(line.text) != std::string::npos)
            return true;
    return false;
}

// Called when something was written on standard error. It quotes the start of that and adds one
// hint at most.
Fault standard_error(std::string_view expected, const Outcome& outcome, const Settings& s)
{
    std::string text = say(s, "표준 오류에 무언가를 썼습니다:", "It wrote on standard error:");
    // Its first lines: a flood of them would bury the rest of the report.
    constexpr std::size_t lines_shown = 10;
    const std::vector<Line> lines = lines_of(outcome.errors);
    // Each line is shown from its start and cut to `room` bytes, so neither many lines nor one
    // very long line can fill the report.
    for (std::size_t i = 0; i < lines.size() && i < lines_shown; ++i)
        text.append("\n    ").append(shown_line(lines[i], s));
    // With 25 lines, 10 are shown and 25 - 10 = 15 are counted here.
    if (lines.size() > lines_shown)
        text.append("\n").append(say(s, "    (그 밖에 {1}줄)", "    (and {1} more lines)",
                                     {std::to_string(lines.size() - lines_shown)}));
    // The first hint that fits is the one given, so the order runs from the most specific cause to
    // the most general. A sanitizer's report or a failed pause may come with an empty output, and
    // advice about fprintf would then mislead. Where none fits, the quoted lines stand alone.
    if (outcome.errors.find("AddressSanitizer") != std::string::npos)
        text.append("\n").append(say(s,
                                     "    AddressSanitizer가 메모리를 잘못 쓰는 곳을 찾았습니다. "
                                     "보고에서 #0으로 시작하는 첫 줄이 그곳의 파일과 줄 번호를 "
                                     "가리킵니다(-g를 붙여 컴파일했을 때).",
                                     "    AddressSanitizer found a wrong use of memory: the first "
                                     "line of its report that starts with #0 names the file and "
                                     "the line (where it was compiled with -g)."));
    else if (outcome.errors.find("pause") != std::string::npos &&
             outcome.errors.find("not found") != std::string::npos)
        text.append("\n").append((
            s.reads_numbers ? say(s,
                                  "    system(\"pause\")는 Windows의 명령을 부르므로 다른 "
                                  "시스템에서는 기다리지 않습니다. 그 대신 끝에서 getchar()를 두 "
                                  "번 부르세요. 첫 번째 getchar()는 마지막 수 뒤에 남은 Enter를 "
                                  "읽고, 두 번째가 Enter를 기다립니다.",
                                  "    system(\"pause\") calls a command of Windows, and waits "
                                  "for nothing elsewhere. Call getchar() twice at the end instead: "
                                  "the first reads the Enter left after the last number, and the "
                                  "second waits for Enter.")
                            : say(s,
                                  "    system(\"pause\")는 Windows의 명령을 부르므로 다른 "
                                  "시스템에서는 기다리지 않습니다. 그 대신 끝에서 getchar()를 한 "
                                  "번 불러 Enter를 기다리세요.",
                                  "    system(\"pause\") calls a command of Windows, and waits "
                                  "for nothing elsewhere. Call getchar() once at the end instead, "
                                  "to wait for Enter.")));
    else if (outcome.output.empty())
        text.append("\n").append(
            say(s,
                "    표준 출력에는 아무것도 쓰지 않았습니다. 결과는 "
                "fprintf(stderr, ...)가 아니라 printf나 puts로 표준 출력에 쓰세요.",
                "    It wrote nothing on standard output. Write the results there, "
                "with printf or puts, not with fprintf(stderr, ...)."));
    else if (results_on_errors(expected, outcome))
        text.append("\n").append(
            say(s,
                "    결과의 일부를 표준 오류에 썼습니다. 결과는 fprintf(stderr, ...)가 아니라 "
                "printf나 puts로 표준 출력에 쓰세요.",
                "    Some of its results went there: write them on standard output, with printf "
                "or puts, not with fprintf(stderr, ...)."));
    return {"standard-error", text};
}

} // namespace

// Returns a string of its own, so the words need to live only for the length of the call, and
// temporaries such as std::to_string(...) may be passed.
std::string say(const Settings& settings, std::string_view korean, std::string_view english,
                std::initializer_list<std::string_view> words)
{
    const std::string_view text = settings.language == Language::korean ? korean : english;
    std::string said;
    // Going byte by byte is sound in both encodings: no byte of a Korean character in UTF-8 or
    // CP949 has the value of an opening brace.
    for (std::size_t at = 0; at < text.size(); ++at) {
        // {1} stands for the first word. A character below '1' wraps to a huge number in the cast,
        // and one too high is past the count, so a placeholder without a word is copied as it
        // stands: {2} with one word stays {2}.
        const std::size_t which = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                      ? static_cast<std::size_t>(text[at + 1] - '1')
                                      : words.size();
        if (which < words.size()) {
            // The word goes straight into the result and is not scanned again, so braces in a
            // program's own output are left as they are.
            said += words.begin()[which];
            // Skips two of the three bytes; the loop's own step takes the third.
            at += 2;
        } else {
            said += text[at];
        }
    }
    return said;
}

std::string visible(std::string_view bytes, const Settings& settings, std::string_view indent)
{
    return render(bytes, settings.checked, true, indent);
}

std::string shown_name(std::string_view name)
{
    // Whether the name can be read in the given encoding from end to end. An empty name can.
    const auto holds = [name](Encoding encoding) {
        for (std::size_t at = 0; at < name.size();) {
            const std::size_t length = character_at(name, at, encoding);
            if (length == 0)
                return false;
            at += length;
        }
        return true;
    };
    // The build's encoding has the first claim, which settles plain ASCII, valid in both. The
    // other is used where the name fits it and not the build's; a name that fits neither is read
    // in the build's, with its bad bytes escaped.
    const bool theirs = !holds(build_encoding) && holds(other(build_encoding));
    // Without marks, so that a space in a name stays a space; control characters are still
    // escaped.
    return render(name, theirs ? other(build_encoding) : build_encoding, false, "");
}

// Searches the finished report for marks and explains just those that occur in it. The report must
// be in the build's encoding, as the marks are.
std::string legend(std::string_view report, const Settings& s)
{
    struct Mark {
        std::string_view mark, korean, english;
    };
    // The order here is the order in the legend. Two control characters have names of their own,
    // and the loop further down leaves them out of the general entry.
    const Mark marks[] = {
        {space_mark, "스페이스", "space"}, {tab_mark, "탭", "tab"},
        {end_mark, "줄 끝", "line end"},   {cr_mark, "CR", "CR"},
        {lf_mark, "LF만", "LF alone"},     {"\\x0b", "세로 탭", "vertical tab"},
        {"\\x0c", "폼 피드", "form feed"}, {bom_mark, "UTF-8 BOM", "UTF-8 BOM"},
    };
    std::string named;
    for (const Mark& m : marks)
        if (report.find(m.mark) != std::string_view::npos)
            named += (named.empty() ? "" : ", ") + std::string(m.mark) + " " +
                     say(s, m.korean, m.english);
    // Any other byte, or a character shown by its code.
    for (std::size_t at = report.find("\\x"); at != std::string_view::npos;
         at = report.find("\\x", at + 1))
        if (report.substr(at, 4) != "\\x0b" && report.substr(at, 4) != "\\x0c") {
            // One entry covers the rest: a report with \x0c and \x1b names the form feed above and
            // then \xNN once.
            named += (named.empty() ? "" : ", ") +
                     say(s, "\\xNN 그 밖의 바이트", "\\xNN any other byte");
            // Stops at the first such byte, or the same entry would be repeated for each one.
            break;
        }
    if (report.find("\\u") != std::string_view::npos)
        named += (named.empty() ? "" : ", ") +
                 say(s, "\\uNNNN 보이지 않거나 공백이나 표시와 헷갈리는 문자",
                     "\\uNNNN a character that is invisible, or looks "
                     "like a space or a mark");
    // Either empty or one whole line with its line break, so it can be put into a report without a
    // test.
    return named.empty() ? "" : say(s, "표시: {1}", "Marks: {1}", {named}) + "\n";
}

// Not among the faults that judge raises. The number of calls depends on reads_numbers: after the
// input "5" and Enter, scanf takes the 5 and leaves the Enter, which a single getchar() would read
// at once without waiting.
Fault no_pause(const Settings& s)
{
    return {"no-pause",
            s.reads_numbers
                ? say(s,
                      "결과를 쓴 뒤 Enter를 기다리지 않고 끝났습니다. Windows에서는 결과를 읽기도 "
                      "전에 창이 닫힙니다.\n"
                      "    끝에서 getchar()를 두 번 부르세요. 첫 번째 getchar()는 마지막 수 뒤에 "
                      "남은 Enter를 읽고, 두 번째가 Enter를 기다립니다.",
                      "It ended without waiting for Enter after its results: on Windows its "
                      "window closes before they can be read.\n"
                      "    Call getchar() twice at the end: the first reads the Enter left after "
                      "the last number, and the second waits for Enter.")
                : say(s,
                      "결과를 쓴 뒤 Enter를 기다리지 않고 끝났습니다. Windows에서는 결과를 읽기도 "
                      "전에 창이 닫힙니다.\n"
                      "    끝에서 getchar()를 한 번 불러 Enter를 기다리세요.",
                      "It ended without waiting for Enter after its results: on Windows its "
                      "window closes before they can be read.\n"
                      "    Call getchar() once at the end, to wait for Enter.")};
}

// The opposite of no_pause, and not raised by judge either. Where numbers are read both ways of
// reading are explained, because fgets takes the Enter along with the line, and a second getchar()
// would then wait for a line more.
Fault pause_too_long(const Settings& s)
{
    return {"pause-too-long",
            s.reads_numbers
                ? say(s,
                      "Enter를 한 번 누른 뒤에도 끝나지 않고 한 줄을 더 기다렸습니다. 수를 "
                      "scanf나 cin으로 읽었다면 끝의 getchar()는 두 번이면 됩니다(첫 번째가 "
                      "마지막 수 뒤의 Enter를 읽습니다). fgets처럼 줄 끝까지 읽었다면 한 번이면 "
                      "됩니다.",
                      "It waited for one more line after Enter. Where the numbers are read with "
                      "scanf or cin, the pause is two getchar() at the end (the first takes the "
                      "Enter after the last number); where they are read with fgets, which takes "
                      "the line end, one.")
                : say(s,
                      "Enter를 한 번 누른 뒤에도 끝나지 않고 한 줄을 더 기다렸습니다. 수를 읽지 "
                      "않는 문제에서는 끝의 getchar()가 한 번이면 됩니다.",
                      "It waited for one more line after Enter. Where no numbers are read, the "
                      "pause is one getchar() at the end.")};
}

// An empty list means that no fault was found. One run can have several, such as a crash, missing
// lines and a message on standard error, and their order is the order in which they are found
// here.
std::vector<Fault> judge(std::string_view expected, const Outcome& outcome, const Settings& s)
{
    std::vector<Fault> faults;
    // The cause before what it caused. (Told only of a program still running
    // at the time limit: any program's input is closed as it ends.)
    if (outcome.closed_input && outcome.end == Outcome::End::time_limit)
        faults.push_back(
            {"closed-input",
             say(s,
                 "표준 입력을 닫았습니다(fclose(stdin) 같은 것으로). 그 뒤로는 getchar() 같은 "
                 "읽기가 곧바로 EOF를 돌려주므로, Enter를 기다리지도 못하고 줄 끝까지 읽는 "
                 "반복문은 끝나지 않습니다. 표준 입력은 닫지 마세요.",
                 "It closed its standard input (with fclose(stdin) or the like). From then on a "
                 "read such as getchar() gives EOF at once: it cannot wait for Enter, and a loop "
                 "that reads up to a line end never ends. Leave standard input open.")});
    // Adds at most one fault, for how the run ended. The output is compared afterwards in each
    // case, so a program that was stopped is also told where its output went wrong.
    switch (outcome.end) {
    case Outcome::End::crashed:
        faults.push_back(crash(outcome, s));
        break;
    case Outcome::End::time_limit:
        faults.push_back(time_limit(outcome, s));
        break;
    case Outcome::End::output_limit:
        faults.push_back(
            {"output-limit",
             say(s,
                 "출력이 1 MiB를 넘어 검사기가 프로그램을 끝내고 거기까지만 받았습니다. 끝없이 "
                 "출력하는 "
                 "반복문이 없는지 보세요.",
                 "Its output went past 1 MiB, and the checker stopped it there. Is there a loop "
                 "that writes without end?")});
        break;
    // The limit is held in bytes, and the shift by 20 turns it into MiB: 268435456 would read 256.
    case Outcome::End::memory_limit:
        faults.push_back(
            {"memory-limit",
             say(s,
                 "메모리를 {1} MiB 넘게 써서 검사기가 프로그램을 끝냈습니다. 끝없이 메모리를 "
                 "할당하는 "
                 "반복문이 "
                 "없는지 보세요.",
                 "It held more than {1} MiB of memory, and the checker stopped it. Is there a "
                 "loop that takes memory without end?",
                 {std::to_string(Child::memory_limit >> 20)})});
        break;
    case Outcome::End::reads_terminal:
        faults.push_back(reads_keyboard(s));
        break;
    // Nothing to say yet: the exit status is looked at last, after the faults in the output.
    case Outcome::End::exited:
        break;
    }
    // A view, so that a BOM can be left off below without copying or changing the outcome.
    std::string_view output = outcome.output;
    // An output shorter than the BOM is no problem, as substr then gives what there is and the
    // comparison fails.
    if (output.substr(0, bom.size()) == bom) {
        faults.push_back(
            {"bom", say(s,
                        "출력 맨 앞에 UTF-8 BOM({1}, 바이트 EF BB BF)이 있습니다. 화면에는 "
                        "보이지 않는 문자 U+FEFF입니다.\n"
                        "    다른 곳에서 복사해 붙여 넣은 문자열에 흔히 따라옵니다. 맨 처음 "
                        "출력하는 문자열을 지우고 직접 다시 입력하세요.",
                        "Its output starts with a UTF-8 BOM ({1}, the bytes EF BB BF): U+FEFF, a "
                        "character no screen shows.\n"
                        "    It often comes with a text copied from elsewhere: delete the first "
                        "string it writes and type it anew.",
                        {bom_mark})});
        // Taken off once reported, so that an output which is otherwise right gets no second fault
        // for its first line.
        output.remove_prefix(bom.size());
    }
    // Every byte counts, spaces and line ends included.
    if (output != expected) {
        faults.push_back(difference(expected, output, s));
        // Added to the fault just pushed, so it must stay right after the push_back. It is said
        // only of a program that exited by itself, since one that was stopped may not have come to
        // its reading yet.
        if (outcome.read_nothing && outcome.end == Outcome::End::exited)
            faults.back().text.append("\n").append(
                say(s, "    (입력을 하나도 읽지 않았습니다.)", "    (It read none of its input.)"));
    }
    // Anything on standard error is a fault, even where the output is right.
    if (!outcome.errors.empty())
        faults.push_back(standard_error(expected, outcome, s));
    // A sanitizer's status is its own, which its report explains.
    const bool sanitized = outcome.errors.find("AddressSanitizer") != std::string::npos;
    // The code is an exit status only when the program exited by itself. After a crash it is a
    // signal or exception number, which crash has already reported.
    if (outcome.end == Outcome::End::exited && outcome.code != 0 && !sanitized)
        faults.push_back({"status", say(s,
                                        "종료 상태가 0이 아니라 {1}입니다. main은 0을 돌려주어야 "
                                        "합니다(return 0;).",
                                        "Its exit status is {1}, not 0: main is to return 0.",
                                        {std::to_string(outcome.code)})});
    return faults;
}
