// libFuzzer's harness for exercise-check's reading side: whatever bytes a
// checked program writes, on either stream, with whatever status, are
// judged and shown without a crash. Built by hand, not by CI:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Itests -Iexercise-check \
//     -Irunner tests/fuzz_check.cpp exercise-check/check.cpp tests/cases.cpp -o fuzz_check
//   ./fuzz_check -max_total_time=600
#include "cases.h"
#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    static const std::vector<Case> all = cases();
    const Case& c = all[data[0] % all.size()];
    Settings s;
    s.language = data[1] & 1 ? Language::korean : Language::english;
    s.checked = data[1] & 2 ? Encoding::cp949 : Encoding::utf8;
    Outcome outcome;
    // Every way it can end, and every activity, each from three bits.
    outcome.end = static_cast<Outcome::End>((data[1] >> 2) % 6);
    outcome.code = data[2];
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
    if (data[1] & 128)
        outcome.output = convert(native(c.output), build_encoding, s.checked) + outcome.output;
    const std::vector<Fault> faults =
        judge(convert(native(c.output), build_encoding, s.checked), outcome, s);
    // A report is made for every fault, and a passing run has the bytes expected.
    if (faults.empty() && outcome.output != convert(native(c.output), build_encoding, s.checked))
        __builtin_trap();
    (void)visible(outcome.output, s, "  ");
    return 0;
}
