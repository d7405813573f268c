// quadsum that reads its first line only, with fgets and sscanf: numbers
// typed over several lines are never read.
#include <stdio.h>

int main()
{
    int ARRAY[10] = {0};
    char line[256];
    int sum = 0, k;

    puts(" 정수 10개를 입력하세요~ ");
    if (fgets(line, sizeof line, stdin))
        sscanf(line, "%d %d %d %d %d %d %d %d %d %d", &ARRAY[0], &ARRAY[1], &ARRAY[2], &ARRAY[3],
               &ARRAY[4], &ARRAY[5], &ARRAY[6], &ARRAY[7], &ARRAY[8], &ARRAY[9]);
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    printf("의 합 : %d\n", sum);
    getchar();
    return 0;
}
