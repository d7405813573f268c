// Starts one of the built programs with its standard streams on pipes, so a
// test can type to it and read every byte it writes, as a user would see it;
// or with a stream that fails, to see how the program meets the failure.
#pragma once

#include "runner.h"

#include <cstddef>
#include <string>
#include <string_view>

using runner::Input;
using runner::Output;
// The streams, and the program's environment; the tests set no limits.
using Streams = runner::Options;

class Program {
public:
    // A program that hangs is a failure, not a stuck test run.
    static constexpr int patience_ms = runner::Process::patience_ms;

    // `name` is a program of this build; a failure to start it throws.
    explicit Program(std::string_view name, Streams streams = {});

    // Writes to standard input; once the program has stopped reading, the rest is dropped.
    void send(std::string_view bytes) { process_.send(bytes); }

    // What standard output holds once it has at least `size` bytes, has
    // ended, or the patience has run out.
    std::string read_output(std::size_t size);

    // Stops reading standard output, as a reader, or a terminal, that goes away.
    void close_output() { process_.close_output(); }

    // Closes standard input, reads both outputs to their end, and waits.
    struct Outcome {
        std::string output, errors;
        int status;
    };
    Outcome finish();

    // Whether the program is still running, waiting on its input, after `delay_ms`.
    bool waiting_after(int delay_ms) { return process_.running_after(delay_ms); }

    // The exit status once the program has ended (128 plus the signal that
    // ended it, on POSIX), or -1 if it is still running after the patience.
    int wait() { return process_.wait() ? status() : -1; }

private:
    runner::Process process_;
    std::size_t read_ = 0; // of its output, what read_output() has given

    std::string unread();
    int status() const;
};
