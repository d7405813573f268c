// One learner's program run through every case of its exercise: the
// dialogue as a user lives it, the numbers typed one a line, then the
// table's cases, those drawn at random and the project's own.
#pragma once

#include "cases.h"
#include "check.h"

#include <cstdint>
#include <string>
#include <vector>

struct Result {
    std::string name;
    Group group;
    std::string typed;
    std::vector<Fault> faults;
    bool run = true; // false when an earlier case's time or output limit left it out
};

bool passed(const Result& result);

struct Checked {
    std::string file;        // as given
    std::string cannot_code; // why it could not be run, for scripts; empty when it could
    std::string cannot;      // and for the reader, in a sentence
    std::string hint;        // what to do about it, where there is something
    std::vector<Result> results;
};

// What each case types, in the order they are run, each ended by a NUL
// byte: the dialogue's first.
std::string inputs(const Dialogue& dialogue, std::uint32_t seed);

// The project's own cases run only when `project`: nothing of them shows
// otherwise but their number.
Checked check(const std::string& file, const Dialogue& dialogue, std::uint32_t seed, bool project,
              const Settings& settings);

// Words given as programs that are no files, but that joined with spaces
// name one: a path with a space, not quoted. Returns that path, or nothing.
std::string joined_path(const std::vector<std::string>& words, std::size_t from,
                        std::size_t& through);
Checked unquoted(const std::string& path, const std::string& command, const Settings& settings);
