#include "check.h"

#include "cases.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#ifdef CONSOLE_ENCODING_CP949
const Encoding build_encoding = Encoding::cp949;
#else
const Encoding build_encoding = Encoding::utf8;
#endif

namespace {

// Each character of the programs' texts in both encodings.
struct Twin {
    const char* utf8;
    const char* cp949;
};
const Twin twins[] = {
    {"\xea\xb0\x9c", "\xb0\xb3"}, // 개
    {"\xea\xb3\x84", "\xb0\xe8"}, // 계
    {"\xea\xb3\xa0", "\xb0\xed"}, // 고
    {"\xea\xb3\xbc", "\xb0\xfa"}, // 과
    {"\xea\xb7\xa0", "\xb1\xd5"}, // 균
    {"\xea\xb9\x8c", "\xb1\xee"}, // 까
    {"\xeb\x8d\xb0", "\xb5\xa5"}, // 데
    {"\xeb\x9e\x98", "\xb7\xa1"}, // 래
    {"\xeb\xa0\xa5", "\xb7\xc2"}, // 력
    {"\xeb\xa5\xbc", "\xb8\xa6"}, // 를
    {"\xeb\xb0\xb0", "\xb9\xe8"}, // 배
    {"\xeb\xb2\x88", "\xb9\xf8"}, // 번
    {"\xeb\xb6\x80", "\xba\xce"}, // 부
    {"\xec\x84\x9d", "\xbc\xae"}, // 석
    {"\xec\x84\xb8", "\xbc\xbc"}, // 세
    {"\xec\x88\x98", "\xbc\xf6"}, // 수
    {"\xec\x99\xb8", "\xbf\xdc"}, // 외
    {"\xec\x9a\x94", "\xbf\xe4"}, // 요
    {"\xec\x9b\x90", "\xbf\xf8"}, // 원
    {"\xec\x9d\x84", "\xc0\xbb"}, // 을
    {"\xec\x9d\x98", "\xc0\xc7"}, // 의
    {"\xec\x9d\xb4", "\xc0\xcc"}, // 이
    {"\xec\x9e\x85", "\xc0\xd4"}, // 입
    {"\xec\xa0\x80", "\xc0\xfa"}, // 저
    {"\xec\xa0\x90", "\xc1\xa1"}, // 점
    {"\xec\xa0\x95", "\xc1\xa4"}, // 정
    {"\xec\xa0\x9c", "\xc1\xa6"}, // 제
    {"\xec\xa7\x80", "\xc1\xf6"}, // 지
    {"\xec\xa7\x9d", "\xc2\xa6"}, // 짝
    {"\xec\xb0\xa8", "\xc2\xf7"}, // 차
    {"\xec\xb5\x9c", "\xc3\xd6"}, // 최
    {"\xed\x83\x80", "\xc5\xb8"}, // 타
    {"\xed\x84\xb0", "\xc5\xcd"}, // 터
    {"\xed\x8f\x89", "\xc6\xf2"}, // 평
    {"\xed\x95\x98", "\xc7\xcf"}, // 하
    {"\xed\x95\x9c", "\xc7\xd1"}, // 한
    {"\xed\x95\xa9", "\xc7\xd5"}, // 합
    {"\xed\x98\xb8", "\xc8\xa3"}, // 호
    {"\xed\x99\x80", "\xc8\xa6"}, // 홀
};

// The marks that stand for what a terminal shows as nothing. CP949 has no
// symbols for control characters: it gets arrows and the pilcrow instead.
#ifdef CONSOLE_ENCODING_CP949
constexpr const char *space_mark = "·", *tab_mark = "→", *cr_mark = "←", *end_mark = "¶",
                     *lf_mark = "↓";
#else
constexpr const char *space_mark = "·", *tab_mark = "→", *cr_mark = "␍", *end_mark = "⏎",
                     *lf_mark = "␊";
#endif

#ifdef _WIN32
constexpr std::string_view line_end = "\r\n";
#else
constexpr std::string_view line_end = "\n";
#endif

unsigned char byte(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

// The length of the character at `at` in `encoding`, or 0 where the bytes
// there are no character of it.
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
        code = (code << 6) | (next & 0x3fu);
    }
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

// How many columns a terminal gives `shown`, in the report's encoding.
std::size_t columns(std::string_view shown)
{
    if (build_encoding == Encoding::cp949)
        return shown.size(); // a character of two bytes takes two columns
    std::size_t width = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t length =
            std::max<std::size_t>(character_at(shown, at, Encoding::utf8), 1);
        unsigned long code = byte(shown, at);
        if (length > 1) {
            code &= 0xffu >> (length + 1);
            for (std::size_t i = 1; i < length; ++i)
                code = (code << 6) | (byte(shown, at + i) & 0x3fu);
        }
        // Hangul and the other wide scripts take two columns.
        const bool wide =
            (code >= 0x1100 && code <= 0x115f) || (code >= 0x2e80 && code <= 0xa4cf) ||
            (code >= 0xac00 && code <= 0xd7a3) || (code >= 0xf900 && code <= 0xfaff) ||
            (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xff60) ||
            (code >= 0xffe0 && code <= 0xffe6);
        width += wide ? 2 : 1;
        at += length;
    }
    return width;
}

