// quadsum that writes each multiple as soon as it reads it: typed one
// number a line at a console, its results come out among the numbers.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++) {
        scanf("%d", &ARRAY[k]);
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    }
    printf("의 합 : %d\n", sum);
    getchar();
    getchar();
    return 0;
}
