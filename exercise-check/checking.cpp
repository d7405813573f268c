#include "checking.h"

#include "run.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

std::string in_checked(std::string_view text, const Settings& s)
{
    return convert(native(text), build_encoding, s.checked);
}

std::size_t line_ends(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += c == '\n' ? 1U : 0U;
    return count;
}

// More than the prompt: a line past its lines, or the start of one. Counted
// in lines, not bytes, so that a prompt written with other letters is told
// by how it differs, not as more.
bool past_prompt(std::string_view output, std::string_view prompt)
{
    const std::size_t written = line_ends(output), asked = line_ends(prompt);
    return written > asked || (written == asked && !prompt.empty() && prompt.back() == '\n' &&
                               !output.empty() && output.back() != '\n');
}

bool stops_the_rest(const std::vector<Fault>& faults)
{
    for (const Fault& f : faults)
        if (f.code == "time-limit" || f.code == "output-limit" || f.code == "memory-limit")
            return true;
    return false;
}

std::vector<Fault> run_case(const std::string& file, const Case& c, const Settings& s)
{
    Child child(file, s.time_limit_s * 1000);
    child.send(c.input);
    return judge(in_checked(c.output, s), child.finish(), s);
}

Fault prompt_late(const Settings& s)
{
    return {"prompt-late",
            say(s,
                "수를 입력하기 전에 안내 문구가 나오지 않았습니다. 안내 문구는 수를 읽기 전에 "
                "출력하세요. 이미 그렇게 한다면 안내 문구가 버퍼에 남아 있던 것이니(setvbuf를 "
                "쓰거나, cout에 sync_with_stdio(false)와 cin.tie(nullptr)를 쓴 경우), 출력한 "
                "뒤 fflush(stdout)나 cout << flush로 비우세요.",
                "Its prompt had not shown when it waited for the numbers. Write the prompt "
                "before it reads them; where it is written first, it was held in a buffer (by "
                "setvbuf, or for cout by sync_with_stdio(false) with cin.tie(nullptr)): flush it "
                "then, with fflush(stdout) or cout << flush.")};
}

Fault before_numbers(const Settings& s)
{
    return {"writes-before-numbers",
            say(s,
                "수를 입력하기 전에 안내 문구 말고도 더 출력했습니다. 안내 문구 뒤의 줄은 수를 "
                "모두 읽은 뒤에 출력하세요.",
                "It wrote more than its prompt before the numbers were typed: what follows the "
                "prompt is to show once every number is read.")};
}

Fault reads_past_input(const Settings& s)
{
    return {"reads-past-input",
            say(s,
                "수를 모두 입력했는데도 결과를 쓰지 않고 입력을 더 기다렸습니다. 문제가 주는 "
                "것보다 많이 읽지 않는지 보세요. scanf의 형식 끝에 공백이나 \\n이 있으면(\"%d "
                "\"처럼) 공백이 아닌 문자가 하나 더 올 때까지 기다립니다.",
                "It waited for more input once every number was typed, instead of writing its "
                "results: does it read more than the exercise gives? A space or \\n at the end "
                "of scanf's format (as in \"%d \") waits for one more character that is not "
                "white space.")};
}

Fault results_after_pause(const Settings& s)
{
    return {"results-after-pause",
            say(s,
                "결과가 Enter를 한 번 더 누른 뒤, 프로그램이 끝날 때에야 나왔습니다. 결과는 수를 "
                "모두 입력하면 일시 정지 전에 나와야 합니다. 결과를 일시 정지 전에 출력하세요. "
                "이미 그렇게 한다면 결과가 버퍼에 남아 있던 것이니(sync_with_stdio(false)를 쓴 "
                "cout처럼), 일시 정지 전에 fflush(stdout)나 cout << flush로 비우세요.",
                "Its results showed only after one more Enter, as it ended: they are to show "
                "once the numbers are typed, before the pause. Write them before the pause; "
                "where they are written first, they were held in a buffer (as cout's is with "
                "sync_with_stdio(false)): flush it before the pause, with fflush(stdout) or cout "
                "<< flush.")};
}

