// The cases that the project's tests and exercise-check run alike: each
// program's dialogue and every case's input with the bytes that must answer
// it, written once. The file that defines them is compiled in the programs'
// encoding, so one table serves every build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// On Windows the C library writes each line end as CR LF, and Enter types CR
// LF; the programs' text-mode input takes it as one line end.
std::string native(std::string_view text);

// Which cases a learner's own version of an exercise is to pass: the
// exercise's own, which a plain scanf version passes, and what this project
// makes sound beyond it (values never read are 0, numbers beyond 32 bits).
enum class Group { exercise, project };

// One run: what the user types, and every byte the program must answer.
struct Case {
    const char* program;
    const char* name;
    std::string input;
    std::string output;
    Group group = Group::exercise;
};

// Each program's dialogue in three steps: what it writes before it reads,
// what the user types up to the last number's line end, and what it then
// writes before the pause waits for one more line.
struct Dialogue {
    const char* program;
    std::string prompt, input, results;
};

extern const Dialogue scoresheet_dialogue, trimavg_dialogue, quadsum_dialogue, paritycount_dialogue,
    rangesums_dialogue;
extern const Dialogue dialogues[5];

std::vector<Case> cases();

// What reads of an input take: the numbers, in order, up to the first read
// that fails. Each row runs against every program that reads numbers, and
// takes at most two, so that each program's output follows from them.
struct Reads {
    std::string name;
    std::string input;
    std::vector<std::int32_t> numbers;
};

std::vector<Reads> reads();
// Numbers around the limits and of every length, drawn with a fixed seed.
std::vector<Reads> drawn_reads();

// What a reading program writes when its reads take `numbers` and then fail:
// the scores or values never read are 0, and the others keep theirs.
struct Reader {
    const Dialogue& dialogue;
    std::string (*shows)(const std::vector<std::int32_t>& numbers);
};
extern const Reader readers[3];
