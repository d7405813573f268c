// Runs the built programs as a user does: bytes on standard input, the exact
// bytes back, the exit status. Each test is named program.case, so
// `ctest -R '^scoresheet\.'` runs one program's. This file is compiled in the
// programs' encoding, so one table of texts serves every build.
#include "program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// On Windows the C library writes each line end as CR LF, and Enter types CR
// LF; the programs' text-mode input takes it as one line end.
std::string native(std::string_view text)
{
#ifdef _WIN32
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    return lines;
#else
    return std::string(text);
#endif
}

// One run: what the user types, and every byte the program must answer.
struct Case {
    const char* program;
    const char* name;
    std::string input;
    std::string output;
};

// Each program's dialogue in three steps: what it writes before it reads,
// what the user types up to the last number's line end, and what it then
// writes before the pause waits for one more line.
struct Dialogue {
    const char* program;
    std::string prompt, input, results;
};

const Dialogue scoresheet_dialogue{
    "scoresheet",
    " 점수를 입력하세요~\n",
    "80 85 85\n80 85 86\n80 80 80\n90 90 90\n70 70 70\n",
    "번호:1  합계:250  평균:83.33  석차:3\n"
    "번호:2  합계:251  평균:83.67  석차:2\n"
    "번호:3  합계:240  평균:80.00  석차:4\n"
    "번호:4  합계:270  평균:90.00  석차:1\n"
    "번호:5  합계:210  평균:70.00  석차:5\n",
};
const Dialogue trimavg_dialogue{
    "trimavg",
    "---- 점 수 입 력 ----\n",
    "70 80 90 60 100 50 85 95 75 65\n",
    " -----     데이타     ------\n"
    "70 80 90 60 100 50 85 95 75 65 \n"
    "최고점과 최저점을 제외한 \n"
    "평균 : 77.50, 합계:770 \n",
};
const Dialogue quadsum_dialogue{
    "quadsum",
    " 정수 10개를 입력하세요~ \n",
    "1 2 3 4 5 6 7 8 9 12\n",
    "4 8 12 의 합 : 24\n",
};
// The programs with fixed data write everything before their pause.
const Dialogue paritycount_dialogue{
    "paritycount",
    "*----- 원래 데이타 -----*\n"
    " 0  5  7  3  9  1  8  8  3  4 11 \n"
    "짝수의 개수: 3 , 홀수의 개수: 7\n",
    "",
    "",
};
const Dialogue rangesums_dialogue{
    "rangesums",
    "100부터 500까지 짝수의 합 : 60300, 개수 : 201\n"
    "100부터 500까지 홀수의 합 : 60000, 개수 : 200\n"
    "100부터 500까지 10의 배수의 합 : 12300, 개수 : 41\n",
    "",
    "",
};
const Dialogue dialogues[] = {scoresheet_dialogue, trimavg_dialogue, quadsum_dialogue,
                              paritycount_dialogue, rangesums_dialogue};

