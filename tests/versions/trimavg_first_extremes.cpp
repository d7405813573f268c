// A right trimavg that starts the highest and the lowest from the first
// score rather than from 100 and 0: the same for every score in 0 to 100.
#include <stdio.h>

int main()
{
    int A[10];
    int lowest, highest, total = 0;
    int k;

    puts("---- 점 수 입 력 ----");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    puts(" -----     데이타     ------");
    for (k = 0; k < 10; k++)
        printf("%2d ", A[k]);
    puts("");
    lowest = highest = A[0];
    for (k = 0; k < 10; k++) {
        if (A[k] < lowest)
            lowest = A[k];
        if (A[k] > highest)
            highest = A[k];
        total += A[k];
    }
    puts("최고점과 최저점을 제외한 ");
    printf("평균 : %.2f, 합계:%d \n", (total - highest - lowest) / 8.0f, total);
    getchar();
    getchar();
    return 0;
}
