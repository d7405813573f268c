// quadsum that shows its prompt only once it has read the numbers: typed
// at a console, the user sees nothing to answer.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    printf("의 합 : %d\n", sum);
    getchar();
    getchar();
    return 0;
}
