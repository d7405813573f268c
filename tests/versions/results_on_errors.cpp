// quadsum that writes its prompt on standard output and its results on
// standard error.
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
            fprintf(stderr, "%d ", ARRAY[k]);
        }
    fprintf(stderr, "의 합 : %d\n", sum);
    getchar();
    getchar();
    return 0;
}
