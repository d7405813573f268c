// exercise-check: runs a learner's own version of one of the five exercises
// on the project's cases, and shows every difference as it is: the input
// typed, the first line that differs with its white space and line ends
// visible, the encoding, the closing pause, the exit status. The status is 0
// when every case of the exercise's own passed, 1 when one failed, and 2
// when it could not check.
#include "cases.h"
#include "check.h"
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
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

constexpr std::size_t details_shown = 3; // of the project's failed cases, for the learner who asked

struct Result {
    std::string name;
    Group group;
    std::string typed;
    std::vector<Fault> faults;
    bool run = true;
};

struct Checked {
    std::string file;
    bool could_run = true;
    std::string cannot;           // why not, for the reader
    const char* cannot_code = ""; // and for scripts
    std::vector<Result> results;
};

// The report's language: an option, else the locale, else Korean.
Language locale_language()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return std::strncmp(value, "ko", 2) == 0 ? Language::korean : Language::english;
    }
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KOREAN ? Language::korean
                                                                    : Language::english;
#else
    return Language::korean;
#endif
}

std::string in_checked(std::string_view text, const Settings& s)
{
    return convert(native(text), build_encoding, s.checked);
}

std::vector<Fault> run_case(const std::string& file, const Case& c, const Settings& s)
{
    Child child(file, s.time_limit_s * 1000);
    child.send(c.input);
    return judge(in_checked(c.output, s), child.finish(), s);
}

// The dialogue as a user lives it: the prompt shows before anything is
// typed, the results once the numbers are, and then the program waits for
// exactly one Enter.
std::vector<Fault> run_dialogue(const std::string& file, const Dialogue& d, const Settings& s)
{
    const std::string prompt = in_checked(d.prompt, s), results = in_checked(d.results, s);
    Child child(file, s.time_limit_s * 1000);
    child.await(prompt.size());
    child.send(native(d.input));
    child.await(prompt.size() + results.size());
    std::vector<Fault> pause;
    bool past_input = false;
    if (child.stopped()) {
        // the time limit, or the output limit, says it all
    } else if (!child.waits()) {
        if (!child.stopped())
            pause.push_back(
                {"no-pause",
                 say(s,
                     "결과를 쓴 뒤 Enter를 기다리지 않고 끝났습니다: Windows에서는 결과를 "
                     "읽기도 전에 창이 닫힙니다.\n    끝에서 getchar()로 Enter를 기다리세요.",
                     "It ended without waiting for Enter after its results: on Windows its "
                     "window closes before they can be read.\n    Wait for Enter with "
                     "getchar() at the end.")});
    } else {
        // Where each line shows as it is written, results show before the
        // pause: none at all means that it waits for more numbers.
        if (Child::line_by_line && !d.input.empty() && child.output().size() <= prompt.size())
            child.linger(50);
        past_input =
            Child::line_by_line && !d.input.empty() && child.output().size() <= prompt.size();
        child.send(native("\n"));
        if (child.waits()) {
            if (!past_input)
                pause.push_back(
                    {"pause-too-long",
                     say(s, "Enter를 한 번 누른 뒤에도 끝나지 않고 한 줄을 더 기다렸습니다.",
                         "It waited for more than one line: one Enter is to end it.")});
            child.send(native("\n"));
        }
    }
    const Outcome outcome = child.finish();
    std::vector<Fault> faults = judge(prompt + results, outcome, s);
    if (past_input)
        faults.insert(faults.begin(),
                      {"reads-past-input",
                       say(s,
                           "숫자를 다 입력한 뒤에도 결과를 쓰지 않고 입력을 더 기다렸습니다: "
                           "문제가 주는 것보다 많이 읽지 않는지 보세요.",
                           "It waited for more input once every number was typed, instead of "
                           "writing its results: does it read more than the exercise gives?")});
    faults.insert(faults.end(), pause.begin(), pause.end());
    return faults;
}

// The exercise's cases after its dialogue: the table's, then for a program
// that reads numbers every row of the readers' table, in the project's group.
std::vector<Case> cases_of(const Dialogue& d)
{
    std::vector<Case> own;
    for (const Case& c : cases())
        if (std::string_view(c.program) == d.program)
            own.push_back(c);
    for (const Reader& reader : readers) {
        if (std::string_view(reader.dialogue.program) != d.program)
            continue;
        std::vector<Reads> rows = reads();
        for (Reads& drawn : drawn_reads())
            rows.push_back(std::move(drawn));
        for (const Reads& row : rows) {
            static std::deque<std::string> names; // outlive the cases that point at them
            names.push_back("read_" + row.name);
            own.push_back({d.program, names.back().c_str(), row.input, reader.shows(row.numbers),
                           Group::project});
        }
    }
    return own;
}

