// quadsum that forgot to read: it sums the ten zeros it starts with.
#include <stdio.h>

int main()
{
    int ARRAY[10] = {0};
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    printf("의 합 : %d\n", sum);
    return 0;
}