std::vector<Case> cases()
{
    const std::string& score_prompt = scoresheet_dialogue.prompt;
    const std::string averages_out = score_prompt + scoresheet_dialogue.results;
    const std::string all_zero_out = score_prompt + "번호:1  합계:0  평균:0.00  석차:1\n"
                                                    "번호:2  합계:0  평균:0.00  석차:1\n"
                                                    "번호:3  합계:0  평균:0.00  석차:1\n"
                                                    "번호:4  합계:0  평균:0.00  석차:1\n"
                                                    "번호:5  합계:0  평균:0.00  석차:1\n";
    const std::string all_250_out = score_prompt + "번호:1  합계:250  평균:83.33  석차:1\n"
                                                   "번호:2  합계:250  평균:83.33  석차:1\n"
                                                   "번호:3  합계:250  평균:83.33  석차:1\n"
                                                   "번호:4  합계:250  평균:83.33  석차:1\n"
                                                   "번호:5  합계:250  평균:83.33  석차:1\n";
    // trimavg's fixed lines around the scores and the average line.
    const std::string trim_head = trimavg_dialogue.prompt + " -----     데이타     ------\n";
    const std::string trim_tail = "최고점과 최저점을 제외한 \n";
    const std::string& quad_prompt = quadsum_dialogue.prompt;

    return {
        // scoresheet: averages and ranks
        {"scoresheet", "averages", scoresheet_dialogue.input + "\n", averages_out},
        {"scoresheet", "one_line", "80 85 85 80 85 86 80 80 80 90 90 90 70 70 70\n\n",
         averages_out},
        {"scoresheet", "one_number_per_line",
         "80\n85\n85\n80\n85\n86\n80\n80\n80\n90\n90\n90\n70\n70\n70\n\n", averages_out},
        {"scoresheet", "signs_tabs_and_crlf",
         "\t+80 85 85\r\n80 85 86\r\n\v80 80 80\f 90 90 90 70 70 +70\r\n\r\n", averages_out},
        {"scoresheet", "tied_totals", "80 80 80\n100 100 100\n70 90 80\n70 70 70\n100 90 110\n\n",
         score_prompt + "번호:1  합계:240  평균:80.00  석차:3\n"
                        "번호:2  합계:300  평균:100.00  석차:1\n"
                        "번호:3  합계:240  평균:80.00  석차:3\n"
                        "번호:4  합계:210  평균:70.00  석차:5\n"
                        "번호:5  합계:300  평균:100.00  석차:1\n"},
        {"scoresheet", "all_equal", "80 85 85 85 85 80 85 80 85 90 80 80 83 83 84\n\n",
         all_250_out},
        {"scoresheet", "negative_scores", "-80 -85 -85 0 0 0 -0 0 0 1 -1 0 0 0 0\n\n",
         score_prompt + "번호:1  합계:-250  평균:-83.33  석차:5\n"
                        "번호:2  합계:0  평균:0.00  석차:1\n"
                        "번호:3  합계:0  평균:0.00  석차:1\n"
                        "번호:4  합계:0  평균:0.00  석차:1\n"
                        "번호:5  합계:0  평균:0.00  석차:1\n"},
        {"scoresheet", "totals_beyond_32_bits",
         "2147483647 2147483647 2147483647 -2147483648 -2147483648 -2147483648 0 0 0 0 0 0 "
         "0000000000000000000000000000000000000000000000000000000000000000000000000002147483647 "
         "-00000000000000000000000000000000000000000000000000000000000000000000002147483648 "
         "1\n\n",
         score_prompt + "번호:1  합계:6442450941  평균:2147483648.00  석차:1\n"
                        "번호:2  합계:-6442450944  평균:-2147483648.00  석차:5\n"
                        "번호:3  합계:0  평균:0.00  석차:2\n"
                        "번호:4  합계:0  평균:0.00  석차:2\n"
                        "번호:5  합계:0  평균:0.00  석차:2\n"},
        // scoresheet: a failed read keeps its variable, and every later read fails
        {"scoresheet", "text_first", "abc\n\n", all_zero_out},
        {"scoresheet", "empty_input", "", all_zero_out},
        {"scoresheet", "text_mid_student", "80 85 85\n90 x 70\n1 2 3 4 5 6 7 8 9\n\n",
         score_prompt + "번호:1  합계:250  평균:83.33  석차:5\n"
                        "번호:2  합계:260  평균:86.67  석차:1\n"
                        "번호:3  합계:260  평균:86.67  석차:1\n"
                        "번호:4  합계:260  평균:86.67  석차:1\n"
                        "번호:5  합계:260  평균:86.67  석차:1\n"},
        {"scoresheet", "ends_early", "80 85",
         score_prompt + "번호:1  합계:165  평균:55.00  석차:1\n"
                        "번호:2  합계:165  평균:55.00  석차:1\n"
                        "번호:3  합계:165  평균:55.00  석차:1\n"
                        "번호:4  합계:165  평균:55.00  석차:1\n"
                        "번호:5  합계:165  평균:55.00  석차:1\n"},

        // trimavg: the display line and the trimmed average
        {"trimavg", "scores", trimavg_dialogue.input + "\n",
         trimavg_dialogue.prompt + trimavg_dialogue.results},
        {"trimavg", "first_is_highest_and_padding", "90 80 70 60 50 40 30 20 10 5\n\n",
         trim_head + "90 80 70 60 50 40 30 20 10  5 \n" + trim_tail + "평균 : 45.00, 합계:455 \n"},
        {"trimavg", "ten_equal", "80 80 80 80 80 80 80 80 80 80\n\n",
         trim_head + "80 80 80 80 80 80 80 80 80 80 \n" + trim_tail + "평균 : 80.00, 합계:800 \n"},
        // an odd difference over 8 lies halfway: it goes to the even digit
        {"trimavg", "halfway_down_to_even", "70 80 90 60 100 50 85 95 75 66\n\n",
         trim_head + "70 80 90 60 100 50 85 95 75 66 \n" + trim_tail + "평균 : 77.62, 합계:771 \n"},
        {"trimavg", "halfway_up_to_even", "70 80 90 60 100 50 85 95 75 68\n\n",
         trim_head + "70 80 90 60 100 50 85 95 75 68 \n" + trim_tail + "평균 : 77.88, 합계:773 \n"},
        // outside 0 to 100 the starting extremes stand in for a score
        {"trimavg", "all_above_100", "200 200 200 200 200 200 200 200 200 200\n\n",
         trim_head + "200 200 200 200 200 200 200 200 200 200 \n" + trim_tail +
             "평균 : 212.50, 합계:2000 \n"},
        {"trimavg", "all_below_0", "-8 -8 -8 -8 -8 -8 -8 -8 -8 -8\n\n",
         trim_head + "-8 -8 -8 -8 -8 -8 -8 -8 -8 -8 \n" + trim_tail + "평균 : -9.00, 합계:-80 \n"},
        {"trimavg", "total_beyond_32_bits",
         "2147483647 2147483647 2147483647 2147483647 2147483647 "
         "2147483647 2147483647 2147483647 2147483647 2147483647\n\n",
         trim_head +
             "2147483647 2147483647 2147483647 2147483647 2147483647 "
             "2147483647 2147483647 2147483647 2147483647 2147483647 \n" +
             trim_tail + "평균 : 2415919104.00, 합계:21474836470 \n"},
        {"trimavg", "text_midway", "70 80 90 x 60\n\n",
         trim_head + "70 80 90  0  0  0  0  0  0  0 \n" + trim_tail + "평균 : 18.75, 합계:240 \n"},

        // quadsum: the multiples of four and their sum
        {"quadsum", "multiples", quadsum_dialogue.input + "\n",
         quad_prompt + quadsum_dialogue.results},
        {"quadsum", "no_multiple", "1 2 3 5 6 7 9 10 11 13\n\n", quad_prompt + "의 합 : 0\n"},
        {"quadsum", "zero_and_negatives", "0 -8 -6 -4 1 2 3 5 7 -12\n\n",
         quad_prompt + "0 -8 -4 -12 의 합 : -24\n"},
        {"quadsum", "repeated_value", "4 1 1 1 4 1 1 1 1 1\n\n", quad_prompt + "4 4 의 합 : 8\n"},
        {"quadsum", "sum_beyond_32_bits",
         "2147483644 2147483644 2147483644 2147483644 2147483644 "
         "2147483644 2147483644 2147483644 2147483644 -2147483648\n\n",
         quad_prompt +
             "2147483644 2147483644 2147483644 2147483644 2147483644 "
             "2147483644 2147483644 2147483644 2147483644 -2147483648 의 합 : 17179869148\n"},
        // values never read are 0, and 0 is a multiple of four
        {"quadsum", "text_midway", "4 8 x 12\n\n",
         quad_prompt + "4 8 0 0 0 0 0 0 0 0 의 합 : 12\n"},

        // the fixed-data programs: the same output whatever the input, and no wait at its end
        {"paritycount", "table_and_counts", "\n", paritycount_dialogue.prompt},
        {"paritycount", "end_of_input", "", paritycount_dialogue.prompt},
        {"paritycount", "ignores_numbers", "1 2 3\n", paritycount_dialogue.prompt},
        {"rangesums", "sums_and_counts", "\n", rangesums_dialogue.prompt},
        {"rangesums", "end_of_input", "", rangesums_dialogue.prompt},
    };
}