std::string hex(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", c);
    return text;
}

struct Line {
    std::string_view text; // without its line end
    bool ended;            // whether the platform's line end follows
};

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
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = std::max<std::size_t>(character_at(text, start, encoding), 1);
        if (start + length > at)
            break;
        start += length;
    }
    return std::min(start, at);
}

// One line as shown, cut around `from` where it is too long to read.
std::string shown_line(const Line& line, const Settings& settings, std::size_t from = 0)
{
    std::string_view text = line.text;
    std::string shown;
    constexpr std::size_t room = 120;
    bool cut_after = false;
    if (text.size() > room) {
        const std::size_t start =
            from > 40 ? character_start(text, from - 40, settings.checked) : 0;
        if (start > 0)
            shown = "...";
        cut_after = text.size() - start > room;
        text = text.substr(start, room);
    }
    shown += visible(text, settings, "");
    if (cut_after)
        shown += "...";
    else if (line.ended)
        shown += end_mark;
    return shown;
}

std::string shown_lines(std::string_view text, const Settings& settings, std::string_view indent)
{
    std::string shown;
    for (const Line& line : lines_of(text)) {
        shown += "\n";
        shown += indent;
        shown += shown_line(line, settings);
    }
    return shown;
}

const char* encoding_name(Encoding encoding)
{
    return encoding == Encoding::utf8 ? "UTF-8" : "CP949";
}

Encoding other(Encoding encoding)
{
    return encoding == Encoding::utf8 ? Encoding::cp949 : Encoding::utf8;
}

Fault encoding_fault(const Settings& s)
{
    const std::string written = encoding_name(other(s.checked)), asked = encoding_name(s.checked);
    // The particle after the name as it is read: "UTF-8" ends in a consonant, "CP949" in a vowel.
    const char* object = s.checked == Encoding::utf8 ? "을" : "를";
    return {"encoding",
            say(s, "한글이 ", "The Korean text is written in ") + written +
                say(s, "로 나왔습니다. 이 검사는 ", ", where this check expects ") + asked +
                say(s, object, "") + say(s, " 기대합니다.\n", ".\n") +
                say(s,
                    "    소스 파일의 인코딩과 컴파일러의 실행 문자 집합(-fexec-charset, "
                    "/execution-charset)을 확인하세요.\n",
                    "    Check the source file's encoding and the compiler's execution character "
                    "set\n    (-fexec-charset, /execution-charset).\n") +
                say(s, "    ", "    If it is meant for a ") + written +
                say(s, " 콘솔에 맞게 만든 것이라면 --encoding=",
                    " console, check it with --encoding=") +
                (s.checked == Encoding::utf8 ? "cp949" : "utf-8") + say(s, "로 검사하세요.", ".")};
}

