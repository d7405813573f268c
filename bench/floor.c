/* The least a console program of ours can cost: one line out, one character in. */
#include <stdio.h>

int main(void)
{
    puts("floor");
    getchar();
    return 0;
}
