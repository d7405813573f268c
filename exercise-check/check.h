// What a learner's program wrote, held against the bytes that the case
// expects: each fault found, named in the reader's language, with the
// differing line shown as it is, white space and line ends made visible.
// Compiled in the programs' encoding, which is also the report's.
#pragma once

#include "run.h"

#include <string>
#include <string_view>
#include <vector>

enum class Language { korean, english };
enum class Encoding { utf8, cp949 };

// The encoding this build's programs write, and this checker's report is in.
extern const Encoding build_encoding;

struct Settings {
    Language language = Language::korean;
    Encoding checked = build_encoding; // the encoding the learner's program is to write
    int time_limit_s = 3;
};

// A fault: a stable word for scripts, and the words for the reader, whose
// first line says it in short and the others show it, each line indented.
struct Fault {
    std::string code;
    std::string text;
};

// The faults of one run against `expected` (in the checked encoding, with
// the platform's line ends); none when it passed.
std::vector<Fault> judge(std::string_view expected, const Outcome& outcome,
                         const Settings& settings);

// `text`, from the encoding `from` into `to`, for the characters of the
// programs' texts; every other byte stays as it is.
std::string convert(std::string_view text, Encoding from, Encoding to);

// `bytes` in the checked encoding, shown in the report's, with spaces,
// tabs, CR and line ends visible and any other byte that cannot be shown as
// \xNN. Lines after the first go on new lines, indented by `indent`.
std::string visible(std::string_view bytes, const Settings& settings, std::string_view indent);

// Picks the words of the reader's language.
inline const char* say(const Settings& settings, const char* korean, const char* english)
{
    return settings.language == Language::korean ? korean : english;
}