// Where the system tells that a program reads its input (Linux), its wait
// is a fact; elsewhere a guess from a quiet spell, on which no fault rests.
#ifdef __linux__
constexpr bool reading_is_told = true;
#else
constexpr bool reading_is_told = false;
#endif

// The dialogue as a user lives it: the prompt shows before anything is
// typed, the results once the numbers are, and then the program waits for
// exactly one Enter.
std::vector<Fault> run_dialogue(const std::string& file, const Dialogue& d, const Settings& s)
{
    const std::string prompt = in_checked(d.prompt, s), results = in_checked(d.results, s);
    const std::size_t expected = prompt.size() + results.size();
    Child child(file, s.time_limit_s * 1000);
    std::vector<Fault> early, late;
    // Where each line shows as it is written and the system tells a read,
    // what shows before the numbers are typed is the prompt, all of it and
    // no more.
    const bool order_seen = Child::line_by_line && reading_is_told && !d.input.empty();
    if (!d.input.empty()) {
        if (child.await(prompt.size()) && order_seen) {
            if (line_ends(child.output()) < line_ends(prompt))
                child.linger(50); // what a terminal passes on comes a moment later
            if (line_ends(child.output()) < line_ends(prompt))
                early.push_back(prompt_late(s));
            else if (child.waits() && past_prompt(child.output(), prompt))
                early.push_back(before_numbers(s));
        }
        child.send(native(d.input));
    }
    child.await(expected);
    bool ended_at_once = false, results_late = false;
    if (child.stopped()) {
        // the time limit, or the output limit, says it all
    } else if (!child.waits()) {
        ended_at_once = !child.stopped();
    } else {
        // Results show before the pause: none at all means that it waits
        // for more numbers, or holds them back.
        if (order_seen && child.output().size() < expected)
            child.linger(50);
        const bool none_shown = order_seen && child.output().size() <= prompt.size();
        const bool some_held = order_seen && child.output().size() < expected;
        child.send(native("\n"));
        const bool still_waits = child.waits();
        // One that ends at the pause's Enter was in its pause, its results
        // (all, or their last part) held back: what it wrote in the end tells.
        results_late = some_held && !still_waits;
        if (none_shown && still_waits)
            early.push_back(reads_past_input(s));
        else if (still_waits) {
            late.push_back(pause_too_long(s));
            child.send(native("\n"));
        }
    }
    const Outcome outcome = child.finish();
    std::vector<Fault> faults = judge(prompt + results, outcome, s);
    if (results_late && faults.empty())
        faults.push_back(results_after_pause(s));
    // Where it ended with another status, that is the fault to mend first.
    if (ended_at_once && outcome.end == Outcome::End::exited && outcome.code == 0)
        late.push_back(no_pause(s));
    faults.insert(faults.begin(), early.begin(), early.end());
    faults.insert(faults.end(), late.begin(), late.end());
    return faults;
}

std::vector<std::string> numbers_of(std::string_view input)
{
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t start = input.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(input.find_first_of(" \t\r\n", start), input.size());
        numbers.emplace_back(input.substr(start, end - start));
        at = end;
    }
    return numbers;
}

