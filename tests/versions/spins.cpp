// quadsum stuck in a loop before it reads a number: it is busy, not waiting
// for input, and the report must not say that it waits.
#include <stdio.h>

int main()
{
    volatile int k = 0;

    puts(" 정수 10개를 입력하세요~ ");
    while (k < 10)
        k = k * 2;
    return 0;
}
