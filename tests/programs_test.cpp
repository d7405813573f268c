// Runs the built programs as a user does: bytes on standard input, the exact
// bytes back, the exit status. Each test is named program.case, so
// `ctest -R '^scoresheet\.'` runs one program's.
#include <gtest/gtest.h>

// This file is compiled in the programs' encoding, so it keeps clear of
// <chrono>: its C++20 part holds a text ("µs") that CP949 cannot encode.
#include <csignal>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// Long enough for a sanitized build on a loaded machine; a program that
// hangs is a failure, not a stuck test run.
constexpr long long patience_ms = 10'000;

long long now_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

// A started program, its standard input and output on pipes.
class Program
{
public:
    // With `output_file`, standard output goes there instead of to a pipe.
    explicit Program(std::string_view name, const char* output_file = nullptr)
    {
        const std::string path = std::string(PROGRAM_DIR) + "/" + std::string(name);
        int in[2], out[2], err[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error(std::strerror(errno));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        if (output_file != nullptr)
            posix_spawn_file_actions_addopen(&actions, 1, output_file, O_WRONLY, 0);
        else
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        // The tests ignore SIGPIPE; the program must meet a closed pipe as a user's would.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const int error = posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        for (const int end : {in[0], out[1], err[1]})
            close(end);
        input_ = in[1];
        output_ = out[0];
        errors_ = err[0];
        if (error != 0) {
            pid_ = -1;
            throw std::runtime_error(path + ": " + std::strerror(error));
        }
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ~Program()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (const int end : {input_, output_, errors_})
            if (end >= 0)
                close(end);
    }

    void send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = write(input_, bytes.data(), bytes.size());
            if (sent < 0)
                return; // the program has stopped reading: what it printed tells
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    void close_input()
    {
        close(input_);
        input_ = -1;
    }

    // What standard output holds once it has `size` bytes, has ended, or
    // the patience has run out.
    std::string read_output(std::size_t size)
    {
        std::string text;
        const long long deadline = now_ms() + patience_ms;
        while (text.size() < size && now_ms() < deadline && drain(output_, text)) {
        }
        return text;
    }

    // Closes standard input, reads both outputs to their end, and waits.
    struct Outcome {
        std::string output, errors;
        int status;
    };
    Outcome finish()
    {
        close_input();
        Outcome outcome{};
        const long long deadline = now_ms() + patience_ms;
        bool output_open = true, errors_open = true;
        while ((output_open || errors_open) && now_ms() < deadline) {
            if (output_open)
                output_open = drain(output_, outcome.output);
            if (errors_open)
                errors_open = drain(errors_, outcome.errors);
        }
        outcome.status = wait();
        return outcome;
    }

    // Whether the program is still running, waiting on its input, after `delay_ms`.
    bool waiting_after(int delay_ms)
    {
        poll(nullptr, 0, delay_ms);
        return waitpid(pid_, nullptr, WNOHANG) == 0;
    }

    // The exit status, or 128 plus the signal that ended the program.
    int wait()
    {
        const long long deadline = now_ms() + patience_ms;
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && now_ms() < deadline)
            poll(nullptr, 0, 5);
        if (done == 0)
            return -1; // still running: the destructor ends it
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    // Appends what `fd` brings within a few milliseconds; false once it has ended.
    static bool drain(int fd, std::string& text)
    {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10) <= 0)
            return true; // nothing yet
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int input_ = -1, output_ = -1, errors_ = -1;
};

// One dialogue: what the user types, and every byte the program must answer.
struct Case {
    const char* program;
    const char* name;
    std::string input;
    std::string output;
};

const std::string score_prompt = " 점수를 입력하세요~\n";
const std::string score_input = "80 85 85\n80 85 86\n80 80 80\n90 90 90\n70 70 70\n";
const std::string score_results = "번호:1  합계:250  평균:83.33  석차:3\n"
                                  "번호:2  합계:251  평균:83.67  석차:2\n"
                                  "번호:3  합계:240  평균:80.00  석차:4\n"
                                  "번호:4  합계:270  평균:90.00  석차:1\n"
                                  "번호:5  합계:210  평균:70.00  석차:5\n";

std::vector<Case> cases()
{
    const std::string averages_out = score_prompt + score_results;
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
    return {
        // averages and ranks
        {"scoresheet", "averages", score_input + "\n", averages_out},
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
        // bad input: a failed read keeps its variable, and every later read fails
        {"scoresheet", "text_first", "abc\n\n", all_zero_out},
        {"scoresheet", "sign_without_digits", "- 80 85 85\n\n", all_zero_out},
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
        {"scoresheet", "above_32_bits", "80 85 85 2147483648 1 1 1 1 1 1 1 1 1 1 1\n\n",
         all_250_out},
        {"scoresheet", "below_32_bits", "80 85 85 -2147483649 1 1 1 1 1 1 1 1 1 1 1\n\n",
         all_250_out},
        {"scoresheet", "far_above_32_bits", "80 85 85 99999999999 1 1\n\n", all_250_out},
        {"scoresheet", "beyond_64_bits", "80 85 85 -999999999999999999999999999999 1 1\n\n",
         all_250_out},
    };
}

class DialogueTest : public testing::Test
{
public:
    explicit DialogueTest(Case c) : case_(std::move(c)) {}

    void TestBody() override
    {
        Program program(case_.program);
        program.send(case_.input);
        const auto [output, errors, status] = program.finish();
        EXPECT_EQ(output, case_.output);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(status, 0);
    }

private:
    Case case_;
};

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
};

TEST(encoding, first_lines_are_the_built_encoding)
{
    const bool cp949 = std::string_view(CONSOLE_ENCODING) == "CP949";
    for (const auto& line : first_lines) {
        const std::string_view expected = cp949 ? line.cp949 : line.utf8;
        Program program(line.program);
        EXPECT_EQ(program.read_output(expected.size()), expected) << line.program;
    }
}

TEST(scoresheet, dialogue_on_a_pipe)
{
    Program program("scoresheet");
    // The prompt comes before the program has anything to read.
    EXPECT_EQ(program.read_output(score_prompt.size()), score_prompt);
    program.send(score_input);
    EXPECT_EQ(program.read_output(score_results.size()), score_results);
    // The first pause character was the line end after the numbers; it waits for one more.
    EXPECT_TRUE(program.waiting_after(200));
    program.send("\n");
    EXPECT_EQ(program.wait(), 0);
}

TEST(scoresheet, bad_input_does_not_wait)
{
    Program program("scoresheet");
    program.send("80 85 x\n"); // the pause takes the "x" and the line end
    EXPECT_EQ(program.wait(), 0);
}

TEST(scoresheet, failed_write_is_reported)
{
    Program program("scoresheet", "/dev/full");
    program.send(score_input + "\n");
    const auto [output, errors, status] = program.finish();
    EXPECT_NE(status, 0);
    EXPECT_EQ(errors.rfind("scoresheet: ", 0), 0u) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE,
                SIG_IGN); // a program that stops reading shows in its output, not as a crash
    testing::InitGoogleTest(&argc, argv);
    for (const Case& c : cases())
        testing::RegisterTest(c.program, c.name, nullptr, nullptr, __FILE__, __LINE__,
                              [c]() -> testing::Test* { return new DialogueTest(c); });
    return RUN_ALL_TESTS();
}
