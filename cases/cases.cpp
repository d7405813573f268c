/*
 * Supplies expected console dialogues for five small programs, as fixed tables and as inputs drawn
 * from a seeded engine. The dialogue constants hold what a program writes and reads, and the case
 * table builds its inputs and outputs from them. For the three programs that read numbers, a draw
 * function makes the numbers and a model function turns them into the exact output, so drawn cases
 * need no stored answers. The same models answer the rows that probe how a number is read.
 * cases_of joins all of this for one program, and everything drawn depends on the order in which
 * the engine is called.
 */
#include "cases.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <numeric>

// Puts a CR before each LF that has none yet, so "a\nb\r\n" becomes "a\r\nb\r\n" on Windows and
// text that already has CR LF passes through unchanged. Elsewhere the text is copied as it is.
std::string native(std::string_view text)
{
#ifdef _WIN32
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for i == 0 comes first because i - 1 would wrap around to a huge index there.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    return lines;
#else
    return std::string(text);
#endif
}

namespace {

// Three scores make one student, so the first total is 80 + 85 + 85 = 250 and its average 83.33.
// Two totals, 251 and 270, are higher, which gives rank 3. The input ends with one line end only;
// the line that the pause waits for is added by cases().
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
// The ten scores add up to 770. Without one highest (100) and one lowest (50) that leaves 620, and
// 620 / 8 is 77.50, while the printed total keeps all ten.
const Dialogue trimavg_dialogue{
    "trimavg",
    "---- 점 수 입 력 ----\n",
    "70 80 90 60 100 50 85 95 75 65\n",
    " -----     데이타     ------\n"
    "70 80 90 60 100 50 85 95 75 65 \n"
    "최고점과 최저점을 제외한 \n"
    "평균 : 77.50, 합계:770 \n",
};
// Each multiple is followed by one space, so with no multiple at all the result line starts
// directly at its label.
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
// Both bounds count: 201 even numbers from 100 to 500 average 300 and make 60300, 200 odd ones
// make 60000, and 41 multiples of ten make 12300. Input and results stay empty because nothing is
// read before the pause.
const Dialogue rangesums_dialogue{
    "rangesums",
    "100부터 500까지 짝수의 합 : 60300, 개수 : 201\n"
    "100부터 500까지 홀수의 합 : 60000, 개수 : 200\n"
    "100부터 500까지 10의 배수의 합 : 12300, 개수 : 41\n",
    "",
    "",
};

} // namespace

const std::vector<Dialogue>& dialogues()
{
    // Copies the constants above on the first call and keeps them until the program ends. That
    // first call must come after this file's globals are constructed, so it does not belong in
    // another file's static initialiser.
    static const std::vector<Dialogue> all = {scoresheet_dialogue, trimavg_dialogue,
                                              quadsum_dialogue, paritycount_dialogue,
                                              rangesums_dialogue};
    return all;
}

// Compares the text of the names, exactly and with case. The pointer leads into the static vector,
// so it stays valid and must not be deleted.
const Dialogue* dialogue_of(std::string_view program)
{
    for (const Dialogue& d : dialogues())
        if (program == d.program)
            return &d;
    return nullptr;
}

