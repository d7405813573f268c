// Starts one of the built programs with its standard streams on pipes, so a
// test can type to it and read every byte it writes, as a user would see it;
// or with a stream that fails, to see how the program meets the failure.
// Times are plain milliseconds: the tests that include this are compiled in
// the programs' encoding, which cannot hold a text in <chrono> ("µs").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    pipe,        // read back with read_output() and finish(); close_output() ends it early
    unwritable,  // every write fails: a descriptor open only for reading
    closed,      // there is no standard output at all
    reader_gone, // a pipe whose reading end is closed before the program starts
    // POSIX only: a pseudo-terminal, read with read_output() and finish() from
    // its other side; close_output() hangs it up.
    terminal,
    terminal_gone, // a pseudo-terminal that has hung up before the program starts
};

struct Streams {
    Input input = Input::pipe;
    Output output = Output::pipe;
    // POSIX only: start the program with SIGPIPE ignored, as some parents do,
    // so that writing to a pipe nobody reads fails instead of ending it.
    bool sigpipe_ignored = false;
    // POSIX only: "NAME=value" settings added to the program's environment.
    std::vector<std::string> environment = {};
};

class Program {
public:
    // Long enough for a sanitized build, or Wine, on a loaded machine; a
    // program that hangs is a failure, not a stuck test run.
    static constexpr int patience_ms = 10'000;

    // `name` is a program of this build; a failure to start it throws.
    explicit Program(std::string_view name, Streams streams = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program(); // ends the program if it is still running

    // Writes to standard input; once the program has stopped reading, the rest is dropped.
    void send(std::string_view bytes);

    // What standard output holds once it has at least `size` bytes, has
    // ended, or the patience has run out.
    std::string read_output(std::size_t size);

    // Stops reading standard output, as a reader, or a terminal, that goes away.
    void close_output();

    // Closes standard input, reads both outputs to their end, and waits.
    struct Outcome {
        std::string output, errors;
        int status;
    };
    Outcome finish();

    // Whether the program is still running, waiting on its input, after `delay_ms`.
    bool waiting_after(int delay_ms);

    // The exit status once the program has ended (128 plus the signal that
    // ended it, on POSIX), or -1 if it is still running after the patience.
    int wait();

private:
#ifdef _WIN32
    using Handle = void*; // a HANDLE, without <windows.h> in every test
    static constexpr Handle none = nullptr;
    Handle process_ = none;
#else
    using Handle = int; // a file descriptor
    static constexpr Handle none = -1;
    int pid_ = -1;    // until the program has ended and been reaped
    int status_ = -1; // then, its exit status as wait() gives it
    bool ended();     // reaps the program if it has ended
    bool typed_on_terminal_ = false;
#endif
    Handle input_ = none, output_ = none, errors_ = none;

    void close_input();
    // Appends what `stream` brings within a few milliseconds; false once it
    // has ended, or if there is no such stream.
    static bool drain(Handle stream, std::string& text);
};
