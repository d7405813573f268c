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
#include <cstring>

int main()
{
    // One line on standard error, with the reason only where the failed call gave one.
    auto fail = [](const char* what, int error) {
        if (error != 0)
            std::fprintf(stderr, "trimavg: %s: %s\n", what, std::strerror(error));
        else
            std::fprintf(stderr, "trimavg: %s\n", what);
        return 1;
    };

    // Every character read comes through here, so that a read error is kept
    // with its own reason, not one left over from another call. The C library
    // reads again after an error that cleared up; here the input ends at it.
    int read_error = 0;
    auto next = [&read_error] {
        if (std::ferror(stdin))
            return EOF;
        errno = 0;
        const int c = std::getchar();
        if (c == EOF && std::ferror(stdin))
            read_error = errno;
        return c;
    };

    // Reads one number as "%d" does, but soundly: the value is that of all its
    // digits, and one outside 32 bits fails like text does. After one failure
    // every read fails, so the variables keep what they held and the input
    // stays where it stopped.
    bool failed = false;
    auto read = [&failed, &next](std::int32_t& value) {
        if (failed)
            return;
        int c = next();
        while (c == ' ' || (c >= '\t' && c <= '\r'))
            c = next();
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
        return fail("cannot write the results", errno);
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
        return fail("cannot write the results", errno);
    next();
    next();
    // A failed read left results as the end of input would; it is still no success.
    if (std::ferror(stdin))
        return fail("cannot read the input", read_error);
    return 0;
}
