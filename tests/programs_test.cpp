// Runs the built programs as a user does: bytes on standard input, the exact
// bytes back, the exit status. Each test is named program.case, so
// `ctest -R '^scoresheet\.'` runs one program's. The dialogues and cases are
// in cases/cases.cpp, which exercise-check runs too. This file is compiled in
// the programs' encoding, as that one is, so one table of texts serves every build.
#include "cases.h"
#include "encoding.h"
#include "program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

// All a program writes when its input ends before its first number.
std::string at_end_of_input(const Dialogue& d)
{
    if (const Reader* reader = reader_of(d.program))
        return reader->shows({});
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
    check_case({reader.dialogue.program, row.name, row.input, reader.shows(row.numbers)});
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

// The first line each program writes, as UTF-8 bytes: these, unlike the
// table's texts, do not pass through the compiler's encoding, so that a
// build with the wrong encoding cannot pass for the right one. A CP949
// build's are these converted by the system.
struct FirstLine {
    const char* program;
    const char* utf8;
};

constexpr FirstLine first_lines[] = {
    {"scoresheet",
     "\x20\xec\xa0\x90\xec\x88\x98\xeb\xa5\xbc\x20\xec\x9e\x85\xeb\xa0\xa5\xed\x95\x98\xec\x84\xb8"
     "\xec\x9a\x94\x7e\n"},
    {"trimavg",
     "\x2d\x2d\x2d\x2d\x20\xec\xa0\x90\x20\xec\x88\x98\x20\xec\x9e\x85\x20\xeb\xa0\xa5\x20\x2d\x2d"
     "\x2d\x2d\n"},
    {"quadsum",
     "\x20\xec\xa0\x95\xec\x88\x98\x20\x31\x30\xea\xb0\x9c\xeb\xa5\xbc\x20\xec\x9e\x85\xeb\xa0\xa5"
     "\xed\x95\x98\xec\x84\xb8\xec\x9a\x94\x7e\x20\n"},
    {"paritycount",
     "\x2a\x2d\x2d\x2d\x2d\x2d\x20\xec\x9b\x90\xeb\x9e\x98\x20\xeb\x8d\xb0\xec\x9d\xb4\xed\x83\x80"
     "\x20\x2d\x2d\x2d\x2d\x2d\x2a\n"},
    {"rangesums",
     "\x31\x30\x30\xeb\xb6\x80\xed\x84\xb0\x20\x35\x30\x30\xea\xb9\x8c\xec\xa7\x80\x20\xec\xa7\x9d"
     "\xec\x88\x98\xec\x9d\x98\x20\xed\x95\xa9\x20\x3a\x20\x36\x30\x33\x30\x30\x2c\x20\xea\xb0\x9c"
     "\xec\x88\x98\x20\x3a\x20\x32\x30\x31\n"},
};

void check_first_line(const FirstLine& line)
{
    std::size_t left = 0;
    const std::string expected = native(convert(line.utf8, Encoding::utf8, build_encoding, &left));
    ASSERT_EQ(left, 0U) << "the system cannot write the first line in " << CONSOLE_ENCODING;
    Program program(line.program);
    EXPECT_EQ(program.read_output(expected.size()).substr(0, expected.size()), expected);
}

// Every part that a program of PROGRAMS needs beside its main.cpp, each
// missing one named: without them it would have no test at all.
void check_parts(const std::string& program)
{
    std::vector<std::string> missing;
    const Dialogue* dialogue = dialogue_of(program);
    if (dialogue == nullptr)
        missing.push_back("its dialogue in cases/cases.cpp's dialogues()");
    const std::vector<Case> all = cases();
    if (std::none_of(all.begin(), all.end(), [&](const Case& c) {
            return c.program == program && c.group == Group::exercise;
        }))
        missing.push_back("its cases in cases/cases.cpp's cases()");
    if (dialogue != nullptr && !dialogue->input.empty() && reader_of(program) == nullptr)
        missing.push_back("its model, for the numbers it reads, in cases/cases.cpp's readers()");
    for (const std::string& page :
         {program + "/" + program + ".1", program + "/" + program + ".ko.1"})
        if (std::FILE* file = std::fopen((SOURCE_DIR "/" + page).c_str(), "rb"))
            std::fclose(file);
        else
            missing.push_back("its page " + page);
    if (std::none_of(std::begin(first_lines), std::end(first_lines),
                     [&](const FirstLine& line) { return line.program == program; }))
        missing.push_back("its row in tests/programs_test.cpp's first_lines");
    std::string told;
    for (const std::string& part : missing)
        told += "\n  " + part;
    EXPECT_TRUE(missing.empty()) << program << " lacks:" << told;
}

// Each character of the table's texts, and of the models' output, in the
// other encoding and back, as the checker converts them.
void check_conversion()
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Dialogue& d : dialogues())
        texts.push_back({std::string(d.program) + "'s dialogue", d.prompt + d.input + d.results});
    for (const Case& c : cases())
        texts.push_back({std::string(c.program) + "." + c.name, c.output});
    for (const Reader& reader : readers())
        for (const Case& c : drawn_cases(reader, 1))
            texts.push_back({std::string(c.program) + "." + c.name, c.output});
    for (const auto& [where, text] : texts) {
        std::size_t left = 0;
        const std::string there = convert(text, build_encoding, other(build_encoding), &left);
        EXPECT_EQ(left, 0U) << where << ": " << left << " character(s) not converted to "
                            << encoding_name(other(build_encoding)) << ":\n"
                            << text;
        // Hangul has other bytes in each.
        if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) {
            EXPECT_NE(there, text) << where;
        }
        EXPECT_EQ(convert(there, other(build_encoding), build_encoding), text) << where;
    }
    // One syllable's bytes in each, written apart from the compiler's encoding.
    EXPECT_EQ(convert("\xec\xa0\x90", Encoding::utf8, Encoding::cp949), "\xc1\xa1");
    EXPECT_EQ(convert("\xc1\xa1", Encoding::cp949, Encoding::utf8), "\xec\xa0\x90");
    // A character that CP949 lacks (U+A960) is counted, and stays as it is.
    std::size_t left = 0;
    EXPECT_EQ(convert("\xec\xa0\x90\xea\xa5\xa0", Encoding::utf8, Encoding::cp949, &left),
              "\xc1\xa1\xea\xa5\xa0");
    EXPECT_EQ(left, 1U);
}

