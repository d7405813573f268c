// trimavg: reads ten scores, shows them on one line, and prints their average
// with the highest and the lowest left out, and the total of all ten; then
// waits for Enter.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>

int main()
{
    // One line on standard error, with the reason only where the failed call
    // gave one. perror, not strerror, gives it: a Visual Studio project's SDL
    // checks, on by default, refuse strerror as unsafe. The line is written in
    // one call, as Windows's perror writes past the stream's buffer.
    auto fail = [](const char* what, int error) {
        if (error == 0) {
            std::fprintf(stderr, "%s\n", what);
        } else {
            errno = error;
            std::perror(what);
        }
        return 1;
    };

    // Every character read comes through here. The C library reads again
    // after an error that cleared up; here the input ends at the first one,
    // which is kept with its own reason. Once it has failed nothing calls
    // this again: a number ends at the EOF, and the next number and each
    // character of the pause look at input_failed first, which is cheaper
    // than a look at it for every character.
    bool input_failed = false;
    int read_error = 0;
    auto next = [&input_failed, &read_error] {
        // One thread reads, so the stream needs no lock; taking it for each
        // character would cost several times what scanf does on long input.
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

    // Reads one number as "%d" does, but soundly: the value is that of all its
    // digits, and one outside 32 bits fails like text does. After one failure
    // every read fails, so the variables keep what they held and the input
    // stays where it stopped.
    bool failed = false;
    auto read = [&failed, &input_failed, &next](std::int32_t& value) {
        if (failed || input_failed)
            return;
        errno = 0; // so that a read error gives its own reason
        int c = next();
        for (;;) {
            // Long padding is a run of spaces: taking four a turn, with one test
            // each, keeps it below scanf's time (glibc 2.41's too).
            while (c == ' ' && (c = next()) == ' ' && (c = next()) == ' ' && (c = next()) == ' ')
                c = next();
            // c is no space here, so what white space is left is tab to carriage return.
            if (c < '\t' || c > '\r')
                break;
            c = next();
        }
        const bool negative = c == '-';
        if (c == '-' || c == '+')
            c = next();
        bool digits = false;
        // Out of range with either sign; the magnitude stops there, however many digits follow.
        const std::int64_t beyond = std::int64_t{INT32_MAX} + 2;
        std::int64_t magnitude = 0;
        for (; c >= '0' && c <= '9'; c = next()) {
            digits = true;
            magnitude = std::min(magnitude * 10 + (c - '0'), beyond);
        }
        std::ungetc(c, stdin);
        const std::int64_t number = negative ? -magnitude : magnitude;
        if (!digits || number < INT32_MIN || number > INT32_MAX) {
            failed = true;
            return;
        }
        value = static_cast<std::int32_t>(number);
    };

    std::array<std::int32_t, 10> A{};
    const std::size_t count = 10;
    // Scores lie in 0 to 100, so the bounds themselves are the starting extremes.
    std::int32_t lowest = 100, highest = 0;
    std::int64_t total = 0; // ten 32-bit scores can overflow 32 bits

    std::puts("---- 점 수 입 력 ----");
    // On a pipe the title would wait in the buffer; and nobody is to be asked
    // for input by a title that never showed.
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
    std::printf("평균 : %.2f, 합계:%" PRId64 " \n", static_cast<double>(average), total);

    // A write that failed (a full disk, say) must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("trimavg: cannot write the results", errno);
    errno = 0;
    for (int k = 0; k < 2 && !input_failed; ++k)
        next();
    // A failed read left results as the end of input would; it is still no success.
    if (input_failed)
        return fail("trimavg: cannot read the input", read_error);
    return 0;
}
