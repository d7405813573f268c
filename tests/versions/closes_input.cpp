// quadsum that closes its standard input once the numbers are read, then
// waits for Enter by reading up to a line end: every read now gives EOF at
// once, and the loop never ends.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
    fclose(stdin);
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    printf("의 합 : %d\n", sum);
    while (getchar() != '\n')
        ;
    return 0;
}
