// quadsum whose pause reads the terminal (/dev/tty) and not its standard
// input. Where the numbers come from that terminal too, as at a console,
// it is the same; where they come from elsewhere, nobody types there. It
// sleeps a moment first, so that its read is seen as it waits, never just
// after the last number was read.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main()
{
    int ARRAY[10];
    int sum = 0, k;
    char key = 0;

    puts(" 정수 10개를 입력하세요~ ");
    for (k = 0; k < 10; k++)
        scanf("%d", &ARRAY[k]);
    for (k = 0; k < 10; k++)
        if (ARRAY[k] % 4 == 0) {
            sum += ARRAY[k];
            printf("%d ", ARRAY[k]);
        }
    printf("의 합 : %d\n", sum);
    fflush(stdout);
    usleep(200000);
    int terminal = open("/dev/tty", O_RDONLY);
    if (read(terminal, &key, 1) != 1)
        return 1;
    return 0;
}
