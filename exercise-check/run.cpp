#include "run.h"

namespace {

runner::Options checked(int time_limit_ms)
{
    runner::Options options;
#ifndef _WIN32
    options.output = runner::Output::terminal;
#endif
    options.isolated = true;
    options.time_limit_ms = time_limit_ms;
    options.output_limit = Child::output_limit;
    options.memory_limit = Child::memory_limit;
    return options;
}

} // namespace

#ifdef _WIN32
// Standard output is a pipe, which the C library fills before it writes.
const bool Child::line_by_line = false;
#else
const bool Child::line_by_line = true;
#endif

Child::Child(const std::string& path, int time_limit_ms) : Process(path, checked(time_limit_ms)) {}
