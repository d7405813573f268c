// rangesums whose first two lines lack their line ends, so that its first
// line is too long to show whole: the report cuts it where a character
// starts, never inside one.
#include <stdio.h>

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
    printf("100부터 500까지 짝수의 합 : %d, 개수 : %d", even, even_count);
    printf("100부터 500까지 홀수의 합 : %d, 개수 : %d", odd, odd_count);
    printf("100부터 500까지 10의 배수의 합 : %d, 개수 : %d\n", tens, tens_count);
    getchar();
    return 0;
}
