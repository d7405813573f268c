// paritycount whose display loop counts the wrong way, and never ends.
#include <stdio.h>

int main()
{
    int ARRAY[11] = {0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    long p;

    puts("*----- 원래 데이타 -----*");
    for (p = 0; p < 11; p--)
        printf("%2d ", ARRAY[0]);
    getchar();
    return 0;
}