Checked check(const std::string& file, const Dialogue& d, const Settings& s)
{
    Checked checked{file, true, "", "", {}};
    const std::vector<Case> own = cases_of(d);
    bool go_on = true;
    try {
        checked.results.push_back({"dialogue", Group::exercise, d.input + "\n", {}});
        checked.results.back().faults = run_dialogue(file, d, s);
        for (const Fault& f : checked.results.back().faults)
            go_on = go_on && f.code != "time-limit";
        for (const Case& c : own) {
            checked.results.push_back({c.name, c.group, c.input, {}});
            Result& result = checked.results.back();
            // One program that does not end costs the time limit once, not once a case.
            if (!go_on) {
                result.run = false;
                continue;
            }
            result.faults = run_case(file, c, s);
            for (const Fault& f : result.faults)
                go_on = go_on && f.code != "time-limit";
        }
    } catch (const CannotRun& cannot) {
        checked.could_run = false;
        checked.results.clear();
        const bool missing = cannot.why == CannotRun::Why::missing;
        checked.cannot_code = missing ? "missing" : "not-a-program";
        checked.cannot =
            missing ? say(s, "파일이 없습니다", "no such file")
                    : say(s, "실행할 수 있는 프로그램이 아닙니다", "not a program that can be run");
        if (!missing && !cannot.reason.empty())
            checked.cannot += " (" + cannot.reason + ")";
    }
    return checked;
}

bool passed(const Result& r)
{
    return r.run && r.faults.empty();
}

std::string group_name(Group g, const Settings& s)
{
    return g == Group::exercise ? say(s, "문제의 사례", "the exercise's own")
                                : say(s, "프로젝트의 사례", "the project's own");
}

// One line for the file: how many of each group passed, and the first fault.
std::string summary(const Checked& c, const Settings& s)
{
    if (!c.could_run)
        return c.file + ": " + c.cannot;
    std::string line = c.file + ":";
    const Result* first = nullptr;
    for (const Group g : {Group::exercise, Group::project}) {
        std::size_t total = 0, good = 0, not_run = 0;
        for (const Result& r : c.results) {
            if (r.group != g)
                continue;
            ++total;
            good += passed(r) ? 1U : 0U;
            not_run += r.run ? 0U : 1U;
            if (!passed(r) && r.run && first == nullptr)
                first = &r;
        }
        if (total == 0)
            continue; // the programs with fixed data read no numbers to go wrong
        if (total == 0)
            continue; // the programs with fixed data read no numbers to go wrong
        line += g == Group::exercise ? " " : ", ";
        line += group_name(g, s);
        if (s.language == Language::korean)
            line += " " + std::to_string(total) + "개 중 " + std::to_string(good) + "개 통과";
        else
            line += ": " + std::to_string(good) + " passed of " + std::to_string(total);
        if (not_run > 0)
            line += say(s, " (", " (") + std::to_string(not_run) +
                    say(s, "개는 실행하지 않음)", " not run)");
    }
    if (first != nullptr) {
        const std::string& text = first->faults.front().text;
        std::string headline = text.substr(0, text.find('\n'));
        if (!headline.empty() && headline.back() == ':') // it leads to lines not shown here
            headline.pop_back();
        line += say(s, " - 처음 실패: ", " - first failure: ") + first->name + ": " + headline;
    }
    return line;
}

std::string details(const Checked& c, const Settings& s)
{
    std::string shown;
    std::size_t project_failed = 0;
    std::vector<std::string> more;
    for (const Result& r : c.results) {
        if (passed(r) || !r.run)
            continue;
        if (r.group == Group::project && ++project_failed > details_shown) {
            more.push_back(r.name);
            continue;
        }
        shown += say(s, "실패: ", "FAILED: ") + r.name + " (" + group_name(r.group, s) + ")\n";
        if (r.typed.empty())
            shown += say(s, "  입력한 것: 없음 (입력이 바로 끝남)\n",
                         "  typed: nothing (the input ends at once)\n");
        else
            shown += say(s, "  입력한 것:\n    ", "  typed:\n    ") +
                     visible(native(r.typed), s, "    ") + "\n";
        for (const Fault& f : r.faults)
            shown += "  " + f.text + "\n";
    }
    if (!more.empty()) {
        shown += say(s, "프로젝트의 사례 중 실패한 것 ", "Of the project's own, ") +
                 std::to_string(more.size()) + say(s, "개 더:", " more failed:");
        for (std::size_t i = 0; i < more.size() && i < 10; ++i)
            shown += " " + more[i];
        shown += more.size() > 10 ? " ...\n" : "\n";
    }
    return shown;
}

