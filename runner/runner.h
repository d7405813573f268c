// Runs a program with its standard streams on pipes or a pseudo-terminal:
// the bytes typed go in, every byte it writes comes back, and how it ended
// is kept. The tests drive the built programs through it, and exercise-check
// a learner's, within a time limit, an output limit and a memory bound, so
// that no program can hang or flood the one that runs it, nor reach the
// user's terminal, nor leave anything running.
//
// What holds where, for a program run isolated and by a process that has
// called watch_over_children():
// - Linux: it runs in a session of its own, its pseudo-terminal its
//   controlling terminal (/dev/tty). Everything it starts is ended with it,
//   in a session of its own or not: this process is their subreaper, and
//   finds them in /proc. /proc also tells what it is doing and how much
//   memory it and its descendants hold.
// - Other POSIX systems (macOS): a session of its own too, so that /dev/tty
//   is not the user's terminal, whether or not the system makes it this
//   one. Its process group is ended with it, but not a process that has
//   left the group. What it is doing is a guess from a quiet spell, and
//   only its own memory is watched (macOS).
// - Windows: a console of its own that nobody sees or types into, and a job
//   object that ends everything it started and bounds its memory. Its
//   processor time tells whether it is busy (not under Wine, which gives no
//   other process's times); its working set is watched.
//
// Times are plain milliseconds: exercise-check's report and the tests are
// compiled in the programs' encoding, which cannot hold a text in <chrono>
// ("µs").
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

// What a program that runs programs does first, in its main.
//
// Writing to a program that has stopped reading fails, instead of ending
// this process by SIGPIPE (nothing to do on Windows).
void ignore_sigpipe();
// From now on whatever the programs it runs start is ended with them, and
// Ctrl+C, SIGTERM or a hang-up (on Windows Ctrl+C, Ctrl+Break or the console
// closed) ends every program running, and what it started, before it ends
// this process as the signal would have. On Windows their crashes end them
// without a dialog that waits for someone to close it.
void watch_over_children();

// Why a program could not be started at all.
struct CannotRun {
    enum class Why {
        missing,       // no such file
        not_a_program, // a folder, a file that is not executable, or one the system refuses
        cannot_start,  // the system had no pipe, terminal or process to give it
    } why;
    std::string reason; // the system's words, where it gave any
};

// What a program is doing when looked at, where the system tells.
enum class Activity {
    unknown,          // the system does not tell
    reading,          // reading its standard input, which holds nothing to read
    running,          // using the processor
    reading_terminal, // reading a terminal, or on Windows the keyboard, not its standard input
    sleeping,         // in sleep() or the like
    other,            // waiting for something else: a child, a lock, a file
};

struct Outcome {
    std::string output, errors;
    enum class End {
        exited,
        crashed,
        time_limit,
        output_limit,
        memory_limit,
        reads_terminal, // stopped as it read a terminal or the keyboard, where nobody types
    } end = End::exited;
    // The exit status; for a crash the signal, or on Windows the exception code.
    unsigned long code = 0;
    Activity at_limit = Activity::unknown; // what it was doing when it was stopped
    bool read_nothing = false;             // it ended with all its input still unread
    bool closed_input = false;             // it closed its standard input (where the system tells)
};

enum class Input {
    pipe,       // written with send(), closed by finish()
    unreadable, // every read fails: a directory on POSIX, a handle open only for writing on Windows
    closed,     // there is no standard input at all
    // POSIX only: the pseudo-terminal of Output::terminal, which it needs, as
    // the program's controlling terminal: written with send(), and hung up,
    // with SIGHUP for the program, by close_output().
    terminal,
};

enum class Output {
    pipe,        // read back as it comes; close_output() ends it early
    unwritable,  // every write fails: a descriptor open only for reading
    closed,      // there is no standard output at all
    reader_gone, // a pipe whose reading end is closed before the program starts
    // POSIX only: a pseudo-terminal, read from its other side, where the C
    // library writes each line as it ends; close_output() hangs it up.
    terminal,
    terminal_gone, // a pseudo-terminal that has hung up before the program starts
};

