// scoresheet that reads four scores a student, so it waits for more numbers
// than the exercise gives.
#include <stdio.h>

int main()
{
    int kor, eng, mat, art;
    int S[5];
    int i;

    puts(" 점수를 입력하세요~");
    for (i = 0; i < 5; i++) {
        scanf("%d%d%d%d", &kor, &eng, &mat, &art);
        S[i] = kor + eng + mat + art;
    }
    for (i = 0; i < 5; i++)
        printf("번호:%d  합계:%d\n", i + 1, S[i]);
    getchar();
    getchar();
    return 0;
}