// What reads of an input take: the numbers, in order, up to the first read
// that fails. Each row runs against every program that reads numbers, and
// takes at most two, so that each program's output follows from them.
struct Reads {
    std::string name;
    std::string input;
    std::vector<std::int32_t> numbers;
};

std::vector<Reads> reads()
{
    return {
        // white space before a number is skipped, and only white space
        {"space", " 8 4", {8, 4}},
        {"tab", "\t8 4", {8, 4}},
        {"newline", "\n8 4", {8, 4}},
        {"vertical_tab", "\v8 4", {8, 4}},
        {"form_feed", "\f8 4", {8, 4}},
        {"carriage_return", "\r8 4", {8, 4}},
        // runs of white space, and white space of every kind mixed
        {"two_spaces", "  8  4", {8, 4}},
        {"three_spaces", "   8   4", {8, 4}},
        {"four_spaces", "    8    4", {8, 4}},
        {"five_and_six_spaces", "     8      4", {8, 4}},
        {"seven_and_nine_spaces", "       8         4", {8, 4}},
        {"spaces_around_tabs", "  \t \t   \n 8 \t  4", {8, 4}},
        // (in octal: three digits at most, so the 8 after is not part of the escape)
        {"backspace", "\b8 4", {}},
        {"shift_out", "\0168 4", {}},
        {"unit_separator", "\0378 4", {}},
        {"delete", "\1778 4", {}},
        {"nul", std::string("\0008 4", 4), {}},
        {"byte_above_ascii", "\2408 4", {}},
        // one sign, then digits
        {"plus", "+8 4", {8, 4}},
        {"minus", "-8 4", {-8, 4}},
        {"minus_zero", "-0 4", {0, 4}},
        {"minus_alone", "-", {}},
        {"plus_alone", "+", {}},
        {"minus_then_space", "- 8 4", {}},
        {"plus_then_space", "+ 8 4", {}},
        {"two_signs", "+-8 4", {}},
        {"two_minus", "--8 4", {}},
        {"sign_ends_a_number", "8-4", {8, -4}},
        // a number is its digits, and ends at the first character that is not one
        {"slash_before", "/8 4", {}},
        {"colon_before", ":8 4", {}},
        {"slash_after", "8/ 4", {8}},
        {"colon_after", "8: 4", {8}},
        {"letter", "abc 4", {}},
        {"ends_at_letter", "12a 4", {12}},
        // full-width digits from a Korean input method, in UTF-8 and in CP949
        {"full_width_digits_utf8", "\xef\xbc\x98\xef\xbc\x94 4", {}},
        {"full_width_digits_cp949", "\xa3\xb8\xa3\xb4 4", {}},
        {"full_width_after_digit", "8\xef\xbc\x94 4", {8}},
        {"zeros", "000000000000000000000000000000 4", {0, 4}},
        // the limits, and one past each, however many digits or zeros
        {"max", "2147483647 4", {2147483647, 4}},
        {"min", "-2147483648 4", {-2147483647 - 1, 4}},
        {"above_max", "2147483648 4", {}},
        {"below_min", "-2147483649 4", {}},
        {"max_then_digit", "21474836470 4", {}},
        {"min_then_digit", "-21474836480 4", {}},
        {"min_then_digits", "-214748364800000000000 4", {}},
        {"max_after_zeros", "+0000000000000000000000000000002147483647 4", {2147483647, 4}},
        {"min_after_zeros", "-0000000000000000000000000000002147483648 4", {-2147483647 - 1, 4}},
        {"above_max_after_zeros", "0000000000000000000000000000002147483648 4", {}},
        {"below_min_after_zeros", "-0000000000000000000000000000002147483649 4", {}},
        {"far_above", "99999999999 4", {}},
        {"beyond_64_bits", "-999999999999999999999999999999 4", {}},
    };
}

