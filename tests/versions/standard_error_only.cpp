// quadsum that writes everything on standard error, none on standard output.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    fputs(" 정수 10개를 입력하세요~ \n", stderr);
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
