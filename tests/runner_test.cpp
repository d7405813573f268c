// The runner on small programs that act as each test asks (versions/acts.cpp):
// what it tells of what a program does, what it stops, what it leaves
// behind, and what it costs the process that runs it. Named runner.case.
#include "pids.h"
#include "runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#endif
#ifdef __linux__
#include <dirent.h>
#include <sys/resource.h>
#endif

namespace {

using runner::Activity;
using runner::Input;
using runner::Options;
using runner::Output;
using End = runner::Outcome::End;

const std::string acts = ACTS;

Options acting(const char* act, Options options = {})
{
    options.environment.push_back(std::string("ACT=") + act);
    return options;
}

// Started, a program whose children leave its group, its session and it,
// and whose grandchild's parent ends: none of them is there once the
// program has ended, whichever way it ends.
struct Leaving {
    const char* name;
    const char* act;
    void (*end)(runner::Process& program);
};

const Leaving leavings[] = {
    {"it ends", "children",
     [](runner::Process& program) {
         program.send("\n");
         EXPECT_EQ(program.finish().end, End::exited);
     }},
    {"its time runs out", "children_then_sleep",
     [](runner::Process& program) { EXPECT_EQ(program.finish().end, End::time_limit); }},
    {"the runner goes", "children_then_sleep", [](runner::Process&) {}},
};

// Where the runner finds what left the program's group: Linux's /proc, Windows's job object.
#if defined(__linux__) || defined(_WIN32)
#define FINDS_ALL_IT_STARTED 1
#endif

TEST(runner, ends_all_that_a_program_started)
{
#ifndef FINDS_ALL_IT_STARTED
    GTEST_SKIP() << "here only the program's process group is ended";
#endif
#ifdef _WIN32
    const std::size_t processes = 3;
#else
    const std::size_t processes = 5; // with a grandchild's parent, which ends at once
#endif
    for (const Leaving& row : leavings) {
        SCOPED_TRACE(row.name);
        const Pids pids;
        {
            runner::Process program(
                acts, acting(row.act, {.environment = {pids.setting()}, .time_limit_ms = 2000}));
            program.read_until(std::string("started").size());
            ASSERT_EQ(pids.await(processes).size(), processes);
            for (const long pid : pids.read())
                EXPECT_TRUE(Pids::exists(pid)) << pid;
            row.end(program);
        }
        for (const long pid : pids.read())
            EXPECT_FALSE(pids.left(pid)) << pid;
    }
}

// The program has ended; a child in a session of its own floods the output
// it still holds. It is cut at the limit and ended, not read until the time
// limit, or for ever.
TEST(runner, cuts_a_flood_that_outlives_the_program)
{
#ifndef FINDS_ALL_IT_STARTED
    GTEST_SKIP() << "here only the program's process group is ended";
#endif
    const Pids pids;
    runner::Process program(acts,
                            acting("flood_after_end", {.environment = {pids.setting()},
                                                       .time_limit_ms = 3000,
                                                       .output_limit = std::size_t{1} << 20}));
    const runner::Outcome outcome = program.finish();
    EXPECT_LE(outcome.output.size(), std::size_t{1} << 20);
    EXPECT_NE(outcome.end, End::time_limit);
    ASSERT_EQ(pids.read().size(), 2U);
    for (const long pid : pids.read())
        EXPECT_FALSE(pids.left(pid)) << pid;
}

// Memory taken by the program, or by a child of its own: stopped at the bound.
TEST(runner, stops_a_program_that_takes_too_much_memory)
{
#ifdef __linux__
    const char* takers[] = {"eats", "child_eats"};
#else
    const char* takers[] = {"eats"}; // elsewhere the program's own memory is watched
#endif
    for (const char* act : takers) {
        SCOPED_TRACE(act);
        runner::Process program(
            acts, acting(act, {.time_limit_ms = 10'000, .memory_limit = std::size_t{256} << 20}));
        EXPECT_EQ(program.finish().end, End::memory_limit);
    }
}

#ifdef __linux__
constexpr Output checked_output = Output::terminal; // as exercise-check has it

// What /proc tells of a program that waits: whether waits() takes it to
// wait for input, how it ends, and what it was doing then.
struct Doing {
    const char* act;
    bool waits;
    End end;
    Activity then;
};

const Doing doings[] = {
    {"reads", true, End::time_limit, Activity::reading},
    {"sleeps", false, End::time_limit, Activity::sleeping},
    {"spins", false, End::time_limit, Activity::running},
    {"closes_input", false, End::time_limit, Activity::sleeping},
    {"reads_terminal", false, End::reads_terminal, Activity::reading_terminal},
};

TEST(runner, tells_what_a_program_does)
{
    for (const Doing& row : doings) {
        SCOPED_TRACE(row.act);
        runner::Process program(
            acts,
            acting(row.act, {.output = checked_output, .isolated = true, .time_limit_ms = 1000}));
        EXPECT_EQ(program.waits(), row.waits);
        program.read_until(static_cast<std::size_t>(-1)); // to the time limit
        EXPECT_EQ(program.outcome().end, row.end);
        EXPECT_EQ(program.outcome().at_limit, row.then);
        EXPECT_EQ(program.outcome().closed_input, std::string(row.act) == "closes_input");
    }
}

// An answer that comes after a second and more of quiet is waited for,
// not taken for a wait for more input.
TEST(runner, waits_for_a_program_that_thinks_before_it_answers)
{
    runner::Process program(
        acts, acting("slow", {.output = checked_output, .isolated = true, .time_limit_ms = 5000}));
    EXPECT_TRUE(program.await(2));
    program.send("4\n");
    EXPECT_TRUE(program.await(std::string("?\ndone\n").size()));
    EXPECT_EQ(program.output(), "?\ndone\n");
    EXPECT_TRUE(program.waits());
    program.send("\n");
    const runner::Outcome outcome = program.finish();
    EXPECT_EQ(outcome.end, End::exited);
    EXPECT_EQ(outcome.code, 0U);
}
#endif

#ifdef __linux__
std::vector<int> open_descriptors()
{
    std::vector<int> open;
    DIR* listing = opendir("/proc/self/fd");
    for (const dirent* entry = nullptr; listing != nullptr && (entry = readdir(listing));)
        if (entry->d_name[0] != '.' && std::stoi(entry->d_name) != dirfd(listing))
            open.push_back(std::stoi(entry->d_name));
    if (listing != nullptr)
        closedir(listing);
    std::sort(open.begin(), open.end());
    return open;
}

// The number that the descriptor opened after `room` more would have.
rlim_t past_room_for(rlim_t room, const std::vector<int>& open)
{
    rlim_t number = 0;
    for (;; ++number)
        if (!std::binary_search(open.begin(), open.end(), static_cast<int>(number)) && room-- == 0)
            return number;
}

// With room for more and more descriptors, starting fails at each step in
// turn: the pipes, the terminal, the program itself. None of the
// descriptors opened before the failing step stays open.
struct Streams {
    const char* name;
    Options options;
};

TEST(runner, leaves_no_descriptor_open_when_a_start_fails)
{
    const Streams streams[] = {
        {"pipes", {}},
        {"exercise-check's", {.output = Output::terminal, .isolated = true}},
        {"typed on a terminal", {.input = Input::terminal, .output = Output::terminal}},
    };
    for (const Streams& row : streams) {
        SCOPED_TRACE(row.name);
        const std::vector<int> before = open_descriptors();
        rlimit was{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
        int failures = 0;
        bool started = false;
        for (rlim_t room = 0; room < 16 && !started; ++room) {
            rlimit low = was;
            low.rlim_cur = past_room_for(room, before);
            setrlimit(RLIMIT_NOFILE, &low);
            try {
                runner::Process program(acts, acting("reads", row.options));
                started = true;
            } catch (const runner::CannotRun& cannot) {
                EXPECT_EQ(cannot.why, runner::CannotRun::Why::cannot_start) << cannot.reason;
                ++failures;
            }
            setrlimit(RLIMIT_NOFILE, &was);
            EXPECT_EQ(open_descriptors(), before) << "with room for " << room;
        }
        EXPECT_TRUE(started);
        EXPECT_GE(failures, 3);
    }
}
#endif

#ifndef _WIN32
// A descriptor left open here without close-on-exec (the user's terminal,
// a file a shell opened) reaches no program started, however started.
TEST(runner, gives_a_program_no_descriptor_but_its_streams)
{
    const int extra = dup(STDERR_FILENO); // dup() leaves close-on-exec off
    ASSERT_GE(extra, 3);
    const Options ways[] = {{},
                            {.output = Output::terminal, .isolated = true},
                            {.input = Input::terminal, .output = Output::terminal}};
    for (const Options& way : ways) {
        SCOPED_TRACE(way.isolated                   ? "exercise-check's"
                     : way.input == Input::terminal ? "typed on a terminal"
                                                    : "pipes");
        runner::Process program(acts, acting("descriptors", way));
        const runner::Outcome outcome = program.finish();
        EXPECT_EQ(outcome.output.substr(0, outcome.output.find_first_of("\r\n")), "0");
    }
    close(extra);
}

void marker(int) {}

// Ignoring SIGPIPE is the choice of the process that runs programs, made
// in its main, not the runner's.
TEST(runner, leaves_sigpipe_as_it_was)
{
    struct sigaction mine = {}, was = {}, after = {};
    mine.sa_handler = marker;
    sigaction(SIGPIPE, &mine, &was);
    {
        runner::Process program(acts, acting("reads"));
        program.send("x\n");
        program.finish();
    }
    sigaction(SIGPIPE, &was, &after);
    EXPECT_EQ(after.sa_handler, marker);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    runner::ignore_sigpipe();
    runner::watch_over_children();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
