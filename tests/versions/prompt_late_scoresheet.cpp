// scoresheet that shows its prompt only once it has read every score.
#include <stdio.h>

int main()
{
    int kor[5], eng[5], mat[5];
    int S[5];
    int i, j, rank;

    for (i = 0; i < 5; i++)
        scanf("%d%d%d", &kor[i], &eng[i], &mat[i]);
    puts(" 점수를 입력하세요~");
    for (i = 0; i < 5; i++)
        S[i] = kor[i] + eng[i] + mat[i];
    for (i = 0; i < 5; i++) {
        rank = 1;
        for (j = 0; j < 5; j++)
            if (S[i] < S[j])
                rank++;
        printf("번호:%d  합계:%d  평균:%.2f  석차:%d\n", i + 1, S[i], S[i] / 3.0f, rank);
    }
    getchar();
    getchar();
    return 0;
}
