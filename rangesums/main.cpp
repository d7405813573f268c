// rangesums: prints the sum and the count of the even numbers, of the odd
// numbers and of the multiples of ten from 100 to 500; then waits for Enter.
#include <cstdint>
#include <cstdio>

int main()
{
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
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("rangesums: cannot write the results");
        return 1;
    }
    std::getchar();
    return 0;
}
