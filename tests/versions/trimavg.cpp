// A learner's own trimavg, written plainly with scanf: it is to pass the
// exercise's own cases.
#include <stdio.h>

int main()
{
    int A[10];
    int count = 10;
    int lowest = 100, highest = 0, total = 0;
    int k;
    float average;

    puts("---- 점 수 입 력 ----");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    puts(" -----     데이타     ------");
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
    average = (float)(total - highest - lowest) / (count - 2);
    puts("최고점과 최저점을 제외한 ");
    printf("평균 : %.2f, 합계:%d \n", average, total);
    getchar();
    getchar();
    return 0;
}