// The first difference between what was expected and what was written.
Fault difference(std::string_view expected, std::string_view actual, const Settings& s)
{
    // "\r\n" written by hand: the C library makes its \n a line end of its own.
    // One pass, so that a flood of such lines costs no more than reading it.
    std::string one_cr_less;
    for (std::size_t at = 0; at < actual.size(); ++at)
        if (actual[at] != '\r' || actual.substr(at + 1, line_end.size()) != line_end)
            one_cr_less += actual[at];
    if (one_cr_less == expected)
        return {"carriage-return", say(s, "줄 끝에 CR(", "A line end has one CR (") +
                                       std::string(cr_mark) +
                                       say(s,
                                           ")이 하나 더 있습니다. 줄 끝은 \"\\n\"만 쓰세요.\n"
                                           "    Windows의 C 라이브러리는 \"\\n\"을 CR LF로 쓰므로, "
                                           "\"\\r\\n\"을 쓰면 CR CR LF가 됩니다.",
                                           ") too many: write a line end as \"\\n\" alone.\n"
                                           "    Windows's C library writes \"\\n\" as CR LF, so "
                                           "\"\\r\\n\" comes out as CR CR LF.")};

    const std::vector<Line> want = lines_of(expected), got = lines_of(actual);
    const std::string expected_label = say(s, "    기대: ", "    expected: ");
    const std::string actual_label = say(s, "    실제: ", "    actual:   ");
    for (std::size_t i = 0;; ++i) {
        const std::string number = std::to_string(i + 1);
        if (i >= got.size()) {
            std::string text = say(s, "출력이 ", "The output ends before line ") + number +
                               say(s, "번째 줄 앞에서 끝났습니다. 빠진 줄:", ". Missing:");
            for (std::size_t j = i; j < want.size() && j < i + 3; ++j)
                text += "\n" + expected_label + shown_line(want[j], s);
            if (want.size() > i + 3)
                text += say(s, "\n    (그 밖에 ", "\n    (and ") +
                        std::to_string(want.size() - i - 3) + say(s, "줄)", " more)");
            return {"missing-lines", text};
        }
        if (i >= want.size()) {
            std::string text = say(s, "출력에 기대한 것보다 줄이 더 있습니다. ",
                                   "The output has more lines than expected, from line ") +
                               number + say(s, "번째 줄부터:", ":");
            for (std::size_t j = i; j < got.size() && j < i + 3; ++j)
                text += "\n" + actual_label + shown_line(got[j], s);
            const std::string_view extra = got[i].text;
            if (extra.find("any key") != std::string_view::npos ||
                convert(extra, s.checked, build_encoding).find("아무 키") != std::string::npos)
                text += say(
                    s, "\n    system(\"pause\")가 쓴 줄입니다: 끝에서는 getchar()로 기다리세요.",
                    "\n    That is system(\"pause\")'s line: wait with getchar() instead.");
            return {"extra-lines", text};
        }
        const Line &w = want[i], &g = got[i];
        if (w.text == g.text && w.ended == g.ended)
            continue;
        if (w.text == g.text && !g.ended)
            return {"missing-line-end", say(s, "마지막 줄(", "The last line (line ") + number +
                                            say(s, "번째)에 줄 끝(", ") has no line end (") +
                                            end_mark + say(s, ")이 없습니다:", "):") + "\n" +
                                            expected_label + shown_line(w, s) + "\n" +
                                            actual_label + shown_line(g, s)};
        if (convert(w.text, s.checked, other(s.checked)) == g.text)
            return encoding_fault(s);
        std::size_t at = 0;
        while (at < w.text.size() && at < g.text.size() && w.text[at] == g.text[at])
            ++at;
        at = character_start(g.text, at, s.checked);
        const std::string want_shown = shown_line(w, s, at), got_shown = shown_line(g, s, at);
        // The mark goes under the first character that differs, counted as shown.
        std::string before = visible(g.text.substr(0, at), s, "");
        if (g.text.size() > 120 && at > 40) {
            const std::size_t start = character_start(g.text, at - 40, s.checked);
            before = "..." + visible(g.text.substr(start, at - start), s, "");
        }
        return {"line-differs",
                say(s, "", "Line ") + number + say(s, "번째 줄이 다릅니다:", " differs:") + "\n" +
                    expected_label + want_shown + "\n" + actual_label + got_shown + "\n" +
                    std::string(columns(actual_label) + columns(before), ' ') + "^"};
    }
}

std::string signal_name(unsigned long code, const Settings& s)
{
#ifdef _WIN32
    struct Known {
        unsigned long code;
        const char *name, *korean, *english;
    };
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
    std::snprintf(number, sizeof number, "0x%08lX", code);
    for (const Known& k : known)
        if (k.code == code)
            return std::string(say(s, "예외 ", "exception ")) + number + " (" + k.name + ", " +
                   say(s, k.korean, k.english) + ")";
    return std::string(say(s, "예외 ", "exception ")) + number;
#else
    struct Known {
        int number;
        const char *name, *korean, *english;
    };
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
    for (const Known& k : known)
        if (static_cast<unsigned long>(k.number) == code)
            return std::string(say(s, "신호 ", "signal ")) + k.name + " (" +
                   say(s, k.korean, k.english) + ")";
    return say(s, "신호 ", "signal ") + std::to_string(code);
#endif
}

} // namespace

std::string convert(std::string_view text, Encoding from, Encoding to)
{
    if (from == to)
        return std::string(text);
    std::string converted;
    for (std::size_t at = 0; at < text.size();) {
        const Twin* twin = nullptr;
        for (const Twin& t : twins) {
            const std::string_view mine = from == Encoding::utf8 ? t.utf8 : t.cp949;
            if (text.substr(at, mine.size()) == mine) {
                twin = &t;
                break;
            }
        }
        if (twin == nullptr) {
            converted += text[at++];
            continue;
        }
        const std::string_view mine = from == Encoding::utf8 ? twin->utf8 : twin->cp949;
        converted += to == Encoding::utf8 ? twin->utf8 : twin->cp949;
        at += mine.size();
    }
    return converted;
}

