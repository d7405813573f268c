// Starts one of the built programs with its standard streams on pipes, so a
// test can type to it and read every byte it writes, as a user would see it.
// Times are plain milliseconds: the tests that include this are compiled in
// the programs' encoding, which cannot hold a text in <chrono> ("µs").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Program {
public:
    // Long enough for a sanitized build, or Wine, on a loaded machine; a
    // program that hangs is a failure, not a stuck test run.
    static constexpr int patience_ms = 10'000;

    enum class Output {
        pipe,    // read back with read_output() and finish()
        failing, // a device on which every write fails, as on a full disk
    };

    // `name` is a program of this build; a failure to start it throws.
    explicit Program(std::string_view name, Output output = Output::pipe);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program(); // ends the program if it is still running

    // Writes to standard input; once the program has stopped reading, the rest is dropped.
    void send(std::string_view bytes);

    // What standard output holds once it has at least `size` bytes, has
    // ended, or the patience has run out.
    std::string read_output(std::size_t size);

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
    int pid_ = -1;
#endif
    Handle input_ = none, output_ = none, errors_ = none;

    void close_input();
    // Appends what `stream` brings within a few milliseconds; false once it has ended.
    static bool drain(Handle stream, std::string& text);
};
