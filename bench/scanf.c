/* The yardstick for long input: numbers read as the exercise's C programs
   read them, with CALLS calls of scanf("%d"), or of scanf("%d%d%d") when
   PER_CALL is 3, and then the two characters of the pause.
   Usage: scanf CALLS PER_CALL */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    int calls, per_call, i;
    int a = 0, b = 0, c = 0;
    long long total = 0;

    if (argc != 3)
        return 2;
    calls = atoi(argv[1]);
    per_call = atoi(argv[2]);
    for (i = 0; i < calls; ++i) {
        if (per_call == 3)
            scanf("%d%d%d", &a, &b, &c);
        else
            scanf("%d", &a);
        total += (long long)a + b + c;
    }
    printf("%lld\n", total);
    getchar();
    getchar();
    return 0;
}