#ifdef _WIN32
// Where output is a pipe, held until the program ends, the order can't be
// seen: the numbers go one a line, and what it writes in the end is judged.
std::vector<Fault> run_line_by_line(const std::string& file, const Dialogue& d, const Settings& s)
{
    Child child(file, s.time_limit_s * 1000);
    for (const std::string& number : numbers_of(d.input))
        child.send(native(number + "\n"));
    return judge(in_checked(d.prompt + d.results, s), child.finish(), s);
}
#else
// What it wrote while the numbers were typed, its first line shown: a
// prompt again, or results.
Fault results_among_numbers(std::string_view written, const Settings& s)
{
    std::string_view first = written.substr(0, written.find('\n'));
    std::size_t cut = 0;
    while (cut < first.size() && cut < 120)
        cut += std::max<std::size_t>(character_at(first, cut, s.checked), 1);
    const std::string shown =
        visible(first.substr(0, cut), s, "") + (cut < first.size() ? "..." : "");
    return {"results-among-numbers",
            say(s,
                "수를 한 줄에 하나씩 입력하니 마지막 수를 입력하기 전에 이것을 출력했습니다:\n"
                "    {1}\n"
                "    안내 문구는 처음에 한 번만, 결과는 수를 모두 읽은 뒤에 출력하세요.",
                "Typed one number a line, it wrote this before the last number:\n"
                "    {1}\n"
                "    Write the prompt once, before the first number, and the results once every "
                "number is read.",
                {shown})};
}

// Typed on the terminal itself, as at a console, not on a pipe: the C
// library then reads a line at a time and writes out what it holds before
// each read, so that results written among the numbers show there.
runner::Options on_terminal(const Settings& s)
{
    runner::Options options;
    options.input = runner::Input::terminal;
    options.output = runner::Output::terminal;
    options.isolated = true;
    options.time_limit_ms = s.time_limit_s * 1000;
    options.output_limit = Child::output_limit;
    options.memory_limit = Child::memory_limit;
    return options;
}

// The terminal's end that the program reads, opened for a moment only: held
// open, it would keep the terminal from ending once the program has.
struct Typed {
    int terminal;
    explicit Typed(const std::string& name) : terminal(open(name.c_str(), O_RDWR | O_NOCTTY)) {}
    Typed(const Typed&) = delete;
    Typed& operator=(const Typed&) = delete;
    ~Typed()
    {
        if (terminal >= 0)
            close(terminal);
    }
};

// No echo: a console echoes what is typed, which the program does not write.
void without_echo(const std::string& name)
{
    const Typed typed(name);
    termios modes{};
    if (typed.terminal >= 0 && tcgetattr(typed.terminal, &modes) == 0) {
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(typed.terminal, TCSANOW, &modes);
    }
}

// What has been typed and not read yet.
std::size_t unread(const std::string& name)
{
    const Typed typed(name);
    int bytes = 0;
    return typed.terminal >= 0 && ioctl(typed.terminal, FIONREAD, &bytes) == 0 && bytes > 0
               ? static_cast<std::size_t>(bytes)
               : 0;
}

// The dialogue's numbers typed one a line, each once the program has read
// the one before: nothing of the results is to show before the last.
std::vector<Fault> run_line_by_line(const std::string& file, const Dialogue& d, const Settings& s)
{
    const std::string prompt = in_checked(d.prompt, s), results = in_checked(d.results, s);
    const std::vector<std::string> numbers = numbers_of(d.input);
    runner::Process child(file, on_terminal(s));
    without_echo(child.terminal_name());
    // Read, and then waiting again: what the system tells of a read on a
    // terminal does not say whether a line is there for it. (Up to the time
    // limit, which waits() then meets for one that never reads.)
    const auto type = [&child, &s](const std::string& line) {
        child.send(line);
        for (int waited = 0;
             waited < s.time_limit_s * 1000 && !child.ended() && unread(child.terminal_name()) > 0;
             waited += 2)
            child.linger(2);
        return child.waits();
    };
    child.await(prompt.size());
    child.linger(20); // what a terminal passes on comes a moment later
    const std::size_t before = child.output().size();
    for (std::size_t i = 0; i + 1 < numbers.size() && !child.stopped(); ++i)
        type(numbers[i] + "\n");
    child.linger(30);
    // What it wrote in the end is the dialogue's to judge.
    if (!child.stopped() && child.output().size() > before)
        return {results_among_numbers(std::string_view(child.output()).substr(before), s)};
    // The last number, the pause's Enter, then the end of input (Ctrl+D) as
    // often as it waits for more.
    if (type(numbers.back() + "\n") && type("\n"))
        for (int k = 0; k < 3 && type("\x04"); ++k) {
        }
    return judge(prompt + results, child.finish(), s);
}
#endif

