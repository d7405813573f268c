// quadsum whose prompt holds what a terminal acts on: an escape sequence
// that sets its title, and a vertical tab.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts("\x1b]0;pwned\x07 정수 10개를 입력하세요~\v");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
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
