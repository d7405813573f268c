// Runs a learner's program as exercise-check runs each case: its standard
// output on a pseudo-terminal where the system has them (POSIX), so that its
// C library writes each line as a console shows it, the other streams on
// pipes; isolated, within a time limit, an output limit and a memory bound,
// so that no program can hang or flood the checker, reach the user's
// terminal, or leave anything running (runner.h says what holds where).
#pragma once

#include "runner.h"

#include <cstddef>
#include <string>

using runner::Activity;
using runner::CannotRun;
using runner::Outcome;

class Child : public runner::Process {
public:
    static constexpr std::size_t output_limit = std::size_t{1} << 20;
    // Far beyond what any version of the exercises holds, an AddressSanitizer
    // build's included, and far below what would take the machine.
    static constexpr std::size_t memory_limit = std::size_t{512} << 20;

    // Throws CannotRun.
    Child(const std::string& path, int time_limit_ms);

    // Whether what it writes shows as on a console, line by line, rather
    // than when a buffer fills or it ends.
    static const bool line_by_line;
};