std::string typed_line_by_line(const Dialogue& d)
{
    std::string typed;
    for (const std::string& number : numbers_of(d.input))
        typed += number + "\n";
    return typed;
}

bool ends_with(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool exists(const std::string& path)
{
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return true;
    }
    return false;
}

// What a program's source given in its place is written in, by its name,
// or by its first lines where its name says nothing (notes.txt, say).
enum class Source { none, c, cpp, unnamed_c, unnamed_cpp };

Source source_of(const std::string& path)
{
    if (ends_with(path, ".c"))
        return Source::c;
    for (const char* end : {".cpp", ".cc", ".cxx", ".C", ".c++", ".h", ".hpp"})
        if (ends_with(path, end))
            return Source::cpp;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Source::none;
    char start[512];
    const std::string_view read(start, std::fread(start, 1, sizeof start, file));
    std::fclose(file);
    if (read.find("#include") == std::string_view::npos &&
        read.find("int main") == std::string_view::npos)
        return Source::none;
    const bool cpp = read.find("iostream") != std::string_view::npos ||
                     read.find("std::") != std::string_view::npos;
    return cpp ? Source::unnamed_cpp : Source::unnamed_c;
}

// A path as a shell or cmd takes it: quoted when it holds a space.
std::string as_typed(const std::string& path)
{
    const std::string shown = shown_name(path);
    return shown.find_first_of(" &()'") == std::string::npos ? shown : "\"" + shown + "\"";
}

Checked could_not_run(const std::string& file, const Dialogue& d, const CannotRun& cannot,
                      const Settings& s)
{
    Checked checked{file, "", "", "", {}};
    if (cannot.why == CannotRun::Why::missing) {
        checked.cannot_code = "missing";
        checked.cannot = say(s, "파일이 없습니다.", "no such file.");
    } else if (const Source source = source_of(file); source != Source::none) {
        const bool named = source == Source::c || source == Source::cpp;
        const bool c = source == Source::c || source == Source::unnamed_c;
        checked.cannot_code = "source-file";
        checked.cannot = named ? say(s, "프로그램의 소스 파일이라 실행할 수 없습니다.",
                                     "a program's source file, which cannot be run.")
                               : say(s,
                                     "소스 파일로 보이지만, 이름이 .c나 .cpp로 끝나지 않습니다. "
                                     "소스 파일은 실행할 수 없습니다.",
                                     "a program's source, by its first lines, but with a name "
                                     "that does not end in .c or .cpp; a source cannot be run.");
        const std::size_t slash = file.find_last_of("/\\");
        const std::size_t dot = file.rfind('.');
        const bool has_ending =
            dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
        const std::string stem = has_ending ? file.substr(0, dot) : file;
        std::string program = named || stem != file ? stem : stem + ".out";
#ifdef _WIN32
        program += ".exe";
#else
        if (program.find('/') == std::string::npos)
            program = "./" + program;
#endif
        const char* compiler = c ? "gcc" : "g++";
        const std::string source_name = named ? file : stem + (c ? ".c" : ".cpp");
        checked.hint =
            named ? say(s,
                        "먼저 컴파일하세요: {1} -Wall -o {2} {3}\n"
                        "그다음 만든 프로그램을 검사하세요: exercise-check {4} {2}",
                        "Compile it first: {1} -Wall -o {2} {3}\n"
                        "Then check the program it makes: exercise-check {4} {2}",
                        {compiler, as_typed(program), as_typed(source_name), d.program})
                  : say(s,
                        "컴파일러는 이름이 .c나 .cpp로 끝나는 파일을 소스로 읽습니다. 이 파일을 "
                        "새 이름으로 저장한 뒤 컴파일하세요: {1} -Wall -o {2} {3}\n"
                        "그다음 만든 프로그램을 검사하세요: exercise-check {4} {2}",
                        "A compiler reads a source by a name that ends in .c or .cpp: save it "
                        "under a new name, then compile it: {1} -Wall -o {2} {3}\n"
                        "Then check the program it makes: exercise-check {4} {2}",
                        {compiler, as_typed(program), as_typed(source_name), d.program});
    } else {
        checked.cannot_code = "not-a-program";
        checked.cannot =
            cannot.reason.empty()
                ? say(s, "실행할 수 있는 프로그램이 아닙니다.", "not a program that can be run.")
                : say(s, "실행할 수 있는 프로그램이 아닙니다({1}).",
                      "not a program that can be run ({1}).", {cannot.reason});
    }
    return checked;
}

