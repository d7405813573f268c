// The cases that the project's tests and exercise-check run alike: each
// program's dialogue and every case's input with the bytes that must answer
// it, written once. The file that defines them is compiled in the programs'
// encoding, so one table serves every build.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// On Windows the C library writes each line end as CR LF, and Enter types CR
// LF; the programs' text-mode input takes it as one line end.
std::string native(std::string_view text);

// Which cases a learner's own version of an exercise is to pass: the
// exercise's own, inside its terms (integers, trimavg's scores in 0 to 100,
// any white space), which every right version passes however it is
// written; and what this project's programs do where the exercise leaves
// the choice open (letters, input that ends early, numbers beyond 32 bits,
// scores out of range, an average halfway between two printed values).
enum class Group { exercise, project };

// One run: what the user types, and every byte the program must answer.
struct Case {
    const char* program;
    std::string name;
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

// One for each program; none for a name that is not one.
const std::vector<Dialogue>& dialogues();
const Dialogue* dialogue_of(std::string_view program);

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

// A model of each program that reads numbers. What it writes when its reads
// take `numbers` and then fail: the scores or values never read are 0, and
// the others keep theirs. With all of them read, that is what the exercise
// itself asks. And how many it reads, and a draw of that many inside the
// exercise's own terms.
struct Reader {
    const Dialogue& dialogue;
    std::string (*shows)(const std::vector<std::int32_t>& numbers);
    std::size_t count;
    std::vector<std::int32_t> (*draw)(std::mt19937& random);
};
const std::vector<Reader>& readers();
const Reader* reader_of(std::string_view program);

// Inputs inside the exercise's own terms that no table can know beforehand:
// `count` of them, drawn from `seed`, with the model's output for each.
std::vector<Case> drawn_cases(const Reader& reader, std::uint32_t seed, int count = 4);

// Every case that exercise-check runs after a program's dialogue: the
// table's, those drawn from `seed`, and for a program that reads numbers
// every row of reads() and drawn_reads(), in the project's group.
std::vector<Case> cases_of(const Dialogue& dialogue, std::uint32_t seed);