// Numbers around the limits and of every length, drawn with a fixed seed,
// with what the standard library's own conversion makes of their digits.
std::vector<Reads> drawn_reads()
{
    std::mt19937 draw(20261221); // the same numbers everywhere, unlike the distributions
    const char* const signs[] = {"", "+", "-"};
    std::vector<Reads> rows;
    for (int row = 0; row < 16; ++row) {
        const std::string sign = signs[draw() % 3];
        std::string digits(draw() % 3 == 0 ? draw() % 20 : 0, '0');
        if (row % 2 == 0) { // 2147483640 to 2147483649, now and then with one more digit
            digits += "214748364" + std::to_string(draw() % 10);
            if (draw() % 3 == 0)
                digits += std::to_string(draw() % 10);
        } else { // one to twelve digits
            digits += std::to_string(1 + draw() % 9);
            for (auto more = draw() % 12; more > 0; --more)
                digits += std::to_string(draw() % 10);
        }

        const std::string number = (sign == "-" ? "-" : "") + digits;
        std::int32_t value = 0;
        const std::errc error =
            std::from_chars(number.data(), number.data() + number.size(), value).ec;
        char name[16];
        std::snprintf(name, sizeof name, "drawn_%02d", row);
        rows.push_back({name, sign + digits + " 4",
                        error == std::errc() ? std::vector<std::int32_t>{value, 4}
                                             : std::vector<std::int32_t>{}});
    }
    return rows;
}

