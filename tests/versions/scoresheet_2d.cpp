// A right scoresheet that keeps every score in a two-dimensional array.
#include <stdio.h>

// Sums each student's scores while reading, then ranks the totals against each other.
int main()
{
    int score[5][3];
    int total[5];
    int i, j, rank;

    puts(" 점수를 입력하세요~");
    for (i = 0; i < 5; i++) {
        total[i] = 0;
        for (j = 0; j < 3; j++) {
            scanf("%d", &score[i][j]);
            total[i] += score[i][j];
        }
    }
    for (i = 0; i < 5; i++) {
        // Rank is one plus the number of higher totals, so ties share it.
        rank = 1;
        for (j = 0; j < 5; j++)
            if (total[i] < total[j])
                rank++;
        printf("번호:%d  합계:%d  평균:%.2f  석차:%d\n", i + 1, total[i], total[i] / 3.0f, rank);
    }
    // Takes the line end scanf leaves; the next call waits.
    getchar();
    getchar();
    return 0;
}
