// trimavg whose pass over the scores never moves on. (at is volatile only so
// that no optimizer may take the loop that never ends for one that does.)
#include <stdio.h>

int main()
{
    int A[10];
    int lowest = 100, highest = 0, total = 0;
    int k;
    volatile int at;

    puts("---- 점 수 입 력 ----");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    at = 0;
    while (at < 10) {
        if (A[at] < lowest)
            lowest = A[at];
        if (A[at] > highest)
            highest = A[at];
        total = A[at];
    }
    printf("%d %d %d\n", lowest, highest, total);
    getchar();
    getchar();
    return 0;
}