// What each reading program writes when its reads take `numbers` and then
// fail: the scores or values never read are 0, and the others keep theirs.
std::string scoresheet_shows(const std::vector<std::int32_t>& numbers)
{
    // The first student's scores, which every later student keeps.
    const long long total = std::accumulate(numbers.begin(), numbers.end(), 0LL);
    char average[32];
    std::snprintf(average, sizeof average, "%.2f",
                  static_cast<double>(static_cast<float>(total) / 3.0f));
    std::string out = scoresheet_dialogue.prompt;
    for (int student = 1; student <= 5; ++student)
        out += "번호:" + std::to_string(student) + "  합계:" + std::to_string(total) +
               "  평균:" + average + "  석차:1\n";
    return out;
}

std::string trimavg_shows(const std::vector<std::int32_t>& numbers)
{
    std::array<long long, 10> scores{};
    std::copy(numbers.begin(), numbers.end(), scores.begin());
    std::string out = trimavg_dialogue.prompt + " -----     데이타     ------\n";
    for (const long long score : scores) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "%2lld ", score);
        out += shown;
    }
    // The search for the extremes starts from 100 and 0.
    const long long lowest = std::min(100LL, *std::min_element(scores.begin(), scores.end()));
    const long long highest = std::max(0LL, *std::max_element(scores.begin(), scores.end()));
    const long long total = std::accumulate(scores.begin(), scores.end(), 0LL);
    char last[64];
    std::snprintf(last, sizeof last, "평균 : %.2f, 합계:%lld \n",
                  static_cast<double>(static_cast<float>(total - highest - lowest) / 8.0f), total);
    return out + "\n최고점과 최저점을 제외한 \n" + last;
}

std::string quadsum_shows(const std::vector<std::int32_t>& numbers)
{
    std::array<long long, 10> values{};
    std::copy(numbers.begin(), numbers.end(), values.begin());
    std::string out = quadsum_dialogue.prompt;
    long long sum = 0;
    for (const long long value : values)
        if (value % 4 == 0) {
            out += std::to_string(value) + " ";
            sum += value;
        }
    return out + "의 합 : " + std::to_string(sum) + "\n";
}

struct Reader {
    const Dialogue& dialogue;
    std::string (*shows)(const std::vector<std::int32_t>& numbers);
};
const Reader readers[] = {{scoresheet_dialogue, scoresheet_shows},
                          {trimavg_dialogue, trimavg_shows},
                          {quadsum_dialogue, quadsum_shows}};

// All a program writes when its input ends before its first number.
std::string at_end_of_input(const Dialogue& d)
{
    for (const Reader& reader : readers)
        if (std::string_view(reader.dialogue.program) == d.program)
            return reader.shows({});
    return d.prompt; // a program with fixed data writes it all at once
}

void check_case(const Case& c)
{
    Program program(c.program);
    program.send(c.input);
    const auto [output, errors, status] = program.finish();
    EXPECT_EQ(output, native(c.output));
    EXPECT_EQ(errors, "");
    EXPECT_EQ(status, 0);
}

// Every line shows before the program waits, on a pipe too, and the pause
// waits for exactly one more line end.
void check_pipe(const Dialogue& d)
{
    const std::string prompt = native(d.prompt), results = native(d.results);
    Program program(d.program);
    EXPECT_EQ(program.read_output(prompt.size()), prompt);
    program.send(native(d.input));
    EXPECT_EQ(program.read_output(results.size()), results);
    EXPECT_TRUE(program.waiting_after(200));
    program.send(native("\n"));
    EXPECT_EQ(program.wait(), 0);
}

// The pause takes two characters of what the reads left: it waits for Enter
// only when all that is left is the line end.
struct Pause {
    const char* name;
    std::string input;
    bool waits;
};

