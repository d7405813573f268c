// paritycount, right on standard output, that writes thirty lines on
// standard error: the report shows the first of them, and counts the rest.
#include <stdio.h>

int main()
{
    int ARRAY[11] = {0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    int even = 0, odd = 0, p;

    puts("*----- 원래 데이타 -----*");
    for (p = 0; p < 11; p++)
        printf("%2d ", ARRAY[p]);
    puts("");
    for (p = 1; p < 11; p++)
        if (ARRAY[p] % 2 == 0)
            even++;
        else
            odd++;
    printf("짝수의 개수: %d , 홀수의 개수: %d\n", even, odd);
    for (p = 1; p <= 30; p++)
        fprintf(stderr, "debug %d\n", p);
    getchar();
    return 0;
}
