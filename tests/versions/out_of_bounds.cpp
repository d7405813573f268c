// quadsum whose loop goes one past the end of its array, built with
// AddressSanitizer, which stops it there with a report on standard error.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int count = 10, sum = 0, remaining, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
    for (remaining = count; remaining >= 0; remaining--)
        if (ARRAY[count - remaining] % 4 == 0) {
            sum += ARRAY[count - remaining];
            printf("%d ", ARRAY[count - remaining]);
        }
    printf("의 합 : %d\n", sum);
    getchar();
    getchar();
    return 0;
}