std::vector<Pause> pauses(const Dialogue& d)
{
    const std::string numbers = d.input.substr(0, d.input.size() - 1);
#ifdef _WIN32
    const bool crlf_is_one_line_end = true; // text-mode input
#else
    const bool crlf_is_one_line_end = false;
#endif
    return {
        {"pause_after_space", numbers + " \n", false},
        {"pause_after_another_number", numbers + " 5\n", false},
        {"pause_after_cr_lf", numbers + "\r\n", crlf_is_one_line_end},
        {"pause_after_text", "80 85 x\n", false},
        {"pause_after_lone_sign", "4 8 -\n", true},
        {"pause_after_too_many_digits", "4 8 99999999999\n", true},
    };
}

void check_pause(const Dialogue& d, const Pause& pause)
{
    Program program(d.program);
    program.send(native(pause.input));
    if (pause.waits) {
        EXPECT_TRUE(program.waiting_after(200));
        program.send(native("\n"));
    }
    // Input stays open: a program that waits when it should not never ends.
    EXPECT_EQ(program.wait(), 0);
}

void check_reads(const Reader& reader, const Reads& row)
{
    SCOPED_TRACE(testing::PrintToString(row.input));
    check_case({reader.dialogue.program, row.name.c_str(), row.input, reader.shows(row.numbers)});
}

// The one line a program writes on standard error when it gives up.
std::string reported(const Dialogue& d, const char* what, int error)
{
    return native(std::string(d.program) + ": " + what + ": " + std::strerror(error) + "\n");
}

// The reason each platform's C library gives for a read or a write that the
// stream refuses. Windows's own maps a handle that refuses the access to
// EBADF, and a pipe being closed (ERROR_NO_DATA) to EINVAL.
#ifdef _WIN32
constexpr int refused_read = EBADF, refused_write = EBADF, no_stream = EBADF, pipe_gone = EINVAL;
#else
constexpr int refused_read = EISDIR, refused_write = EBADF, no_stream = EBADF, pipe_gone = EPIPE;
#endif

// Input that fails is no end of input: the results are those of an empty
// input, and then the failure is reported.
void check_failed_read(const Dialogue& d, Input input, int error)
{
    Program program(d.program, {.input = input});
    const auto [output, errors, status] = program.finish();
    EXPECT_EQ(output, native(at_end_of_input(d)));
    EXPECT_EQ(errors, reported(d, "cannot read the input", error));
    EXPECT_EQ(status, 1);
}

// Output that fails from the first line: reported at once, without waiting
// for input that no user was asked for.
void check_failed_write(const Dialogue& d, Output output, int error)
{
    Program program(d.program, {.output = output});
    EXPECT_EQ(program.wait(), 1);
    EXPECT_EQ(program.finish().errors, reported(d, "cannot write the results", error));
}

// A reader that goes away before the program writes: on POSIX the program
// ends by SIGPIPE and says nothing, as any filter would.
void check_reader_gone(const Dialogue& d)
{
    Program program(d.program, {.output = Output::reader_gone});
    const Program::Outcome outcome = program.finish();
#ifdef _WIN32
    EXPECT_EQ(outcome.errors, reported(d, "cannot write the results", pipe_gone));
    EXPECT_EQ(outcome.status, 1);
#else
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
#endif
}

// Output that goes away once the prompt has shown, and before the results:
// they are what fails to be written. For a pipe, SIGPIPE is ignored, or the
// program would end by it.
void check_gone_after_prompt(const Dialogue& d, Streams streams, int error)
{
    Program program(d.program, streams);
    const std::string prompt = native(d.prompt);
    EXPECT_EQ(program.read_output(prompt.size()), prompt);
    program.close_output();
    program.send(native(d.input + "\n"));
    const Program::Outcome outcome = program.finish();
    EXPECT_EQ(outcome.errors, reported(d, "cannot write the results", error));
    EXPECT_EQ(outcome.status, 1);
}

#ifndef _WIN32
// A terminal that hangs up while the program waits on it, as a window that is
// closed: its input and output both. The program ends either by SIGHUP or by
// the read or the write that fails there, whichever comes first, and is
// never left running.
void check_hang_up(const Dialogue& d)
{
    Program program(d.program, {.input = Input::terminal, .output = Output::terminal});
    const std::string shown = d.input.empty() ? d.prompt + d.results : d.prompt;
    EXPECT_EQ(program.read_output(shown.size()), shown);
    program.send(d.input.substr(0, d.input.find('\n') + 1)); // a line typed, if it reads any
    EXPECT_TRUE(program.waiting_after(100));
    program.close_output();
    const auto [output, errors, status] = program.finish();
    const std::string read_failed = reported(d, "cannot read the input", EIO),
                      write_failed = reported(d, "cannot write the results", EIO);
    if (status == 128 + SIGHUP)
        EXPECT_TRUE(errors.empty() || errors == read_failed || errors == write_failed) << errors;
    else {
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(errors == read_failed || errors == write_failed) << errors;
    }
}
#endif

