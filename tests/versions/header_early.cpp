// trimavg that shows its data line before it reads the scores: at a
// console it stands above the scores typed, though in the end the bytes
// are the same.
#include <stdio.h>

int main()
{
    int A[10];
    int count = 10, lowest = 100, highest = 0, total = 0, k;

    puts("---- 점 수 입 력 ----");
    puts(" -----     데이타     ------");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    for (k = 0; k < 10; k++)
        printf("%2d ", A[k]);
    puts("");
    for (k = 0; k < count; k++) {
        if (A[k] < lowest)
            lowest = A[k];
        if (A[k] > highest)
            highest = A[k];
        total += A[k];
    }
    puts("최고점과 최저점을 제외한 ");
    printf("평균 : %.2f, 합계:%d \n", (float)(total - highest - lowest) / (count - 2), total);
    getchar();
    getchar();
    return 0;
}
