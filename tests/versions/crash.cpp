// quadsum that crashes once it has read its numbers, as a write through a
// null pointer does (by the signal itself on POSIX, so that a sanitizer's
// own report does not stand in for it).
#include <signal.h>
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
#ifdef _WIN32
    volatile int* nowhere = NULL;
    *nowhere = ARRAY[0];
#else
    signal(SIGSEGV, SIG_DFL);
    raise(SIGSEGV);
#endif
    return 0;
}