// A read error that clears up (an interrupted read, say) ends the input
// there: the C library would read on, and here the first read error ends
// the reading, pause included. Byte `fail_at` of `input` fails to be read.
struct ClearedError {
    const char* name;
    std::string input;
    std::size_t fail_at;
    std::string output;
};

std::vector<ClearedError> cleared_errors(const Reader& reader)
{
    const Dialogue& d = reader.dialogue;
    // The last number's digits, and no line end after them yet.
    const std::string typed = d.input.substr(0, d.input.size() - 1);
    return {
        // The third byte, in the middle of the first number, which is then 10.
        {"read_error_that_clears_up", "100 20 30 40 50 60 70 80 90 100 11 12 13 14 15\n\n", 3,
         reader.shows({10})},
        // The byte after the last number: every number is read, and the pause reads nothing.
        {"read_error_before_the_pause", typed, typed.size() + 1, d.prompt + d.results},
    };
}

void check_read_error_that_clears(const Reader& reader, const ClearedError& row)
{
#ifdef FAIL_READ_LIBRARY
    const Dialogue& d = reader.dialogue;
    Program program(d.program, {.environment = {"LD_PRELOAD=" FAIL_READ_LIBRARY,
                                                "FAIL_READ_AT=" + std::to_string(row.fail_at),
                                                // the sanitizers' runtime comes after it
                                                "ASAN_OPTIONS=verify_asan_link_order=0"}});
    program.send(row.input);
    // Input stays open: a program that reads on after the error waits for more.
    EXPECT_EQ(program.wait(), 1);
    const auto [output, errors, status] = program.finish();
    EXPECT_EQ(output, row.output);
    EXPECT_EQ(errors, reported(d, "cannot read the input", EISDIR));
#else
    (void)reader;
    (void)row;
    GTEST_SKIP() << "a library preloaded into the program fails the read: Linux only";
#endif
}

// The first line a program writes, as bytes, so that a build with the wrong
// encoding cannot pass for the right one.
struct FirstLine {
    const char* program;
    const char* utf8;
    const char* cp949;
};

constexpr FirstLine first_lines[] = {
    {"scoresheet",
     "\x20\xec\xa0\x90\xec\x88\x98\xeb\xa5\xbc\x20\xec\x9e\x85\xeb\xa0\xa5\xed\x95\x98\xec\x84\xb8"
     "\xec\x9a\x94\x7e\n",
     "\x20\xc1\xa1\xbc\xf6\xb8\xa6\x20\xc0\xd4\xb7\xc2\xc7\xcf\xbc\xbc\xbf\xe4\x7e\n"},
    {"trimavg",
     "\x2d\x2d\x2d\x2d\x20\xec\xa0\x90\x20\xec\x88\x98\x20\xec\x9e\x85\x20\xeb\xa0\xa5\x20\x2d\x2d"
     "\x2d\x2d\n",
     "\x2d\x2d\x2d\x2d\x20\xc1\xa1\x20\xbc\xf6\x20\xc0\xd4\x20\xb7\xc2\x20\x2d\x2d\x2d\x2d\n"},
    {"quadsum",
     "\x20\xec\xa0\x95\xec\x88\x98\x20\x31\x30\xea\xb0\x9c\xeb\xa5\xbc\x20\xec\x9e\x85\xeb\xa0\xa5"
     "\xed\x95\x98\xec\x84\xb8\xec\x9a\x94\x7e\x20\n",
     "\x20\xc1\xa4\xbc\xf6\x20\x31\x30\xb0\xb3\xb8\xa6\x20\xc0\xd4\xb7\xc2\xc7\xcf\xbc\xbc\xbf\xe4"
     "\x7e\x20\n"},
    {"paritycount",
     "\x2a\x2d\x2d\x2d\x2d\x2d\x20\xec\x9b\x90\xeb\x9e\x98\x20\xeb\x8d\xb0\xec\x9d\xb4\xed\x83\x80"
     "\x20\x2d\x2d\x2d\x2d\x2d\x2a\n",
     "\x2a\x2d\x2d\x2d\x2d\x2d\x20\xbf\xf8\xb7\xa1\x20\xb5\xa5\xc0\xcc\xc5\xb8\x20\x2d\x2d\x2d\x2d"
     "\x2d\x2a\n"},
    {"rangesums",
     "\x31\x30\x30\xeb\xb6\x80\xed\x84\xb0\x20\x35\x30\x30\xea\xb9\x8c\xec\xa7\x80\x20\xec\xa7\x9d"
     "\xec\x88\x98\xec\x9d\x98\x20\xed\x95\xa9\x20\x3a\x20\x36\x30\x33\x30\x30\x2c\x20\xea\xb0\x9c"
     "\xec\x88\x98\x20\x3a\x20\x32\x30\x31\n",
     "\x31\x30\x30\xba\xce\xc5\xcd\x20\x35\x30\x30\xb1\xee\xc1\xf6\x20\xc2\xa6\xbc\xf6\xc0\xc7\x20"
     "\xc7\xd5\x20\x3a\x20\x36\x30\x33\x30\x30\x2c\x20\xb0\xb3\xbc\xf6\x20\x3a\x20\x32\x30\x31\n"},
};