// Builds a fresh table on each call, so a caller may move rows out of it. A row that names no
// group takes the default, Group::exercise.
std::vector<Case> cases()
{
    // The prompt opens each expected output, even where the input is empty, since it is written
    // before the first read.
    const std::string& score_prompt = scoresheet_dialogue.prompt;
    const std::string averages_out = score_prompt + scoresheet_dialogue.results;
    // A rank is one more than the number of strictly higher totals, so five equal totals all rank
    // first.
    const std::string all_zero_out = score_prompt + "번호:1  합계:0  평균:0.00  석차:1\n"
                                                    "번호:2  합계:0  평균:0.00  석차:1\n"
                                                    "번호:3  합계:0  평균:0.00  석차:1\n"
                                                    "번호:4  합계:0  평균:0.00  석차:1\n"
                                                    "번호:5  합계:0  평균:0.00  석차:1\n";
    // Serves the case where the scores differ but each three add up to 250, such as 90 80 80 and
    // 83 83 84: ranks follow totals, not single scores.
    const std::string all_250_out = score_prompt + "번호:1  합계:250  평균:83.33  석차:1\n"
                                                   "번호:2  합계:250  평균:83.33  석차:1\n"
                                                   "번호:3  합계:250  평균:83.33  석차:1\n"
                                                   "번호:4  합계:250  평균:83.33  석차:1\n"
                                                   "번호:5  합계:250  평균:83.33  석차:1\n";
    // trimavg's fixed lines around the scores and the average line.
    const std::string trim_head = trimavg_dialogue.prompt + " -----     데이타     ------\n";
    // The row of scores goes between head and tail. Each score is padded to two places and
    // followed by a space, so 5 shows as " 5 " and the row ends with a space before its line end.
    const std::string trim_tail = "최고점과 최저점을 제외한 \n";
    const std::string trim_out = trimavg_dialogue.prompt + trimavg_dialogue.results;
    const std::string& quad_prompt = quadsum_dialogue.prompt;
    const std::string quad_out = quad_prompt + quadsum_dialogue.results;
    // Where the exercise leaves the choice open: the project's own.
    constexpr Group project = Group::project;

    // Some outputs need tracing. In text_mid_student the second student reads 90 and fails at x,
    // so 85 and 85 remain from the first and the total is 260, as for all later students. In
    // all_above_100 the lowest starts at 100 and stays there, giving (2000 - 200 - 100) / 8 =
    // 212.50. In total_beyond_32_bits, 21474836470 less 2147483647 and 100 is 19327352723, which a
    // float holds as 19327352832, and an eighth of that is 2415919104.00.
    return {
        // scoresheet: averages and ranks
        {"scoresheet", "averages", scoresheet_dialogue.input + "\n", averages_out},
        {"scoresheet", "one_line", "80 85 85 80 85 86 80 80 80 90 90 90 70 70 70\n\n",
         averages_out},
        {"scoresheet", "one_number_per_line",
         "80\n85\n85\n80\n85\n86\n80\n80\n80\n90\n90\n90\n70\n70\n70\n\n", averages_out},
        {"scoresheet", "students_across_lines",
         "80 85\n85 80\n85 86 80 80\n80 90 90 90 70\n70 70\n\n", averages_out},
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
        // totals a point apart whose averages round alike, scores beyond a
        // char's and a short's, and a number written with leading zeros
        {"scoresheet", "close_totals_wide_scores",
         "84 84 84\n83 84 84\n200 10 10\n40000 1 1\n085 83 84\n\n",
         score_prompt + "번호:1  합계:252  평균:84.00  석차:2\n"
                        "번호:2  합계:251  평균:83.67  석차:4\n"
                        "번호:3  합계:220  평균:73.33  석차:5\n"
                        "번호:4  합계:40002  평균:13334.00  석차:1\n"
                        "번호:5  합계:252  평균:84.00  석차:2\n"},
        {"scoresheet", "totals_beyond_32_bits",
         "2147483647 2147483647 2147483647 -2147483648 -2147483648 -2147483648 0 0 0 0 0 0 "
         "0000000000000000000000000000000000000000000000000000000000000000000000000002147483647 "
         "-00000000000000000000000000000000000000000000000000000000000000000000002147483648 "
         "1\n\n",
         score_prompt + "번호:1  합계:6442450941  평균:2147483648.00  석차:1\n"
                        "번호:2  합계:-6442450944  평균:-2147483648.00  석차:5\n"
                        "번호:3  합계:0  평균:0.00  석차:2\n"
                        "번호:4  합계:0  평균:0.00  석차:2\n"
                        "번호:5  합계:0  평균:0.00  석차:2\n",
         project},
        // scoresheet: a failed read keeps its variable, and every later read fails
        {"scoresheet", "text_first", "abc\n\n", all_zero_out, project},
        {"scoresheet", "empty_input", "", all_zero_out, project},
        {"scoresheet", "text_mid_student", "80 85 85\n90 x 70\n1 2 3 4 5 6 7 8 9\n\n",
         score_prompt + "번호:1  합계:250  평균:83.33  석차:5\n"
                        "번호:2  합계:260  평균:86.67  석차:1\n"
                        "번호:3  합계:260  평균:86.67  석차:1\n"
                        "번호:4  합계:260  평균:86.67  석차:1\n"
                        "번호:5  합계:260  평균:86.67  석차:1\n",
         project},
        {"scoresheet", "ends_early", "80 85",
         score_prompt + "번호:1  합계:165  평균:55.00  석차:1\n"
                        "번호:2  합계:165  평균:55.00  석차:1\n"
                        "번호:3  합계:165  평균:55.00  석차:1\n"
                        "번호:4  합계:165  평균:55.00  석차:1\n"
                        "번호:5  합계:165  평균:55.00  석차:1\n",
         project},

        // trimavg: the display line and the trimmed average
        {"trimavg", "scores", trimavg_dialogue.input + "\n", trim_out},
        {"trimavg", "scores_across_lines", "70 80\n90 60 100\n50\n85 95 75\n65\n\n", trim_out},
        {"trimavg", "first_is_highest_and_padding", "90 80 70 60 50 40 30 20 10 5\n\n",
         trim_head + "90 80 70 60 50 40 30 20 10  5 \n" + trim_tail + "평균 : 45.00, 합계:455 \n"},
        {"trimavg", "repeated_extremes", "100 50 100 0 50 0 60 70 80 90\n\n",
         trim_head + "100 50 100  0 50  0 60 70 80 90 \n" + trim_tail +
             "평균 : 62.50, 합계:600 \n"},
        {"trimavg", "leading_zeros", "070 080 090 060 100 050 085 095 075 065\n\n", trim_out},
        {"trimavg", "ten_equal", "80 80 80 80 80 80 80 80 80 80\n\n",
         trim_head + "80 80 80 80 80 80 80 80 80 80 \n" + trim_tail + "평균 : 80.00, 합계:800 \n"},
        // the bounds themselves, which the search for the extremes starts from
        {"trimavg", "all_100", "100 100 100 100 100 100 100 100 100 100\n\n",
         trim_head + "100 100 100 100 100 100 100 100 100 100 \n" + trim_tail +
             "평균 : 100.00, 합계:1000 \n"},
        {"trimavg", "all_0", "0 0 0 0 0 0 0 0 0 0\n\n",
         trim_head + " 0  0  0  0  0  0  0  0  0  0 \n" + trim_tail + "평균 : 0.00, 합계:0 \n"},
        // an odd difference over 8 lies halfway, which way it goes is left
        // open; the C library's rounding takes it to the even digit
        {"trimavg", "halfway_down_to_even", "70 80 90 60 100 50 85 95 75 66\n\n",
         trim_head + "70 80 90 60 100 50 85 95 75 66 \n" + trim_tail + "평균 : 77.62, 합계:771 \n",
         project},
        {"trimavg", "halfway_up_to_even", "70 80 90 60 100 50 85 95 75 68\n\n",
         trim_head + "70 80 90 60 100 50 85 95 75 68 \n" + trim_tail + "평균 : 77.88, 합계:773 \n",
         project},
        // outside 0 to 100, which the exercise never gives, the starting
        // extremes stand in for a score
        {"trimavg", "all_above_100", "200 200 200 200 200 200 200 200 200 200\n\n",
         trim_head + "200 200 200 200 200 200 200 200 200 200 \n" + trim_tail +
             "평균 : 212.50, 합계:2000 \n",
         project},
        {"trimavg", "all_below_0", "-8 -8 -8 -8 -8 -8 -8 -8 -8 -8\n\n",
         trim_head + "-8 -8 -8 -8 -8 -8 -8 -8 -8 -8 \n" + trim_tail + "평균 : -9.00, 합계:-80 \n",
         project},
        {"trimavg", "total_beyond_32_bits",
         "2147483647 2147483647 2147483647 2147483647 2147483647 "
         "2147483647 2147483647 2147483647 2147483647 2147483647\n\n",
         trim_head +
             "2147483647 2147483647 2147483647 2147483647 2147483647 "
             "2147483647 2147483647 2147483647 2147483647 2147483647 \n" +
             trim_tail + "평균 : 2415919104.00, 합계:21474836470 \n",
         project},
        {"trimavg", "text_midway", "70 80 90 x 60\n\n",
         trim_head + "70 80 90  0  0  0  0  0  0  0 \n" + trim_tail + "평균 : 18.75, 합계:240 \n",
         project},

        // quadsum: the multiples of four and their sum
        {"quadsum", "multiples", quadsum_dialogue.input + "\n", quad_out},
        {"quadsum", "values_across_lines", "1 2\n3 4 5\n6\n7 8 9\n12\n\n", quad_out},
        {"quadsum", "no_multiple", "1 2 3 5 6 7 9 10 11 13\n\n", quad_prompt + "의 합 : 0\n"},
        {"quadsum", "zero_and_negatives", "0 -8 -6 -4 1 2 3 5 7 -12\n\n",
         quad_prompt + "0 -8 -4 -12 의 합 : -24\n"},
        {"quadsum", "leading_zeros", "08 012 010 4 1 2 3 5 6 7\n\n",
         quad_prompt + "8 12 4 의 합 : 24\n"},
        {"quadsum", "repeated_value", "4 1 1 1 4 1 1 1 1 1\n\n", quad_prompt + "4 4 의 합 : 8\n"},
        // the limits of 32 bits, with a sum inside them
        {"quadsum", "limits", "2147483644 -2147483648 2147483647 -2147483647 0 0 0 0 0 0\n\n",
         quad_prompt + "2147483644 -2147483648 0 0 0 0 0 0 의 합 : -4\n"},
        {"quadsum", "sum_beyond_32_bits",
         "2147483644 2147483644 2147483644 2147483644 2147483644 "
         "2147483644 2147483644 2147483644 2147483644 -2147483648\n\n",
         quad_prompt +
             "2147483644 2147483644 2147483644 2147483644 2147483644 "
             "2147483644 2147483644 2147483644 2147483644 -2147483648 의 합 : 17179869148\n",
         project},
        // values never read are 0, and 0 is a multiple of four
        {"quadsum", "text_midway", "4 8 x 12\n\n", quad_prompt + "4 8 0 0 0 0 0 0 0 0 의 합 : 12\n",
         project},

        // the fixed-data programs: the same output whatever is typed
        {"paritycount", "table_and_counts", "\n", paritycount_dialogue.prompt},
        {"paritycount", "ignores_numbers", "1 2 3\n", paritycount_dialogue.prompt},
        {"paritycount", "end_of_input", "", paritycount_dialogue.prompt, project},
        {"rangesums", "sums_and_counts", "\n", rangesums_dialogue.prompt},
        {"rangesums", "ignores_numbers", "100 500\n", rangesums_dialogue.prompt},
        {"rangesums", "end_of_input", "", rangesums_dialogue.prompt, project},
    };
}

