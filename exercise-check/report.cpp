/*
 * Turns the results of checked programs into a text for a reader, JSON lines for a script, or an
 * exit status, and returns them without writing anything itself. Each of the three goes through
 * the programs in the order given and asks first whether a program could be checked at all, since
 * only then do its results mean anything. The verdict rests on one tally of the exercise's own
 * cases, made afresh wherever it is needed, so the text, the JSON and the status agree. The
 * project's cases are tallied the same way but never change the verdict. No state is kept between
 * calls.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::size_t blocks_shown = 3; // of the faults told in full; the rest in a line each

// The tally of one group, where total is the sum of the other three. `first` points into the
// results of the Checked that was counted, so that object must outlive the tally and its results
// must not change meanwhile. A group with no results gives all_passed() as true, which is why
// cannot_code has to be tested before the verdict is used.
struct Count {
    std::size_t total = 0, passed = 0, failed = 0, not_run = 0;
    const Result* first = nullptr; // the first that failed
    // Every one of them run, and passed: the verdict.
    bool all_passed() const { return failed == 0 && not_run == 0; }
};

Count count(const Checked& c, Group group)
{
    Count n;
    for (const Result& r : c.results) {
        if (r.group != group)
            continue;
        ++n.total;
        // Asked before passed(), so that a case that was not run cannot count as passed for want
        // of faults.
        if (!r.run)
            ++n.not_run;
        else if (passed(r))
            ++n.passed;
        else if (++n.failed == 1)
            n.first = &r;
    }
    return n;
}

// A fault in short: its first sentence.
std::string headline(const Fault& fault)
{
    std::string line = fault.text.substr(0, fault.text.find('\n'));
    // A full stop ends the sentence only with a space after it, so "3.5" stays whole. Where
    // nothing is found, find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find(". "));
    // The result goes inside brackets or at the end of a line, where the mark that led to the next
    // line would be left hanging: "The output differs:\n..." becomes "The output differs".
    while (!line.empty() && (line.back() == ':' || line.back() == '.'))
        line.pop_back();
    return line;
}

// The result must hold at least one fault, as front() is taken without a test.
std::string first_failure(const Result& r, const Settings& s)
{
    return say(s, "첫 실패: {1}({2})", "First failure: {1} ({2})",
               {r.name, headline(r.faults.front())});
}

// "12 of the 12 passed", or how many failed and were not run.
std::string tally(const Count& n, const Settings& s)
{
    const std::string total = std::to_string(n.total), failed = std::to_string(n.failed),
                      not_run = std::to_string(n.not_run);
    if (n.all_passed())
        return say(s, "테스트 케이스 {1}개를 모두 통과했습니다.", "all {1} test cases passed.",
                   {total});
    // A count of zero cases would fit here too, with 0 failed of 0, but the test above has already
    // taken it.
    if (n.not_run == 0 && n.failed == n.total)
        return say(s, "테스트 케이스 {1}개가 모두 실패했습니다.", "all {1} test cases failed.",
                   {total});
    // The placeholders are numbered because the two languages name the counts in a different
    // order: for 3 failed of 12, Korean gives the 12 first and English the 3.
    if (n.not_run == 0)
        return say(s, "테스트 케이스 {1}개 중 {2}개가 실패했습니다.",
                   "{2} of the {1} test cases failed.", {total, failed});
    // Left for a check that stopped early: with 4 passed, 1 failed and 7 not run, it reads "1 of
    // the 12 test cases failed, and the 7 after it were not run."
    return say(s, "테스트 케이스 {1}개 중 {2}개가 실패했고, 그 뒤의 {3}개는 실행하지 않았습니다.",
               "{2} of the {1} test cases failed, and the {3} after it were not run.",
               {total, failed, not_run});
}

// The same sentence opens and closes a report. Only the closing one, with `last` set, adds the
// first failure, as it stands far below the details by then.
std::string verdict(const Checked& c, const Asked& asked, const Settings& s, bool last)
{
    const Count n = count(c, Group::exercise);
    if (n.all_passed())
        return say(s, "통과: {1} 문제의 {2}", "PASS: the exercise {1}: {2}",
                   {asked.exercise.program, tally(n, s)});
    std::string line = say(s, "실패: {1} 문제의 {2}", "FAIL: the exercise {1}: {2}",
                           {asked.exercise.program, tally(n, s)});
    // `first` is null when cases were left unrun but none failed.
    if (last && n.first != nullptr)
        line.append(" ").append(first_failure(*n.first, s));
    return line;
}

std::string typed_lines(const Result& r, const Settings& s)
{
    if (r.typed.empty())
        return say(s, "  입력한 것({1}): 없음(입력이 바로 끝남)",
                   "  typed ({1}): nothing (the input ends at once)", {r.name}) +
               "\n";
    Settings as_typed = s;
    as_typed.checked = build_encoding; // the table's bytes, not the program's
    return say(s, "  입력한 것({1}):", "  typed ({1}):", {r.name}) + "\n    " +
           visible(native(r.typed), as_typed, "    ") + "\n";
}

// A heading that lists names, broken after a comma wherever it would pass
// 78 columns, so that an 80-column terminal shows it as written.
std::string wrapped(const std::string& heading)
{
    std::string lines;
    std::size_t column = 0;
    for (std::size_t at = 0; at < heading.size();) {
        std::size_t end = heading.find(", ", at);
        // The piece keeps its comma and stops before the space; the last line of the loop skips
        // that space, and it is put back below only if the line goes on.
        end = end == std::string::npos ? heading.size() : end + 1;
        const std::string piece = heading.substr(at, end - at);
        // Columns and not bytes, since a Hangul character takes more bytes than columns.
        const std::size_t width = columns(piece);
        // The 1 is the space between. At column 70 a piece of 7 just fits, 70 + 1 + 7 = 78, while
        // one of 8 starts a new line and leaves the column at 4 + 8 = 12. The first piece is never
        // broken off, however wide.
        if (column > 0 && column + 1 + width > 78) {
            lines += "\n    ";
            column = 4;
        } else if (column > 0) {
            lines += " ";
            ++column;
        }
        lines += piece;
        column += width;
        at = end == heading.size() ? end : end + 1;
    }
    return lines;
}

// The failed cases of one group, those that share their faults told once.
std::string details(const Checked& c, Group group, const Settings& s)
{
    struct Block {
        std::vector<const Result*> results;
    };
    // In the order in which each set of faults first appears. A block is made with one result in
    // it, so its front() is there to compare with.
    std::vector<Block> blocks;
    for (const Result& r : c.results) {
        if (r.group != group || passed(r) || !r.run)
            continue;
        Block* same = nullptr;
        for (Block& b : blocks) {
            const std::vector<Fault>& theirs = b.results.front()->faults;
            // The sizes come first because std::equal, given three iterators, would read past the
            // end of a shorter second list. The texts are compared, not the codes, so faults of
            // one kind that differ in what they show stay apart.
            if (theirs.size() == r.faults.size() &&
                std::equal(theirs.begin(), theirs.end(), r.faults.begin(),
                           [](const Fault& x, const Fault& y) { return x.text == y.text; }))
                same = &b;
        }
        // `same` points into `blocks`, so it is used before anything more is added there, which
        // could move the blocks.
        if (same != nullptr)
            same->results.push_back(&r);
        else
            blocks.push_back({{&r}});
    }
    std::string shown;
    for (std::size_t i = 0; i < blocks.size() && i < blocks_shown; ++i) {
        const std::vector<const Result*>& results = blocks[i].results;
        std::string names;
        for (const Result* r : results)
            names += (names.empty() ? "" : ", ") + r->name;
        shown += wrapped(results.size() == 1
                             ? say(s, "실패: {1}", "FAILED: {1}", {names})
                             : say(s, "실패: {1}(테스트 케이스 {2}개, 모두 같은 잘못)",
                                   "FAILED: {1} ({2} test cases, all with the same fault)",
                                   {names, std::to_string(results.size())}));
        shown.append("\n").append(typed_lines(*results.front(), s));
        // The faults and the typed input are those of the first case in the block; the others
        // share the faults but may have been given other input.
        for (const Fault& f : results.front()->faults)
            shown += "  " + f.text + "\n";
        shown += "\n";
    }
    if (blocks.size() > blocks_shown) {
        shown += say(s, "그 밖에 실패한 테스트 케이스:", "Other test cases that failed:") + "\n";
        // A line for each case here, not for each block: with five blocks, every case of the
        // fourth and fifth is named.
        for (std::size_t i = blocks_shown; i < blocks.size(); ++i)
            for (const Result* r : blocks[i].results)
                shown += "  " + r->name + ": " + headline(r->faults.front()) + "\n";
        shown += "\n";
    }
    return shown;
}

std::string project_part(const Checked& c, const Asked& asked, const Settings& s)
{
    const Count n = count(c, Group::project);
    if (asked.project_cases == 0)
        return "";
    // Taken from the list of cases and not from the results, so that the number is right when the
    // project's cases were not run.
    const std::string total = std::to_string(asked.project_cases);
    if (!asked.project && asked.project_cases == 1)
        return say(s,
                   "문제가 정하지 않은 입력으로 만든 프로젝트의 테스트 케이스 1개는\n판정에 넣지 "
                   "않습니다. 그 결과를 보려면 --project를 붙이세요.",
                   "The project's own test case, of an input the exercise leaves open, does not\n"
                   "count: --project shows it.") +
               "\n";
    if (!asked.project)
        return say(s,
                   "문제가 정하지 않은 입력으로 만든 프로젝트의 테스트 케이스 {1}개는\n판정에 넣지 "
                   "않습니다. 그 결과를 보려면 --project를 붙이세요.",
                   "The project's own {1} test cases, of inputs the exercise leaves open, do not\n"
                   "count: --project shows them.",
                   {total}) +
               "\n";
    std::string shown = say(s,
                            "프로젝트의 테스트 케이스(문제가 정하지 않은 입력, 판정에 넣지 않음): "
                            "{1}개 중 {2}개 통과.",
                            "The project's own test cases (inputs the exercise leaves open, "
                            "which do not count): {2} of {1} passed.",
                            {total, std::to_string(n.passed)}) +
                        "\n";
    // Told in full like the exercise's own, though the verdict does not count them.
    if (n.failed > 0)
        shown.append("\n").append(details(c, Group::project, s));
    return shown;
}

std::string seed_line(const Asked& asked, const Settings& s)
{
    const std::string seed = std::to_string(asked.seed);
    return say(s,
               "random_으로 시작하는 테스트 케이스는 검사할 때마다 입력을 새로 만듭니다.\n"
               "이번 시드는 {1}입니다.\n"
               "같은 입력으로 다시 검사하려면 --seed={1} 옵션을 붙이세요.",
               "The test cases named random_ are drawn anew at each check, this time from\n"
               "seed {1}; --seed={1} checks with the same inputs again.",
               {seed}) +
           "\n";
}

// Looks at the cases of both groups, passed or not. With 0 as its start, rfind can match only at
// the beginning of the name, so "random_" further on does not count.
bool has_drawn(const Checked& c)
{
    for (const Result& r : c.results)
        if (r.name.rfind("random_", 0) == 0)
            return true;
    return false;
}

std::string report_one(const Checked& c, const Asked& asked, const Settings& s)
{
    if (!c.cannot_code.empty())
        return say(s, "검사하지 못했습니다: {1}: {2}", "Could not check {1}: {2}",
                   {shown_name(c.file), c.cannot}) +
               "\n" + c.hint + (c.hint.empty() ? "" : "\n");
    const Count n = count(c, Group::exercise);
    const bool failed = !n.all_passed();
    std::string shown = verdict(c, asked, s, false) + "\n";
    if (failed)
        shown.append("\n").append(details(c, Group::exercise, s));
    shown += project_part(c, asked, s);
    if (failed && has_drawn(c))
        shown += seed_line(asked, s);
    // legend() is handed the text built so far, so a part that it may have to explain must be
    // added above this line.
    shown += legend(shown, s);
    return shown + verdict(c, asked, s, true) + "\n";
}

std::string one_line(const Checked& c, const Settings& s)
{
    const std::string file = shown_name(c.file);
    if (!c.cannot_code.empty())
        return say(s, "검사하지 못함: {1}: {2}", "ERROR: {1}: {2}", {file, c.cannot});
    const Count n = count(c, Group::exercise);
    if (n.all_passed())
        return say(s, "통과: {1}: {2}", "PASS: {1}: {2}", {file, tally(n, s)});
    // The failure follows on the same line, so that each program keeps to one line in a list of
    // several.
    std::string line = say(s, "실패: {1}: {2}", "FAIL: {1}: {2}", {file, tally(n, s)});
    if (n.first != nullptr)
        line.append(" ").append(first_failure(*n.first, s));
    return line;
}

std::string report_several(const std::vector<Checked>& all, const Asked& asked, const Settings& s)
{
    std::string shown;
    std::size_t good = 0, bad = 0, not_checked = 0;
    bool drawn_failed = false;
    for (const Checked& c : all) {
        shown += one_line(c, s) + "\n";
        const Count n = count(c, Group::exercise);
        // Tested before the tally is used: a program that could not be checked may have no
        // results, and all_passed() would then call it good.
        if (!c.cannot_code.empty())
            ++not_checked;
        else if (n.all_passed())
            ++good;
        else {
            ++bad;
            drawn_failed = drawn_failed || has_drawn(c);
        }
    }
    // Once for the whole list, as the seed is shared by all the programs, and only when one that
    // failed had drawn cases.
    if (drawn_failed)
        shown += seed_line(asked, s);
    return shown +
           say(s, "{1} 문제: 프로그램 {2}개 중 {3}개 통과, {4}개 실패, {5}개 검사하지 못함.",
               "The exercise {1}: of {2} programs, {3} passed, {4} failed, {5} could not "
               "be checked.",
               {asked.exercise.program, std::to_string(all.size()), std::to_string(good),
                std::to_string(bad), std::to_string(not_checked)}) +
           "\n";
}

// Bytes as UTF-8: a name in CP949 converted, any other byte that is no
// character as U+FFFD.
std::string utf8_of(std::string_view bytes)
{
    std::string text(bytes);
    // Only finds out whether the whole text is UTF-8 already; a text that is passes unchanged.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_at(text, at, Encoding::utf8);
        if (length == 0) {
            // One bad byte has the whole text converted from the original bytes, not just the rest
            // of it. The loop must end here, since `at` was a place in the old text.
            text = convert(bytes, Encoding::cp949, Encoding::utf8);
            break;
        }
        at += length;
    }
    std::string clean;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_at(text, at, Encoding::utf8);
        if (length == 0) {
            clean += "\xef\xbf\xbd";
            // One byte at a time, so that a character right after the bad byte is still found.
            ++at;
        } else {
            clean += text.substr(at, length);
            at += length;
        }
    }
    return clean;
}

std::string json_text(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : utf8_of(text)) {
        // Where char is signed, a byte of a Korean character is negative and would pass for a
        // control character below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string json_count(const Count& n)
{
    return "{\"passed\":" + std::to_string(n.passed) + ",\"failed\":" + std::to_string(n.failed) +
           ",\"not_run\":" + std::to_string(n.not_run) + "}";
}

// Each line repeats the file and the exercise, so that a script can read it alone. Codes are put
// in as they are, without json_text(), so they must hold no quote, backslash or control character.
std::string json_lines(const Checked& c, const Asked& asked)
{
    const std::string head =
        "{\"file\":" + json_text(c.file) + ",\"exercise\":" + json_text(asked.exercise.program);
    // A program that could not be checked gets this one line, with no cases and no totals.
    if (!c.cannot_code.empty())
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
    // Both groups are given in numbers, but "result" follows the exercise's own cases alone.
    const Count own = count(c, Group::exercise), project = count(c, Group::project);
    return lines + head + ",\"result\":\"" + (own.all_passed() ? "pass" : "fail") +
           "\",\"seed\":" + std::to_string(asked.seed) + ",\"exercise_cases\":" + json_count(own) +
           ",\"project_cases\":" + json_count(project) + "}\n";
}

} // namespace

std::string report(const std::vector<Checked>& all, const Asked& asked, const Settings& settings)
{
    // An empty list goes to the second form too, so front() is taken only where there is a
    // program.
    return all.size() == 1 ? report_one(all.front(), asked, settings)
                           : report_several(all, asked, settings);
}

std::string json_report(const std::vector<Checked>& all, const Asked& asked)
{
    std::string lines;
    for (const Checked& c : all)
        lines += json_lines(c, asked);
    return lines;
}

int status_of(const std::vector<Checked>& all)
{
    int status = 0;
    for (const Checked& c : all) {
        // Returns at once because 2 outranks the rest, while a failure only sets 1 and the loop
        // goes on: a program that failed, then one that could not be checked, gives 2.
        if (!c.cannot_code.empty())
            return 2;
        const Count n = count(c, Group::exercise);
        if (!n.all_passed())
            status = 1;
    }
    return status;
}
