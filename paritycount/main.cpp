// paritycount: shows a fixed table of eleven integers and counts the even and
// the odd values among its last ten; then waits for Enter.
#include <array>
#include <cerrno>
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

    // Position 0 is shown but lies outside the count.
    const std::array<std::int32_t, 11> ARRAY{0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    std::int32_t even = 0, odd = 0;

    std::puts("*----- 원래 데이타 -----*");
    for (const std::int32_t value : ARRAY)
        std::printf("%2d ", value);
    std::puts("");

    for (std::size_t p = 1; p < 11; ++p) {
        const std::int32_t remainder = ARRAY[p] % 2;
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
