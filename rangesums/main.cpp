// rangesums: prints the sum and the count of the even numbers, of the odd
// numbers and of the multiples of ten from 100 to 500; then waits for Enter.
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

    std::int32_t even_sum = 0, even_count = 0;
    std::int32_t odd_sum = 0, odd_count = 0;
    std::int32_t ten_sum = 0, ten_count = 0;

    for (std::int32_t v = 100; v <= 500; ++v) {
        if (v % 2 == 1) {
            odd_sum += v;
            ++odd_count;
        } else {
            even_sum += v;
            ++even_count;
        }
        if (v % 10 == 0) {
            ten_sum += v;
            ++ten_count;
        }
    }

    std::printf("100부터 500까지 짝수의 합 : %d, 개수 : %d\n", even_sum, even_count);
    std::printf("100부터 500까지 홀수의 합 : %d, 개수 : %d\n", odd_sum, odd_count);
    std::printf("100부터 500까지 10의 배수의 합 : %d, 개수 : %d\n", ten_sum, ten_count);

    // A write that failed (a full disk, say) must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("rangesums: cannot write the results", errno);
    errno = 0; // so that the reason, if any, is the read's own
    if (std::getchar() == EOF && std::ferror(stdin))
        return fail("rangesums: cannot read the input", errno);
    return 0;
}