void check_first_line(const FirstLine& line)
{
    const bool cp949 = std::string_view(CONSOLE_ENCODING) == "CP949";
    const std::string expected = native(cp949 ? line.cp949 : line.utf8);
    Program program(line.program);
    EXPECT_EQ(program.read_output(expected.size()).substr(0, expected.size()), expected);
}

// A test made of a function, so that each row of a table is a test of its own.
class Check : public testing::Test {
public:
    explicit Check(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

private:
    std::function<void()> body_;
};

void add(const char* program, const char* name, std::function<void()> body)
{
    testing::RegisterTest(program, name, nullptr, nullptr, __FILE__, __LINE__,
                          [body]() -> testing::Test* { return new Check(body); });
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (const Case& c : cases())
        add(c.program, c.name, [c] { check_case(c); });
    for (const Dialogue& d : dialogues) {
        add(d.program, "dialogue_on_a_pipe", [&d] { check_pipe(d); });
        add(d.program, "unreadable_input_is_reported",
            [&d] { check_failed_read(d, Input::unreadable, refused_read); });
        add(d.program, "closed_input_is_reported",
            [&d] { check_failed_read(d, Input::closed, no_stream); });
        add(d.program, "unwritable_output_is_reported",
            [&d] { check_failed_write(d, Output::unwritable, refused_write); });
        add(d.program, "closed_output_is_reported",
            [&d] { check_failed_write(d, Output::closed, no_stream); });
        add(d.program, "reader_gone", [&d] { check_reader_gone(d); });
#ifndef _WIN32
        // On a terminal, output is line-buffered: a failed write shows in the
        // stream's error flag, not in what fflush returns.
        add(d.program, "terminal_gone_is_reported",
            [&d] { check_failed_write(d, Output::terminal_gone, EIO); });
        add(d.program, "terminal_hangs_up_while_waiting", [&d] { check_hang_up(d); });
#endif
    }
    std::vector<Reads> every_read = reads();
    for (Reads& drawn : drawn_reads())
        every_read.push_back(std::move(drawn));
    for (const Reader& reader : readers) {
        const Dialogue& d = reader.dialogue;
        for (const Reads& r : every_read)
            add(d.program, ("read_" + r.name).c_str(), [&reader, r] { check_reads(reader, r); });
        for (const Pause& pause : pauses(d))
            add(d.program, pause.name, [&d, pause] { check_pause(d, pause); });
        add(d.program, "reader_gone_after_prompt",
            [&d] { check_gone_after_prompt(d, {.sigpipe_ignored = true}, pipe_gone); });
#ifndef _WIN32
        add(d.program, "terminal_gone_after_prompt",
            [&d] { check_gone_after_prompt(d, {.output = Output::terminal}, EIO); });
#endif
        for (const ClearedError& row : cleared_errors(reader))
            add(d.program, row.name, [&reader, row] { check_read_error_that_clears(reader, row); });
    }
    for (const FirstLine& line : first_lines)
        add(line.program, "first_line_bytes", [&line] { check_first_line(line); });
    return RUN_ALL_TESTS();
}
