// scoresheet that divides the total by 3 in integers, so that the average
// loses its fraction: one mistake that shows in almost every test case.
#include <stdio.h>

int main()
{
    int kor, eng, mat;
    int S[5];
    float A[5];
    int i, j, rank;

    puts(" 점수를 입력하세요~");
    for (i = 0; i < 5; i++) {
        scanf("%d%d%d", &kor, &eng, &mat);
        S[i] = kor + eng + mat;
        A[i] = S[i] / 3;
    }
    for (i = 0; i < 5; i++) {
        rank = 1;
        for (j = 0; j < 5; j++)
            if (S[i] < S[j])
                rank++;
        printf("번호:%d  합계:%d  평균:%.2f  석차:%d\n", i + 1, S[i], A[i], rank);
    }
    getchar();
    getchar();
    return 0;
}
