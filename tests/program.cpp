// What starting and talking to a program needs beyond the platform's own calls.
#include "program.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point deadline()
{
    return Clock::now() + std::chrono::milliseconds(Program::patience_ms);
}

} // namespace

std::string Program::read_output(std::size_t size)
{
    std::string text;
    const auto until = deadline();
    while (text.size() < size && Clock::now() < until && drain(output_, text)) {
    }
    return text;
}

Program::Outcome Program::finish()
{
    close_input();
    Outcome outcome{};
    const auto until = deadline();
    bool output_open = true, errors_open = true;
    while ((output_open || errors_open) && Clock::now() < until) {
        if (output_open)
            output_open = drain(output_, outcome.output);
        if (errors_open)
            errors_open = drain(errors_, outcome.errors);
    }
    outcome.status = wait();
    return outcome;
}