// The numbers a drawn case types: as many as the program reads, and for
// trimavg scores from 0 to 100 whose average, less the extremes, is never
// halfway between two printed values, which way that goes being left open.
void check_draws(const Reader& reader)
{
    for (std::uint32_t seed = 0; seed < 250; ++seed)
        for (const Case& c : drawn_cases(reader, seed)) {
            std::vector<long long> numbers;
            for (std::size_t at = 0; at < c.input.size();) {
                std::size_t used = 0;
                numbers.push_back(std::stoll(c.input.substr(at), &used));
                at = c.input.find_first_not_of(" \t\n", at + used);
            }
            ASSERT_EQ(numbers.size(), reader.count) << c.input;
            if (std::string_view(c.program) != "trimavg")
                continue;
            const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
            EXPECT_GE(*lowest, 0) << c.input;
            EXPECT_LE(*highest, 100) << c.input;
            const long long total = std::accumulate(numbers.begin(), numbers.end(), 0LL);
            EXPECT_EQ((total - *lowest - *highest) % 2, 0) << "halfway: " << c.input;
        }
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
    // A program that has stopped reading must not end the tests.
    runner::ignore_sigpipe();
    testing::InitGoogleTest(&argc, argv);
    for (const Case& c : cases())
        add(c.program, c.name.c_str(), [c] { check_case(c); });
    for (const Dialogue& d : dialogues()) {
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
    for (const Reader& reader : readers()) {
        const Dialogue& d = reader.dialogue;
        add(d.program, "drawn_inside_the_terms", [&reader] { check_draws(reader); });
        // The model that gives the bytes of exercise-check's random inputs.
        for (const std::uint32_t seed : {1U, 2U, 3U})
            for (const Case& c : drawn_cases(reader, seed))
                add(c.program, ("seed_" + std::to_string(seed) + "_" + c.name).c_str(),
                    [c] { check_case(c); });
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
    std::string programs = PROGRAMS;
    for (std::size_t end = 0; !programs.empty(); programs.erase(0, end + 1)) {
        end = std::min(programs.find(' '), programs.size());
        const std::string program = programs.substr(0, end);
        add(program.c_str(), "has_its_parts", [program] { check_parts(program); });
    }
    add("cases", "every_character_converts", check_conversion);
    return RUN_ALL_TESTS();
}
