// trimavg that reads its first line only, with fgets and sscanf.
#include <stdio.h>

// Echoes ten scores, then averages them without one highest and one lowest.
int main()
{
    // Entries sscanf finds no number for stay 0 and count as scores.
    int A[10] = {0};
    char line[256];
    int lowest = 100, highest = 0, total = 0;
    int k;

    puts("---- 점 수 입 력 ----");
    if (fgets(line, sizeof line, stdin))
        sscanf(line, "%d %d %d %d %d %d %d %d %d %d", &A[0], &A[1], &A[2], &A[3], &A[4], &A[5],
               &A[6], &A[7], &A[8], &A[9]);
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
    // Scores 1 to 10 give (55 - 10 - 1) / 8 = 5.50; the cast keeps the fraction.
    printf("평균 : %.2f, 합계:%d \n", (float)(total - highest - lowest) / 8, total);
    // fgets took the line end too, so one getchar() is enough to pause.
    getchar();
    return 0;
}