std::string visible(std::string_view bytes, const Settings& settings, std::string_view indent)
{
    std::string shown;
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char c = byte(bytes, at);
        if (bytes.substr(at, line_end.size()) == line_end) {
            shown += end_mark;
            at += line_end.size();
            if (at < bytes.size()) {
                shown += "\n";
                shown += indent;
            }
            continue;
        }
        const std::size_t length = character_at(bytes, at, settings.checked);
        if (c == ' ')
            shown += space_mark;
        else if (c == '\t')
            shown += tab_mark;
        else if (c == '\r')
            shown += cr_mark;
        else if (c == '\n')
            shown += lf_mark;
        else if (c < 0x20 || c == 0x7f || length == 0)
            shown += hex(c);
        else if (length == 1)
            shown += static_cast<char>(c);
        else {
            const std::string_view character = bytes.substr(at, length);
            const std::string mine = convert(character, settings.checked, build_encoding);
            // A character of the other encoding that the texts do not hold.
            if (settings.checked != build_encoding && mine == character)
                for (const char part : character)
                    shown += hex(static_cast<unsigned char>(part));
            else
                shown += mine;
        }
        at += std::max<std::size_t>(length, 1);
    }
    return shown;
}

std::vector<Fault> judge(std::string_view expected, const Outcome& outcome, const Settings& s)
{
    std::vector<Fault> faults;
    switch (outcome.end) {
    case Outcome::End::crashed:
        faults.push_back({"crash", say(s, "비정상 종료했습니다: ", "It crashed with ") +
                                       signal_name(outcome.code, s) + "."});
        break;
    case Outcome::End::time_limit: {
        std::string text = say(s, "", "It had not ended after ") + std::to_string(s.time_limit_s) +
                           say(s, "초가 지나도 끝나지 않아 멈췄습니다", " s, and was stopped");
        if (outcome.at_limit == Activity::reading)
            text += say(s, ": 입력을 더 기다리고 있었습니다.", ": it was waiting for more input.");
        else if (outcome.at_limit == Activity::running)
            text += say(s, ": 계속 실행 중이었습니다. 끝나지 않는 반복이 아닌지 보세요.",
                        ": it was running. An endless loop?");
        else if (outcome.at_limit == Activity::sleeping)
            text += say(s, ": sleep 같은 함수로 잠들어 있었습니다.",
                        ": it was asleep, in sleep() or the like.");
        else
            text += ".";
        faults.push_back({"time-limit", text});
        break;
    }
    case Outcome::End::output_limit:
        faults.push_back(
            {"output-limit",
             say(s, "출력이 1 MiB를 넘어 거기서 잘랐습니다. 끝없이 출력하는 반복이 아닌지 보세요.",
                 "Its output went past 1 MiB and was cut there. An endless loop of output?")});
        break;
    case Outcome::End::memory_limit:
        faults.push_back(
            {"memory-limit", say(s, "메모리를 ", "It held more than ") +
                                 std::to_string(Child::memory_limit >> 20) +
                                 say(s,
                                     " MiB 넘게 써서 멈췄습니다. 끝없이 메모리를 할당하는 반복이 "
                                     "아닌지 보세요.",
                                     " MiB of memory, and was stopped. A loop that allocates "
                                     "without end?")});
        break;
    case Outcome::End::reads_terminal:
        faults.push_back(
            {"reads-terminal",
             say(s,
                 "표준 입력이 아니라 키보드(터미널이나 콘솔)를 직접 읽으려 해서 멈췄습니다. "
                 "getch() 대신 getchar()로 Enter를 기다리세요.",
                 "It read the keyboard (the terminal or the console) instead of its standard "
                 "input, and was stopped. Wait for Enter with getchar(), not getch().")});
        break;
    case Outcome::End::exited:
        break;
    }
    if (outcome.output != expected) {
        faults.push_back(difference(expected, outcome.output, s));
        if (outcome.read_nothing && outcome.end == Outcome::End::exited)
            faults.back().text += say(s, "\n    (입력을 하나도 읽지 않았습니다.)",
                                      "\n    (It read none of its input.)");
    }
    if (!outcome.errors.empty())
        faults.push_back({"standard-error",
                          say(s, "표준 오류에 무언가를 썼습니다:", "It wrote on standard error:") +
                              shown_lines(outcome.errors.substr(0, 1000), s, "    ")});
    if (outcome.end == Outcome::End::exited && outcome.code != 0)
        faults.push_back({"status", say(s, "종료 상태가 0이 아니라 ", "Its exit status is ") +
                                        std::to_string(outcome.code) +
                                        say(s, "입니다: main은 0을 돌려주어야 합니다.",
                                            ", not 0: main is to return 0.")});
    return faults;
}