struct Options {
    Input input = Input::pipe;
    Output output = Output::pipe; // standard error is always a pipe
    // POSIX only: the program keeps SIGPIPE ignored, as this process has it
    // (ignore_sigpipe()), so that writing to a pipe nobody reads fails
    // instead of ending it. Otherwise it starts with SIGPIPE as a shell's
    // programs do.
    bool sigpipe_ignored = false;
    std::vector<std::string> arguments = {}; // after its name
    // "NAME=value" settings added to the program's environment.
    std::vector<std::string> environment = {};
    // In a session of its own, its pseudo-terminal its controlling terminal
    // (POSIX); on a console of its own that nobody sees (Windows).
    bool isolated = false;
    // Stopped once it has run this long (End::time_limit). Without one, each
    // wait gives up after patience_ms and leaves it running.
    int time_limit_ms = 0;
    std::size_t output_limit = 0; // stopped once both outputs hold more; 0: no limit
    std::size_t memory_limit = 0; // stopped once it and its descendants hold more; 0: no limit
};

class Process {
public:
    // Long enough for a sanitized build, or Wine, on a loaded machine.
    static constexpr int patience_ms = 10'000;

    // Throws CannotRun.
    Process(const std::string& path, Options options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process(); // stops it, and all it started, if it is still running

    // Writes to its standard input, or its terminal, taking what it writes
    // meanwhile; once it has stopped reading, the rest is dropped.
    void send(std::string_view bytes);
    void close_input();
    // Stops reading standard output, as a reader, or a terminal, that goes away.
    void close_output();

    // Reads until standard output holds `size` bytes, or the program waits
    // for input; false once it has ended or been stopped.
    bool await(std::size_t size);
    // Once the program has written all it writes for now: whether it waits
    // for input (true) or has ended (false).
    bool waits() { return await(static_cast<std::size_t>(-1)); }
    // Takes what it writes for `time`: what a terminal passes on comes a moment later.
    void linger(int time_ms);
    // Reads until standard output holds `size` bytes or has ended.
    void read_until(std::size_t size);
    // Takes what it writes for `time`: whether it is still running then.
    bool running_after(int time_ms);
    // Takes what it writes until it has ended: false if it has not.
    bool wait();
    // Closes its input and reads all it writes until it ends.
    Outcome finish();

    const std::string& output() const { return outcome_.output; }
    const std::string& errors() const { return outcome_.errors; }
    const Outcome& outcome() const { return outcome_; }
    bool ended() const { return exited_; }
    bool stopped() const { return outcome_.end != Outcome::End::exited; }
    // Its process id, as the system's tools name it.
    unsigned long id() const { return id_; }
    // POSIX: the name of its pseudo-terminal, where it has one.
    const std::string& terminal_name() const;

private:
    static long long now();
    long long until() const;
    bool out_of_time(long long until);
    bool finished() const;
    void turn(int wait_ms);
    void stop(Outcome::End why);

    // The system's part: posix.cpp or windows.cpp.
    void start(const std::string& path);
    // Takes what the program has written within `wait`.
    void pump(int wait_ms);
    // Takes all it has written, what is still on its way included, without waiting.
    void drain();
    bool streams_open() const;
    // Whether it has ended; if so its status is kept, and whatever it left
    // running is ended too.
    bool reap();
    // Ends it and everything it started, and reaps it.
    void end_all();
    // Writes what the input takes now, without waiting; -1 once it reads no more.
    long long write_some(std::string_view bytes);
    std::size_t unread_input() const;
    Activity activity();
    // Resident bytes of the program and its descendants, as last measured.
    std::size_t resident();

    Options options_;
    Outcome outcome_;
    long long deadline_ = 0; // on a clock of milliseconds that only goes forward; 0: none
    std::size_t sent_ = 0;
    unsigned long id_ = 0;
    bool exited_ = false; // it has ended, or been stopped, and been reaped
    bool halted_ = false; // stopped: what it writes is no longer read
    struct System;        // its descriptors or handles, which end it if it still runs
    struct Ender {
        void operator()(System* system) const;
    };
    std::unique_ptr<System, Ender> system_;
};

} // namespace runner
