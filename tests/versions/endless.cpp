// trimavg whose pass over the scores never moves on.
#include <stdio.h>

int main()
{
    int A[10];
    int lowest = 100, highest = 0, total = 0;
    int k;

    puts("---- 점 수 입 력 ----");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    k = 0;
    while (k < 10) {
        if (A[k] < lowest)
            lowest = A[k];
        if (A[k] > highest)
            highest = A[k];
        total = A[k];
    }
    printf("%d %d %d\n", lowest, highest, total);
    getchar();
    getchar();
    return 0;
}
