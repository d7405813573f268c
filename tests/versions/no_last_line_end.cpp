// quadsum whose sum line lacks its line end: on a terminal it shows only at
// the end, so that the program seems to wait before its results while it is
// in its pause.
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
    printf("의 합 : %d", sum);
    getchar();
    getchar();
    return 0;
}
