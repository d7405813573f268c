// paritycount: shows a fixed table of eleven integers and counts the even and
// the odd values among its last ten; then waits for Enter.
#include <array>
#include <cerrno>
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

    // Position 0 is shown but lies outside the count.
    const std::array<std::int32_t, 11> ARRAY{0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    std::int32_t even = 0, odd = 0;

    std::puts("*----- 원래 데이타 -----*");
    for (const std::int32_t value : ARRAY)
        std::printf("%2d ", value);
    std::puts("");

    for (std::size_t p = 1; p < 11; ++p) {
        const std::int32_t remainder = ARRAY[p] % 2; // truncates: -3 leaves -1, still odd
        if (remainder == 0)
            ++even;
        else
            ++odd;
    }
    std::printf("짝수의 개수: %d , 홀수의 개수: %d\n", even, odd);

    // A write that failed (a full disk, say) must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("paritycount: cannot write the results", errno);
    errno = 0; // so that the reason, if any, is the read's own
    if (std::getchar() == EOF && std::ferror(stdin))
        return fail("paritycount: cannot read the input", errno);
    return 0;
}
