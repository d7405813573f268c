// The checker's report: the verdict first and last, in a sentence; the
// exercise's own cases that failed, each fault told once with the cases that
// share it; the project's own in one line, unless asked for. And the same in
// JSON lines for a script, everything in them.
#pragma once

#include "checking.h"

#include <cstdint>
#include <string>
#include <vector>

struct Asked {
    const Dialogue& exercise;
    std::uint32_t seed;
    bool project = false;          // the project's own cases run and shown too
    std::size_t project_cases = 0; // how many there are
};

// One program's report, or one line for each of several and a total line.
std::string report(const std::vector<Checked>& all, const Asked& asked, const Settings& settings);

// A line for each case, then one with each program's totals; in UTF-8
// whatever the report's encoding.
std::string json_report(const std::vector<Checked>& all, const Asked& asked);

// 2 when a program could not be checked, else 1 when a case of the
// exercise's own failed, else 0.
int status_of(const std::vector<Checked>& all);
