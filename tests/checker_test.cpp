// exercise-check as a user meets it, on a version whose children leave its
// session, or that sets the terminal: nothing of what it checks is left
// running, whether the check ends or is interrupted, and the user's
// terminal is as it was. Named exercise-check.case. This process is no
// subreaper: what the checker leaves is left, for the test to see. The
// tests that need a signal or a terminal run on Linux; on Windows the job
// object ends what the program started, and the first test holds there too.
#include "pids.h"
#include "runner.h"

#include <gtest/gtest.h>

#include <string>

#ifdef __linux__
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

using End = runner::Outcome::End;

TEST(check, leaves_no_process_of_the_program_behind)
{
#if !defined(__linux__) && !defined(_WIN32)
    GTEST_SKIP() << "here only the program's process group is ended";
#endif
    const Pids pids;
    runner::Process checker(CHECKER, {.arguments = {"paritycount", ACTS},
                                      .environment = {"ACT=children", pids.setting()}});
    const runner::Outcome outcome = checker.finish();
    EXPECT_EQ(outcome.end, End::exited);
    EXPECT_EQ(outcome.code, 1U) << outcome.output << outcome.errors;
    // Each of the three runs (the dialogue and the exercise's own two cases):
    // the program, and the processes it started.
#ifdef _WIN32
    EXPECT_EQ(pids.read().size(), 3U * 3);
#else
    EXPECT_EQ(pids.read().size(), 3U * 5);
#endif
    for (const long pid : pids.read())
        EXPECT_FALSE(pids.left(pid)) << pid;
}

#ifdef __linux__
// Interrupted while the program runs, with its children in sessions of
// their own: the checker ends them all, then itself by the signal.
TEST(check, ends_the_program_and_its_children_on_a_signal)
{
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const Pids pids;
        runner::Process checker(CHECKER,
                                {.arguments = {"paritycount", ACTS},
                                 .environment = {"ACT=children_then_sleep", pids.setting()}});
        ASSERT_EQ(pids.await(5).size(), 5U);
        kill(static_cast<pid_t>(checker.id()), signal_number);
        ASSERT_TRUE(checker.wait());
        EXPECT_EQ(checker.outcome().end, End::crashed);
        EXPECT_EQ(checker.outcome().code, static_cast<unsigned long>(signal_number));
        for (const long pid : pids.read())
            EXPECT_FALSE(pids.left(pid)) << pid;
    }
}
#endif

#ifdef __linux__
// The settings a terminal has that nothing has touched.
termios fresh_terminal()
{
    const int ours = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(ours);
    unlockpt(ours);
    const int terminal = open(ptsname(ours), O_RDWR | O_NOCTTY);
    termios modes{};
    tcgetattr(terminal, &modes);
    close(terminal);
    close(ours);
    return modes;
}

// The checker run on a terminal of its own, as a user runs it; the version
// sets /dev/tty to read a key without echo, and is stopped while it reads.
// It set the checker's terminal, not this one, which is as it was.
TEST(check, leaves_the_terminal_as_it_was)
{
    runner::Process checker(CHECKER, {.input = runner::Input::terminal,
                                      .output = runner::Output::terminal,
                                      .arguments = {"--json", "paritycount", GETCH}});
    const int terminal = open(checker.terminal_name().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Until the checker has ended: this descriptor keeps its output open.
    ASSERT_TRUE(checker.wait());
    EXPECT_EQ(checker.outcome().code, 1U) << checker.output();
    termios after{};
    tcgetattr(terminal, &after);
    close(terminal);
    termios before = fresh_terminal();
    before.c_oflag &= ~static_cast<tcflag_t>(OPOST); // as the runner has it
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(std::string(after.c_cc, after.c_cc + NCCS),
              std::string(before.c_cc, before.c_cc + NCCS));
}
#endif

} // namespace

int main(int argc, char** argv)
{
    runner::ignore_sigpipe();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
