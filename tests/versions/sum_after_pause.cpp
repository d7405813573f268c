// quadsum that pauses between its results: the multiples show (flushed, as
// they are at a terminal), and their sum only after one more Enter, as the
// program ends.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    fflush(stdout);
    getchar();
    getchar();
    printf("의 합 : %d\n", sum);
    return 0;
}
