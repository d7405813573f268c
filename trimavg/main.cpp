// trimavg: reads ten scores, shows them on one line, and prints their average
// with the highest and the lowest left out, and the total of all ten; then
// waits for Enter.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>

int main()
{
    // Says on standard error what failed and, where the failed call set errno,
    // why: "cannot read the input: Is a directory". perror writes the reason;
    // Visual Studio refuses strerror, which would do the same, as unsafe.
    // fail is a lambda, a small function written inside main: between its [ ] it
    // names the variables of main that it uses, none here (with &, it can change them).
    auto fail = [](const char* what, int error) {
        if (error == 0) {
            std::fprintf(stderr, "%s\n", what);
        } else {
            errno = error; // perror gives the reason errno holds
            std::perror(what);
        }
        return 1;
    };

    // Takes the next character of the input, as getchar() does. A read that
    // fails (the input is a directory, say) is not the end of the input: it is
    // noted, with its reason, and nothing is read after it. getc_unlocked
    // (_getc_nolock on Windows) is getchar() without the care it takes for a
    // program that does several things at once: this one does one thing at a
    // time, and that care, taken for every character, would make long input
    // several times slower.
    bool input_failed = false;
    int read_error = 0;
    auto next = [&input_failed, &read_error] {
#ifdef _WIN32
        const int c = _getc_nolock(stdin);
#else
        const int c = getc_unlocked(stdin);
#endif
        if (c == EOF && std::ferror(stdin)) {
            input_failed = true;
            read_error = errno;
        }
        return c;
    };

    // Reads one number as scanf's "%d" does: white space, an optional sign,
    // then digits. Unlike scanf it never makes up a value: a number outside
    // 32 bits fails as text does. After a failure every later read fails
    // too, so the variables keep what they held.
    bool failed = false;
    auto read = [&failed, &input_failed, &next](std::int32_t& value) {
        if (failed || input_failed)
            return;
        errno = 0; // so that a read error gives its own reason
        int c = next();
        // The white space scanf skips: a space, or one of the characters from
        // tab to carriage return (tab, line feed, vertical tab, form feed, CR).
        while (c == ' ' || (c >= '\t' && c <= '\r'))
            c = next();
        const bool negative = c == '-';
        if (c == '-' || c == '+')
            c = next();
        bool digits = false;
        // Past INT32_MAX + 1 a number is out of range whatever its sign, so the
        // magnitude stops growing there, however many digits follow.
        const long long beyond = 2147483649; // INT32_MAX + 2
        long long magnitude = 0;
        for (; c >= '0' && c <= '9'; c = next()) {
            digits = true;
            magnitude = std::min(magnitude * 10 + (c - '0'), beyond);
        }
        std::ungetc(c, stdin); // what ends the number is left for the next read
        const long long number = negative ? -magnitude : magnitude;
        if (!digits || number < INT32_MIN || number > INT32_MAX) {
            failed = true;
            return;
        }
        value = static_cast<std::int32_t>(number);
    };

    std::array<std::int32_t, 10> A{};
    const std::size_t count = 10;
    // The search starts from the bounds of a score, 100 and 0. A score outside
    // them is still read and counted, but then a bound may stand in for the
    // lowest or the highest: ten scores of 200 leave out 100 and 200.
    std::int32_t lowest = 100, highest = 0;
    long long total = 0; // ten 32-bit scores can overflow 32 bits

    std::puts("---- 점 수 입 력 ----");
    // The title must show before the program waits for input: on a pipe
    // it would stay in the buffer. If it can't be written, nobody is asked.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("trimavg: cannot write the results", errno);
    for (std::int32_t& score : A)
        read(score);

    errno = 0; // a failed write must not show a read's reason
    std::puts(" -----     데이타     ------");
    for (const std::int32_t score : A)
        std::printf("%2d ", score);
    std::puts("");

    for (std::size_t k = 0; k < count; ++k) {
        if (A[k] < lowest)
            lowest = A[k];
        if (A[k] > highest)
            highest = A[k];
        total += A[k];
    }
    const float average =
        static_cast<float>(total - highest - lowest) / static_cast<float>(count - 2);

    std::puts("최고점과 최저점을 제외한 ");
    std::printf("평균 : %.2f, 합계:%lld \n", static_cast<double>(average), total);

    // A write that failed (a full disk, say) must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("trimavg: cannot write the results", errno);
    // The exercise's two getchar() calls: the first takes the line end after
    // the last number, the second waits for Enter. After a failed read, neither.
    errno = 0;
    if (!input_failed)
        next();
    if (!input_failed)
        next();
    // A failed read gave the results of input that ended there; it is still a failure.
    if (input_failed)
        return fail("trimavg: cannot read the input", read_error);
    return 0;
}
