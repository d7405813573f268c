// scoresheet: reads three scores for each of five students and prints each
// student's total, average and rank by total (equal totals share a rank),
// then waits for Enter.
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
            std::fprintf(stderr, "scoresheet: %s: %s\n", what, std::strerror(error));
        else
            std::fprintf(stderr, "scoresheet: %s\n", what);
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

    std::int32_t kor = 0, eng = 0, mat = 0;
    std::array<std::int64_t, 5> S{}; // three 32-bit scores can overflow 32 bits
    std::array<float, 5> A{};

    std::puts(" 점수를 입력하세요~");
    // On a pipe the prompt would wait in the buffer; and nobody is to be asked
    // for input by a prompt that never showed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("cannot write the results", errno);
    for (std::size_t i = 0; i < 5; ++i) {
        read(kor);
        read(eng);
        read(mat);
        S[i] = std::int64_t{kor} + eng + mat;
        A[i] = static_cast<float>(S[i]) / 3.0f;
    }

    errno = 0; // a failed write must not show a read's reason
    for (std::size_t i = 0; i < 5; ++i) {
        int rank = 1;
        for (std::size_t j = 0; j < 5; ++j)
            if (S[i] < S[j])
                ++rank;
        std::printf("번호:%zu  합계:%" PRId64 "  평균:%.2f  석차:%d\n", i + 1, S[i],
                    static_cast<double>(A[i]), rank);
    }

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
