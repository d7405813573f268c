// exercise-check: runs a learner's own version of one of the exercises on
// the project's cases and says first and last, in a sentence, whether it
// passed those of the exercise's own. What failed is shown as it is: the
// input typed, the first line that differs with its white space and line
// ends visible, and a hint that leads to the fix. The status is 0 when every
// case of the exercise's own passed, 1 when one failed, and 2 when it could
// not check.
#include "cases.h"
#include "checking.h"
#include "report.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
// std::min, not windows.h's macro (MinGW's C++ library asks for that itself).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

struct Options {
    Settings settings;
    bool json = false, inputs = false, project = false;
    bool seed_given = false;
    std::uint32_t seed = 0;
    std::vector<std::string> words; // the exercise, then the programs
};

// The report's language: an option, else the locale, else Korean.
Language locale_language()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // "ko", "ko_KR.UTF-8", "ko.eucKR": not "kok_IN", which is Konkani.
            const bool korean =
                std::strncmp(value, "ko", 2) == 0 && std::strchr("_.@", value[2]) != nullptr;
            return korean ? Language::korean : Language::english;
        }
    }
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KOREAN ? Language::korean
                                                                    : Language::english;
#else
    return Language::korean;
#endif
}

std::string usage(const Settings& s)
{
    std::string names;
    for (const Dialogue& d : dialogues())
        names += (names.empty() ? "" : ", ") + std::string(d.program);
    return say(s,
               "사용법: exercise-check [--lang=ko|en] [--encoding=utf-8|cp949] [--json] "
               "[--project]\n"
               "                       [--time-limit=초] [--seed=수] 문제 프로그램...\n"
               "        exercise-check [--seed=수] --inputs 문제\n"
               "문제: {1}\n",
               "usage: exercise-check [--lang=ko|en] [--encoding=utf-8|cp949] [--json] "
               "[--project]\n"
               "                      [--time-limit=SECONDS] [--seed=N] EXERCISE PROGRAM...\n"
               "       exercise-check [--seed=N] --inputs EXERCISE\n"
               "exercises: {1}\n",
               {names});
}

// The line that says what was wrong, then how to call it: status 2.
int usage_error(const Settings& s, const std::string& why)
{
    std::fputs(("exercise-check: " + why + "\n" + usage(s)).c_str(), stderr);
    return 2;
}

// All of `text` as a number from `least` to `most`, or false.
template <typename Number>
bool number(std::string_view text, Number least, Number most, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= least && value <= most;
}

// The options and words given; -1 to go on, or the status to end with.
int read_options(int argc, char** argv, Options& o)
{
    Settings& s = o.settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const std::string_view value = word.substr(std::min(word.find('=') + 1, word.size()));
        if (word == "--lang=ko" || word == "--lang=en")
            s.language = word == "--lang=ko" ? Language::korean : Language::english;
        else if (word == "--encoding=utf-8" || word == "--encoding=UTF-8")
            s.checked = Encoding::utf8;
        else if (word == "--encoding=cp949" || word == "--encoding=CP949")
            s.checked = Encoding::cp949;
        else if (word == "--json" || word == "--inputs" || word == "--project")
            (word == "--json" ? o.json : word == "--inputs" ? o.inputs : o.project) = true;
        else if (word.substr(0, 13) == "--time-limit=") {
            if (!number(value, 1, 600, s.time_limit_s))
                return usage_error(s,
                                   say(s, "--time-limit의 값은 1에서 600까지의 정수(초)입니다: {1}",
                                       "--time-limit takes a whole number of seconds, 1 to 600: "
                                       "{1}",
                                       {shown_name(word)}));
        } else if (word.substr(0, 7) == "--seed=") {
            if (!number(value, std::uint32_t{0}, std::uint32_t{4294967295U}, o.seed))
                return usage_error(s, say(s, "--seed의 값은 0에서 4294967295까지의 정수입니다: {1}",
                                          "--seed takes a whole number, 0 to 4294967295: {1}",
                                          {shown_name(word)}));
            o.seed_given = true;
        } else if (word == "--help" || word == "-h") {
            return std::fputs(usage(s).c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 2;
        } else if (word.substr(0, 1) == "-" && word != "-") {
            return usage_error(
                s, say(s, "알 수 없는 옵션입니다: {1}", "unknown option: {1}", {shown_name(word)}));
        } else {
            o.words.emplace_back(word);
        }
    }
    if (o.inputs && o.words.size() > 1)
        return usage_error(s,
                           say(s, "--inputs에는 문제 이름만 줍니다: {1}",
                               "--inputs takes the exercise alone: {1}", {shown_name(o.words[1])}));
    if (o.words.size() < (o.inputs ? 1U : 2U))
        return usage_error(
            s, o.words.empty()
                   ? say(s, "문제를 주지 않았습니다.", "no exercise given.")
                   : say(s, "검사할 프로그램을 주지 않았습니다.", "no program given to check."));
    return -1;
}

// A seed of its own for each run, so that no table of answers can pass.
std::uint32_t fresh_seed()
{
    std::uint32_t seed = static_cast<std::uint32_t>(std::time(nullptr));
    try {
        seed ^= std::random_device{}();
    } catch (const std::exception&) {
        // the clock alone, where the system gives no randomness
    }
    return seed;
}

// Each program given, where a path with a space that is not quoted counts
// as one, to be quoted.
std::vector<Checked> check_all(const Options& o, const Dialogue& d)
{
    const std::vector<std::string> programs(o.words.begin() + 1, o.words.end());
    std::vector<Checked> all;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::size_t through = i;
        const std::string joined = joined_path(programs, i, through);
        if (joined.empty()) {
            all.push_back(check(programs[i], d, o.seed, o.project || o.json, o.settings));
        } else {
            all.push_back(unquoted(joined, "exercise-check " + o.words[0], o.settings));
            i = through;
        }
    }
    return all;
}

// Writes all of `text` on standard output; false, after the reason on
// standard error, where it could not.
bool written(const std::string& text, const Settings& s)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return true;
    const std::string reason = errno != 0 ? std::strerror(errno) : "?";
    std::fputs(say(s, "exercise-check: 보고를 쓰지 못했습니다: {1}\n",
                   "exercise-check: cannot write the report: {1}\n", {reason})
                   .c_str(),
               stderr);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A program that stops reading must not end the checker, nor one that
    // is checked outlive it.
    runner::ignore_sigpipe();
    runner::watch_over_children();
    Options o;
    o.settings.language = locale_language();
    if (const int status = read_options(argc, argv, o); status >= 0)
        return status;
    const Dialogue* exercise = dialogue_of(o.words[0]);
    if (exercise == nullptr)
        return usage_error(o.settings, say(o.settings, "그런 문제가 없습니다: {1}",
                                           "no such exercise: {1}", {shown_name(o.words[0])}));
    o.settings.reads_numbers = !exercise->input.empty();
    if (!o.seed_given)
        o.seed = fresh_seed();

    if (o.inputs)
        return written(inputs(*exercise, o.seed), o.settings) ? 0 : 2;
    const std::vector<Checked> all = check_all(o, *exercise);
    std::size_t project_cases = 0;
    for (const Case& c : cases_of(*exercise, o.seed))
        project_cases += c.group == Group::project ? 1U : 0U;
    const Asked asked{*exercise, o.seed, o.project, project_cases};
    const std::string shown = o.json ? json_report(all, asked) : report(all, asked, o.settings);
    return written(shown, o.settings) ? status_of(all) : 2;
}