// The cases in the order check() runs them: the exercise's own first.
std::vector<Case> in_order(const Dialogue& d, std::uint32_t seed)
{
    std::vector<Case> all = cases_of(d, seed);
    std::stable_partition(all.begin(), all.end(),
                          [](const Case& c) { return c.group == Group::exercise; });
    return all;
}

} // namespace

std::string inputs(const Dialogue& d, std::uint32_t seed)
{
    std::string all = d.input + "\n" + '\0';
    if (!d.input.empty())
        all += typed_line_by_line(d) + '\0';
    for (const Case& c : in_order(d, seed))
        all += c.input + '\0';
    return all;
}

bool passed(const Result& result)
{
    return result.run && result.faults.empty();
}

Checked check(const std::string& file, const Dialogue& d, std::uint32_t seed, bool project,
              const Settings& s)
{
    Checked checked{file, "", "", "", {}};
    try {
        checked.results.push_back({"dialogue", Group::exercise, d.input + "\n", {}});
        checked.results.back().faults = run_dialogue(file, d, s);
        bool go_on = !stops_the_rest(checked.results.back().faults);
        if (!d.input.empty()) {
            checked.results.push_back(
                {"typed_line_by_line", Group::exercise, typed_line_by_line(d), {}, go_on});
            if (go_on)
                checked.results.back().faults = run_line_by_line(file, d, s);
            go_on = go_on && !stops_the_rest(checked.results.back().faults);
        }
        for (const Case& c : in_order(d, seed)) {
            if (c.group == Group::project && !project)
                break;
            checked.results.push_back({c.name, c.group, c.input, {}, go_on});
            // A program that does not end, or floods, costs its limit once, not once a case.
            if (!go_on)
                continue;
            checked.results.back().faults = run_case(file, c, s);
            go_on = !stops_the_rest(checked.results.back().faults);
        }
    } catch (const CannotRun& cannot) {
        return could_not_run(file, d, cannot, s);
    }
    return checked;
}

std::string joined_path(const std::vector<std::string>& words, std::size_t from,
                        std::size_t& through)
{
    if (exists(words[from]))
        return "";
    std::string joined = words[from];
    for (std::size_t next = from + 1; next < words.size(); ++next) {
        joined += " " + words[next];
#ifdef _WIN32
        const bool found = exists(joined) || exists(joined + ".exe");
#else
        const bool found = exists(joined);
#endif
        if (found) {
            through = next;
            return joined;
        }
    }
    return "";
}

Checked unquoted(const std::string& path, const std::string& command, const Settings& s)
{
    Checked checked{path, "unquoted-path", "", "", {}};
    checked.cannot = say(s,
                         "경로에 공백이 있어 따옴표 없이 쓰면 이름이 여러 개로 나뉘는데, 나뉜 "
                         "이름으로는 파일을 찾지 못했습니다.",
                         "the path holds a space, so that unquoted it is split into several file "
                         "names, and there are no such files.");
    checked.hint = say(s, "경로를 따옴표로 묶어 다시 실행하세요: {1}",
                       "Quote the path and run it again: {1}", {command + " " + as_typed(path)});
    return checked;
}