// The 4 that ends nearly every input shows whether reading goes on after the first number. A
// failed read leaves the offending character in place, so "8: 4" yields only 8, while in "8-4" the
// minus starts a second number and both are taken. An empty list means that the very first read
// fails.
std::vector<Reads> reads()
{
    // The nul row gives its length because a string built from the bare literal would end at the
    // NUL. The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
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

// Each row holds what the standard library's own conversion makes of its digits.
std::vector<Reads> drawn_reads()
{
    // The engine starts afresh on each call, so the rows are the same in every run. A row takes a
    // varying number of draws, and adding or removing one changes all that follow.
    std::mt19937 draw(20261221); // the same numbers everywhere, unlike the distributions
    const char* const signs[] = {"", "+", "-"};
    std::vector<Reads> rows;
    for (int row = 0; row < 16; ++row) {
        const std::string sign = signs[draw() % 3];
        // About one row in three gets 0 to 19 leading zeros, which must neither change the value
        // nor count towards its size.
        std::string digits(draw() % 3 == 0 ? draw() % 20 : 0, '0');
        // These ten numbers straddle both limits: without a minus a last digit up to 7 fits, with
        // a minus 8 fits too. One more digit makes the number about ten times as large, so it is
        // out of range under either sign.
        if (row % 2 == 0) { // 2147483640 to 2147483649, now and then with one more digit
            digits += "214748364" + std::to_string(draw() % 10);
            if (draw() % 3 == 0)
                digits += std::to_string(draw() % 10);
        } else { // one to twelve digits
            // The first digit is never 0, so the length drawn is the real length. The loop adds 0
            // to 11 digits, and anything beyond ten digits is out of range.
            digits += std::to_string(1 + draw() % 9);
            for (auto more = draw() % 12; more > 0; --more)
                digits += std::to_string(draw() % 10);
        }

        // std::from_chars accepts a minus but no plus, so a plus is left out here and kept only in
        // the row's input.
        const std::string number = (sign == "-" ? "-" : "") + digits;
        std::int32_t value = 0;
        // Only digits follow the sign, so the one possible error is a value out of range. The
        // first read then fails and the 4 is never reached, which is why the row expects no
        // numbers at all.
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

namespace {

// Works in two passes because a rank needs all five totals. With {8, 4} the first student has 8,
// 4, 0 and the others keep those scores, so each total is 12, each average 4.00 and each rank 1.
std::string scoresheet_shows(const std::vector<std::int32_t>& numbers)
{
    // Each student's read takes the next three, and a score that no read
    // takes keeps the one before, as the variables that are read into do.
    std::array<long long, 3> scores{};
    std::array<long long, 5> totals{};
    for (std::size_t student = 0; student < 5; ++student) {
        // The scores are declared outside the loop over students, and that is what carries an
        // unread score on to the next student.
        for (std::size_t k = 0; k < 3; ++k)
            if (3 * student + k < numbers.size())
                scores[k] = numbers[3 * student + k];
        // The sum is a long long: three times 2147483647 is 6442450941, far beyond 32 bits.
        totals[student] = scores[0] + scores[1] + scores[2];
    }
    std::string out = scoresheet_dialogue.prompt;
    for (std::size_t student = 0; student < 5; ++student) {
        const long long total = totals[student];
        char average[32];
        // The division is done in float and only then widened for printing, and the table's large
        // cases depend on it: a total of 6442450941 prints 2147483648.00, where double would print
        // 2147483647.00.
        std::snprintf(average, sizeof average, "%.2f",
                      static_cast<double>(static_cast<float>(total) / 3.0f));
        // The comparison is strict, so equal totals share a rank and the next one skips: 300, 300,
        // 240, 240, 210 rank 1, 1, 3, 3, 5.
        const auto higher = std::count_if(totals.begin(), totals.end(),
                                          [total](long long other) { return total < other; });
        out += "번호:" + std::to_string(student + 1) + "  합계:" + std::to_string(total) +
               "  평균:" + average + "  석차:" + std::to_string(higher + 1) + "\n";
    }
    return out;
}

// Takes at most ten numbers, since the copy into the array checks no bound. Scores not given stay
// 0 and count in the row, the total and the lowest.
std::string trimavg_shows(const std::vector<std::int32_t>& numbers)
{
    std::array<long long, 10> scores{};
    std::copy(numbers.begin(), numbers.end(), scores.begin());
    std::string out = trimavg_dialogue.prompt + " -----     데이타     ------\n";
    for (const long long score : scores) {
        char shown[16];
        // Two is a minimum width, so 100 or -2147483648 widens the column instead of being cut,
        // and the longest of these still fits the buffer.
        std::snprintf(shown, sizeof shown, "%2lld ", score);
        out += shown;
    }
    // Takes the extremes from the scores themselves. A search that starts from 100 and 0 finds the
    // same ones as long as some score is at most 100 and some score at least 0. Drawn scores lie
    // in that range, and rows of one or two numbers leave zeros. The table's cases outside it have
    // their outputs written by hand.
    const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
    const long long total = std::accumulate(scores.begin(), scores.end(), 0LL);
    char last[64];
    // One highest and one lowest are dropped, however often they occur: 100 50 100 0 50 0 60 70 80
    // 90 gives (600 - 100 - 0) / 8 = 62.50.
    std::snprintf(last, sizeof last, "평균 : %.2f, 합계:%lld \n",
                  static_cast<double>(static_cast<float>(total - *highest - *lowest) / 8.0f),
                  total);
    // The leading line end closes the row of scores.
    return out + "\n최고점과 최저점을 제외한 \n" + last;
}

// Takes at most ten numbers, like trimavg_shows. Values not given are 0, which is a multiple of
// four, so {8} prints 8 and nine zeros, with a sum of 8.
std::string quadsum_shows(const std::vector<std::int32_t>& numbers)
{
    std::array<long long, 10> values{};
    std::copy(numbers.begin(), numbers.end(), values.begin());
    std::string out = quadsum_dialogue.prompt;
    long long sum = 0;
    // A negative multiple also leaves remainder 0, so -8 counts, while -6 leaves -2 and does not.
    for (const long long value : values)
        if (value % 4 == 0) {
            out += std::to_string(value) + " ";
            sum += value;
        }
    return out + "의 합 : " + std::to_string(sum) + "\n";
}

// Draws that the same seed makes the same everywhere: the engine is fixed
// by the standard, and its numbers are taken as they are, not through a
// distribution, whose results each library makes its own way.
std::int32_t between(std::mt19937& random, std::int32_t low, std::int32_t high)
{
    // Both ends are included: 0 to 100 gives a span of 101 and remainders from 0 to 100. high must
    // not be below low, and their difference must fit 32 bits signed, because it is taken before
    // the cast.
    const auto span = static_cast<std::uint32_t>(high - low) + 1;
    return low + static_cast<std::int32_t>(random() % span);
}

// Five students' scores, often with a total that another student has too.
std::vector<std::int32_t> scoresheet_draw(std::mt19937& random)
{
    std::vector<std::int32_t> scores;
    for (int student = 0; student < 5; ++student) {
        // The first student has nobody to copy from, and the test on student also keeps the engine
        // from being called for that decision.
        if (student > 0 && random() % 3 == 0) {
            // An earlier student's scores, in another order: the same total.
            const auto from =
                static_cast<std::size_t>(random() % static_cast<unsigned>(student)) * 3;
            // A turn of 1 makes b, c, a out of a, b, c, and a turn of 0 repeats the scores in the
            // same order. The total is the same either way, which is what produces shared ranks.
            const std::size_t turn = random() % 3;
            for (std::size_t k = 0; k < 3; ++k)
                scores.push_back(scores[from + (k + turn) % 3]);
        } else {
            for (int k = 0; k < 3; ++k)
                scores.push_back(between(random, 0, 100));
        }
    }
    return scores;
}

// Ten scores from 0 to 100, now and then with an extreme twice. The
// average is never halfway between two printed values, whose rounding the
// exercise leaves open: the total less the extremes is even.
std::vector<std::int32_t> trimavg_draw(std::mt19937& random)
{
    // A rejected set has already moved the engine on, so the next round draws new numbers and the
    // result still depends on the seed alone.
    for (;;) {
        std::vector<std::int32_t> scores;
        // The test k > 0 keeps the remainder from dividing by a size of zero. About one later
        // score in five repeats an earlier one, which is how an extreme can occur twice.
        for (int k = 0; k < 10; ++k)
            scores.push_back(k > 0 && random() % 5 == 0 ? scores[random() % scores.size()]
                                                        : between(random, 0, 100));
        const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
        // An odd difference ends in a half at the third decimal place, as 621 / 8 = 77.625 does,
        // while 620 / 8 = 77.50 and 622 / 8 = 77.75 print exactly.
        if ((std::accumulate(scores.begin(), scores.end(), 0) - *lowest - *highest) % 2 == 0)
            return scores;
    }
}

// Ten integers, half of them multiples of four, negative ones too; their
// sum stays far inside 32 bits.
std::vector<std::int32_t> quadsum_draw(std::mt19937& random)
{
    // Both branches stay within -1000 to 1000, so the sum stays within 10000 either side of zero.
    // The second branch may hit a multiple of four as well.
    std::vector<std::int32_t> values;
    for (int k = 0; k < 10; ++k)
        values.push_back(random() % 2 == 0 ? 4 * between(random, -250, 250)
                                           : between(random, -1000, 1000));
    return values;
}

} // namespace

// The count must agree with what the draw returns and with how many numbers the model has room
// for. Programs with fixed data have no entry here.
const std::vector<Reader>& readers()
{
    static const std::vector<Reader> all = {
        {scoresheet_dialogue, scoresheet_shows, 15, scoresheet_draw},
        {trimavg_dialogue, trimavg_shows, 10, trimavg_draw},
        {quadsum_dialogue, quadsum_shows, 10, quadsum_draw},
    };
    return all;
}

// Gives null for an unknown name and also for a program that reads no numbers, and cases_of relies
// on the latter.
const Reader* reader_of(std::string_view program)
{
    for (const Reader& reader : readers())
        if (program == reader.dialogue.program)
            return &reader;
    return nullptr;
}

// One engine runs through all the cases, so a larger count keeps the earlier cases and adds to
// them. A count of zero or less gives none.
std::vector<Case> drawn_cases(const Reader& reader, std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    // Any white space between the numbers, over several lines.
    const char* const between_numbers[] = {" ", " ", " ", "  ", "\t", "\n", " \n", "\n\n"};
    std::vector<Case> drawn;
    for (int k = 1; k <= count; ++k) {
        const std::vector<std::int32_t> numbers = reader.draw(random);
        std::string input;
        // The separators come from the same engine, after the numbers of that case. They alter
        // only the input text, since the model sees the numbers alone.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            input += (i > 0 ? between_numbers[random() % std::size(between_numbers)] : "") +
                     std::to_string(numbers[i]);
        // The first line end finishes the last number's line and the second answers the pause.
        drawn.push_back({reader.dialogue.program, "random_" + std::to_string(k), input + "\n\n",
                         reader.shows(numbers)});
    }
    return drawn;
}

// Keeps a fixed order: the table's cases, then the drawn ones, then the reading rows. Only the
// drawn ones change with the seed.
std::vector<Case> cases_of(const Dialogue& dialogue, std::uint32_t seed)
{
    std::vector<Case> all;
    for (Case& c : cases())
        if (std::string_view(c.program) == dialogue.program)
            all.push_back(std::move(c));
    const Reader* reader = reader_of(dialogue.program);
    // A program without a model has no way to answer drawn input, so its table cases are all it
    // gets.
    if (reader == nullptr)
        return all;
    for (Case& c : drawn_cases(*reader, seed))
        all.push_back(std::move(c));
    std::vector<Reads> rows = reads();
    for (Reads& row : drawn_reads())
        rows.push_back(std::move(row));
    // One row gives each program its own expected output: {8, 4} makes totals of 12 in scoresheet,
    // but a sum of 12 after 8, 4 and eight zeros in quadsum.
    for (const Reads& row : rows)
        all.push_back({dialogue.program, "read_" + row.name, row.input, reader->shows(row.numbers),
                       Group::project});
    return all;
}
