/*
 * Hands out a program's standard output piece by piece: read_ marks where the last piece ended, so
 * no byte is given twice.
 */
#include "program.h"

#include <stdexcept>

// The try covers the initializer list, where process_ starts.
Program::Program(std::string_view name, Streams streams)
try : process_(std::string(PROGRAM_DIR) + "/" + std::string(name), std::move(streams)) {
} catch (const runner::CannotRun& cannot) {
    throw std::runtime_error(std::string(name) + ": " + cannot.reason);
}

std::string Program::unread()
{
    std::string text = process_.output().substr(read_);
    read_ = process_.output().size();
    return text;
}

std::string Program::read_output(std::size_t size)
{
    // Counted from the output's start: after 10 bytes given, a size of 5 waits for 15.
    process_.read_until(read_ + size);
    return unread();
}

Program::Outcome Program::finish()
{
    const runner::Outcome outcome = process_.finish();
    return {unread(), outcome.errors, status()};
}

int Program::status() const
{
    const runner::Outcome& outcome = process_.outcome();
    if (!process_.ended())
        return -1;
#ifndef _WIN32
    // As shells report it: signal 11 gives 139.
    if (outcome.end == runner::Outcome::End::crashed)
        return 128 + static_cast<int>(outcome.code);
#endif
    return static_cast<int>(outcome.code);
}
