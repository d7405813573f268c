// paritycount whose pause waits for a key on the terminal itself, with echo
// and line editing off, as conio's getch() does (on Windows, getch()
// itself): not on its standard input, where the checker types. It ignores
// SIGTTOU, so that it may set a terminal whose foreground it is not in.
#include <stdio.h>
#ifdef _WIN32
#include <conio.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

static int getch(void)
{
    int terminal = open("/dev/tty", O_RDWR);
    struct termios modes;
    char key = 0;

    signal(SIGTTOU, SIG_IGN);
    tcgetattr(terminal, &modes);
    modes.c_lflag &= ~(ICANON | ECHO);
    tcsetattr(terminal, TCSANOW, &modes);
    if (read(terminal, &key, 1) != 1)
        return EOF;
    return key;
}
#endif

int main()
{
    int ARRAY[11] = {0, 5, 7, 3, 9, 1, 8, 8, 3, 4, 11};
    int even = 0, odd = 0, p;

    puts("*----- 원래 데이타 -----*");
    for (p = 0; p < 11; p++)
        printf("%2d ", ARRAY[p]);
    puts("");
    for (p = 1; p < 11; p++)
        if (ARRAY[p] % 2 == 0)
            even++;
        else
            odd++;
    printf("짝수의 개수: %d , 홀수의 개수: %d\n", even, odd);
    getch();
    return 0;
}
