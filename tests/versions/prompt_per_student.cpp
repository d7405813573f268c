// scoresheet that asks for each student's scores anew: typed one number a
// line, its prompt shows again among the numbers.
#include <stdio.h>

int main()
{
    int kor, eng, mat;
    int S[5];
    float A[5];
    int i, j, rank;

    for (i = 0; i < 5; i++) {
        puts(" 점수를 입력하세요~");
        scanf("%d%d%d", &kor, &eng, &mat);
        S[i] = kor + eng + mat;
        A[i] = S[i] / 3.0f;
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
