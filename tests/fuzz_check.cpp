// libFuzzer's harness for exercise-check's reading side: whatever bytes a
// checked program writes, on either stream, with whatever status, are
// judged and reported without a crash, a report holds no byte that a
// terminal acts on, and a run passes only with the bytes expected. Built by
// hand, not by CI:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Icases -Iexercise-check \
//     -Irunner tests/fuzz_check.cpp exercise-check/check.cpp exercise-check/checking.cpp \
//     exercise-check/report.cpp exercise-check/run.cpp runner/runner.cpp runner/posix.cpp \
//     cases/cases.cpp cases/encoding.cpp -o fuzz_check
//   ./fuzz_check -max_total_time=600
#include "cases.h"
#include "check.h"
#include "report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A byte below a space but the line end, or DEL.
bool acts_on_a_terminal(std::string_view report)
{
    for (const char c : report) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7f)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    static const std::vector<Case> all = cases();
    const Case& c = all[data[0] % all.size()];
    Settings s;
    s.language = data[1] & 1 ? Language::korean : Language::english;
    s.checked = data[1] & 2 ? Encoding::cp949 : Encoding::utf8;
    s.reads_numbers = data[2] & 1;
    Outcome outcome;
    // Every way it can end, and every activity, each from three bits.
    outcome.end = static_cast<Outcome::End>((data[1] >> 2) % 6);
    outcome.code = data[2] >> 1;
    outcome.at_limit = static_cast<Activity>((data[1] >> 5) % 6);
    outcome.read_nothing = data[3] & 1;
    outcome.closed_input = data[3] & 2;
    // The rest is what it wrote: standard output, then after a 0xff byte, standard error.
    const std::string_view written(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::size_t split = written.find('\xff');
    outcome.output = written.substr(0, split);
    if (split != std::string_view::npos)
        outcome.errors = written.substr(split + 1);
    // Half the runs start from the expected bytes, so that the search reaches
    // the differences that come late in a line or after many lines.
    const std::string expected = convert(native(c.output), build_encoding, s.checked);
    if (data[1] & 128)
        outcome.output = expected + outcome.output;
    const std::vector<Fault> faults = judge(expected, outcome, s);
    // A report is made for every fault, and a passing run has the bytes expected.
    if (faults.empty() && (outcome.output != expected || outcome.end != Outcome::End::exited))
        __builtin_trap();
    // The same faults in two cases, and the program's name its own bytes.
    Checked checked{std::string(written.substr(0, 40)), "", "", "", {}};
    for (const char* name : {"dialogue", c.name.c_str()})
        checked.results.push_back({name, c.group, c.input, faults});
    const Dialogue* exercise = dialogue_of(c.program);
    const Asked asked{*exercise, 1, (data[2] & 2) != 0, 1};
    if (acts_on_a_terminal(report({checked}, asked, s)) ||
        acts_on_a_terminal(report({checked, checked}, asked, s)))
        __builtin_trap();
    (void)json_report({checked}, asked);
    return 0;
}