std::string json_text(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string json_lines(const Checked& c, const Dialogue& d)
{
    const std::string head =
        "{\"file\":" + json_text(c.file) + ",\"exercise\":" + json_text(d.program);
    if (!c.could_run)
        return head + ",\"result\":\"error\",\"fault\":\"" + c.cannot_code + "\"}\n";
    std::string lines;
    for (const Result& r : c.results) {
        lines += head + ",\"group\":\"" + (r.group == Group::exercise ? "exercise" : "project") +
                 "\",\"case\":" + json_text(r.name) + ",\"result\":\"" +
                 (!r.run             ? "not-run"
                  : r.faults.empty() ? "pass"
                                     : "fail") +
                 "\",\"faults\":[";
        for (std::size_t i = 0; i < r.faults.size(); ++i)
            lines += (i > 0 ? ",\"" : "\"") + r.faults[i].code + "\"";
        lines += "]}\n";
    }
    return lines;
}

void write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// On standard output when asked for, with status 0; else on standard error,
// after the line that says what was wrong, with status 2.
int usage(const Settings& s, std::FILE* to = stderr)
{
    std::fputs(say(s,
                   "사용법: exercise-check [--lang=ko|en] [--encoding=utf-8|cp949] [--json]\n"
                   "                       [--time-limit=초] 문제 프로그램...\n"
                   "        exercise-check --inputs 문제\n"
                   "문제: scoresheet, trimavg, quadsum, paritycount, rangesums\n",
                   "usage: exercise-check [--lang=ko|en] [--encoding=utf-8|cp949] [--json]\n"
                   "                      [--time-limit=SECONDS] EXERCISE PROGRAM...\n"
                   "       exercise-check --inputs EXERCISE\n"
                   "exercises: scoresheet, trimavg, quadsum, paritycount, rangesums\n"),
               to);
    return to == stderr ? 2 : 0;
}

int wrong_option(const Settings& s, std::string_view word)
{
    std::fprintf(stderr, "%s%.*s\n",
                 say(s, "exercise-check: 알 수 없는 옵션: ", "exercise-check: unknown option: "),
                 static_cast<int>(word.size()), word.data());
    return usage(s);
}

} // namespace

int main(int argc, char** argv)
{
    // A program that stops reading must not end the checker, nor one that
    // is checked outlive it.
    runner::ignore_sigpipe();
    runner::watch_over_children();
    Settings s;
    s.language = locale_language();
    bool json = false, inputs = false;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--lang=ko")
            s.language = Language::korean;
        else if (word == "--lang=en")
            s.language = Language::english;
        else if (word == "--encoding=utf-8" || word == "--encoding=UTF-8")
            s.checked = Encoding::utf8;
        else if (word == "--encoding=cp949" || word == "--encoding=CP949")
            s.checked = Encoding::cp949;
        else if (word == "--json")
            json = true;
        else if (word == "--inputs")
            inputs = true;
        else if (word.substr(0, 13) == "--time-limit=") {
            s.time_limit_s = std::atoi(argv[i] + 13);
            if (s.time_limit_s < 1 || s.time_limit_s > 600)
                return wrong_option(s, word);
        } else if (word == "--help" || word == "-h") {
            return usage(s, stdout);
        } else if (word.substr(0, 1) == "-" && word != "-")
            return wrong_option(s, word);
        else
            words.emplace_back(word);
    }
    if (words.size() < (inputs ? 1U : 2U))
        return usage(s);
    const Dialogue* exercise = nullptr;
    for (const Dialogue& d : dialogues)
        if (words[0] == d.program)
            exercise = &d;
    if (exercise == nullptr) {
        std::fprintf(
            stderr, "%s%s\n",
            say(s, "exercise-check: 그런 문제가 없습니다: ", "exercise-check: no such exercise: "),
            words[0].c_str());
        return usage(s);
    }

    if (inputs) {
        // What each case types, one after another, each ended by a NUL byte.
        write(exercise->input + "\n" + '\0');
        for (const Case& c : cases_of(*exercise))
            write(c.input + '\0');
        return 0;
    }

    std::vector<Checked> all;
    for (std::size_t i = 1; i < words.size(); ++i)
        all.push_back(check(words[i], *exercise, s));

    int status = 0;
    for (const Checked& c : all) {
        if (!c.could_run)
            status = 2;
        for (const Result& r : c.results)
            if (r.group == Group::exercise && !passed(r) && status == 0)
                status = 1;
    }
    if (json) {
        for (const Checked& c : all)
            write(json_lines(c, *exercise));
    } else if (all.size() == 1) {
        write(details(all[0], s) + summary(all[0], s) + "\n");
    } else {
        for (const Checked& c : all)
            write(summary(c, s) + "\n");
        for (const Checked& c : all) {
            const std::string shown = details(c, s);
            if (!shown.empty())
                write("\n== " + c.file + "\n" + shown);
        }
    }
    std::fflush(stdout);
    return status;
}
