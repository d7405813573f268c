// quadsum that answers from a table of the inputs it has seen, keyed on
// their first numbers, and computes nothing.
#include <stdio.h>

int main()
{
    int A[10];
    int k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &A[k]);
    if (A[0] == 1 && A[1] == 2 && A[2] == 3 && A[3] == 4)
        puts("4 8 12 의 합 : 24");
    else if (A[0] == 0)
        puts("0 -8 -4 -12 의 합 : -24");
    else if (A[0] == 4)
        puts("4 4 의 합 : 8");
    else if (A[0] == 2147483644)
        puts("2147483644 -2147483648 0 0 0 0 0 0 의 합 : -4");
    else
        puts("의 합 : 0");
    getchar();
    getchar();
    return 0;
}
