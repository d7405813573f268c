// paritycount that says what system("pause") says, a line the exercise does not have.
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
    puts("계속하려면 아무 키나 누르십시오 . . .");
    getchar();
    return 0;
}
