// rangesums that sleeps at its end instead of waiting for Enter, to keep a
// window open for a while.
#include <stdio.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

int main()
{
    int even = 0, even_count = 0, odd = 0, odd_count = 0, tens = 0, tens_count = 0, v;

    for (v = 100; v <= 500; v++) {
        if (v % 2 == 1) {
            odd += v;
            odd_count++;
        } else {
            even += v;
            even_count++;
        }
        if (v % 10 == 0) {
            tens += v;
            tens_count++;
        }
    }
    printf("100부터 500까지 짝수의 합 : %d, 개수 : %d\n", even, even_count);
    printf("100부터 500까지 홀수의 합 : %d, 개수 : %d\n", odd, odd_count);
    printf("100부터 500까지 10의 배수의 합 : %d, 개수 : %d\n", tens, tens_count);
    fflush(stdout);
#ifdef _WIN32
    Sleep(10000);
#else
    sleep(10);
#endif
    return 0;
}
