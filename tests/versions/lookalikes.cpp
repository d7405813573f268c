// quadsum whose prompt looks right and is not: its first syllable written
// as three Hangul letters (U+110C U+1165 U+11BC), which a terminal joins
// into 정, and a no-break space (U+00A0) before 10. The texts are UTF-8.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts(" \xe1\x84\x8c\xe1\x85\xa5\xe1\x86\xbc\xec\x88\x98\xc2\xa0"
         "10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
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
