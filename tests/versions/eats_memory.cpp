// paritycount that keeps a new copy of its table in a loop that never
// ends, and so takes memory until it is stopped (at 2 GiB it stops by
// itself, so that a checker that fails to stop it does not take the machine).
#include <stdio.h>
#include <stdlib.h>

int main()
{
    int ARRAY[11] = {0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    int p;
    size_t held;

    puts("*----- 원래 데이타 -----*");
    for (p = 0; p < 11; p++)
        printf("%2d ", ARRAY[p]);
    puts("");
    fflush(stdout);
    for (held = 0; held < (size_t)2 << 30; held += sizeof ARRAY * 100000) {
        // volatile, or the compiler may see that nobody reads them, and make none
        volatile int* copies = (volatile int*)malloc(sizeof ARRAY * 100000);
        if (copies == NULL)
            break;
        for (p = 0; p < 100000 * 11; p++)
            copies[p] = ARRAY[p % 11];
    }
    getchar();
    return 0;
}
