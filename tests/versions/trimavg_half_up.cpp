// A right trimavg that rounds an average exactly halfway up (77.625 to
// 77.63), where the C library takes it to the even digit: which way is left
// to whoever writes it.
#include <math.h>
#include <stdio.h>

int main()
{
    int A[10];
    int lowest = 100, highest = 0, total = 0;
    int k;

    puts("---- 점 수 입 력 ----");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    puts(" -----     데이타     ------");
    for (k = 0; k < 10; k++)
        printf("%2d ", A[k]);
    puts("");
    for (k = 0; k < 10; k++) {
        if (A[k] < lowest)
            lowest = A[k];
        if (A[k] > highest)
            highest = A[k];
        total += A[k];
    }
    puts("최고점과 최저점을 제외한 ");
    printf("평균 : %.2f, 합계:%d \n", floor((total - highest - lowest) * 100.0 / 8 + 0.5) / 100,
           total);
    getchar();
    getchar();
    return 0;
}
