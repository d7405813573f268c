// What a learner's program wrote, held against the bytes that the case
// expects: each fault found, named in the reader's language with the hint
// that leads to its fix, and the differing line shown as it is, white space,
// line ends and every byte that a terminal would act on made visible.
// Compiled in the programs' encoding, which is also the report's.
#pragma once

#include "encoding.h"
#include "run.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class Language { korean, english };

struct Settings {
    Language language = Language::korean;
    Encoding checked = build_encoding; // the encoding the learner's program is to write
    int time_limit_s = 3;
    // Whether the exercise reads numbers: its pause is then two getchar().
    bool reads_numbers = false;
};

// A fault: a stable word for scripts, and the words for the reader, whose
// first line says it in short and the others show it, each line indented.
struct Fault {
    std::string code;
    std::string text;
};

// The words of the reader's language: a whole sentence, or several, in
// which {1}, {2}... stand for `words` in that order.
std::string say(const Settings& settings, std::string_view korean, std::string_view english,
                std::initializer_list<std::string_view> words = {});

// The faults of one run against `expected` (in the checked encoding, with
// the platform's line ends); none when it passed.
std::vector<Fault> judge(std::string_view expected, const Outcome& outcome,
                         const Settings& settings);

// The hints of the closing pause: it ended without waiting, or it waited
// for one line more than the exercise's pause.
Fault no_pause(const Settings& settings);
Fault pause_too_long(const Settings& settings);

// `bytes` in the checked encoding, shown in the report's: spaces, tabs, CR
// and line ends as marks, and as \xNN or \uNNNN any byte or character that a
// terminal would act on or not show. Lines after the first go on new lines,
// indented by `indent`.
std::string visible(std::string_view bytes, const Settings& settings, std::string_view indent);

// A file name or another word given to the checker, shown in the report's
// encoding with nothing a terminal would act on: in whichever of the two
// encodings it is, with any other byte as \xNN.
std::string shown_name(std::string_view name);

// How many columns a terminal gives `shown`, in the report's encoding.
std::size_t columns(std::string_view shown);

// The line that names each mark that `report` uses, or nothing.
std::string legend(std::string_view report, const Settings& settings);
