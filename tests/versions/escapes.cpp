// quadsum whose prompt holds what a terminal acts on or does not show: an
// escape sequence that sets its title, a vertical tab, a space of no width
// (U+200B, in UTF-8, and then a space, which no CP949 character holds) and
// a middle dot, the report's own mark for a space.
#include <stdio.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;

    puts("\x1b]0;pwned\x07 정수 10개를 입력하세요~\v\xe2\x80\x8b ·");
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
