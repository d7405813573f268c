// A right quadsum that takes more than a second before its results, as a
// slow computation would: it is not waiting for input meanwhile.
#include <stdio.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
#ifdef _WIN32
    Sleep(1200);
#else
    struct timespec pause = {1, 200000000};
    nanosleep(&pause, NULL);
#endif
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
