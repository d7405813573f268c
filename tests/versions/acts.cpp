// What the runner's tests run: a program that acts as $ACT says, and adds
// the process id of each process it is or starts to the file $PIDS, so that
// a test can see that none of them is left.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

void note_pid()
{
    const char* name = getenv("PIDS");
    FILE* pids = name == nullptr ? nullptr : fopen(name, "a");
    if (pids == nullptr)
        return;
#ifdef _WIN32
    fprintf(pids, "%lu\n", GetCurrentProcessId());
#else
    fprintf(pids, "%ld\n", static_cast<long>(getpid()));
#endif
    fclose(pids);
}

// How many ids $PIDS holds.
int noted()
{
    const char* name = getenv("PIDS");
    FILE* pids = name == nullptr ? nullptr : fopen(name, "r");
    int lines = 0;
    for (int c; pids != nullptr && (c = getc(pids)) != EOF;)
        lines += c == '\n';
    if (pids != nullptr)
        fclose(pids);
    return lines;
}

void nap()
{
#ifdef _WIN32
    Sleep(10);
#else
    usleep(10'000);
#endif
}

// Until the processes started have noted their ids, for ten seconds at most,
// so that a test finds them all.
void await_noted(int count)
{
    for (int turn = 0; turn < 1000 && getenv("PIDS") != nullptr && noted() < count; ++turn)
        nap();
}

void sleep_on()
{
    for (;;) {
#ifdef _WIN32
        Sleep(60'000);
#else
        sleep(60);
#endif
    }
}

// Takes memory, every page of it, up to `most` bytes; then sleeps.
void eat(size_t most)
{
    const size_t chunk = size_t{16} << 20;
    for (size_t held = 0; held < most; held += chunk) {
        // Through volatile, or the compiler may see that nobody reads it, and take none.
        volatile char* more = static_cast<char*>(malloc(chunk));
        if (more == nullptr)
            break;
        for (size_t page = 0; page < chunk; page += 4096)
            more[page] = 1;
    }
    sleep_on();
}

// Another process that acts as `act` says, inheriting the streams.
void start(const char* act)
{
#ifdef _WIN32
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    SetEnvironmentVariableA("ACT", act);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Off the console, as a program that means to outlive its parent is.
    if (CreateProcessA(self, self, nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                       &startup, &started)) {
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
#else
    if (fork() != 0)
        return;
    if (strcmp(act, "session") == 0) {
        // A session of its own, and in it a child whose parent then ends,
        // as a daemon starts.
        setsid();
        if (fork() != 0) {
            note_pid();
            _exit(0);
        }
        act = "sleep";
    } else if (strcmp(act, "group") == 0) {
        setpgid(0, 0);
        act = "sleep";
    }
    if (strcmp(act, "flood") == 0) {
        note_pid();
        setsid();
        for (;;)
            if (write(1, "x\n", 2) < 0)
                _exit(1);
    }
    if (strcmp(act, "eat") == 0) {
        note_pid();
        eat(size_t{1} << 30);
    }
    note_pid();
    sleep_on();
#endif
}

} // namespace

int main()
{
    const char* act = getenv("ACT");
    if (act == nullptr)
        return 2;
#ifdef _WIN32
    if (strcmp(act, "sleep") == 0 || strcmp(act, "flood") == 0) {
        // A process started by start(), on Windows.
        note_pid();
        while (strcmp(act, "flood") == 0)
            fputs("x\n", stdout);
        sleep_on();
    }
#endif
    note_pid();
    if (strcmp(act, "reads") == 0) {
        while (getchar() != EOF) {
        }
    } else if (strcmp(act, "sleeps") == 0) {
        sleep_on();
    } else if (strcmp(act, "spins") == 0) {
        volatile unsigned turns = 0;
        while (turns < 10)
            turns = turns * 2;
    } else if (strcmp(act, "closes_input") == 0) {
        fclose(stdin);
        sleep_on();
#ifndef _WIN32
    } else if (strcmp(act, "reads_terminal") == 0) {
        const int terminal = open("/dev/tty", O_RDWR);
        char key = 0;
        if (terminal < 0 || read(terminal, &key, 1) < 0)
            return 1;
    } else if (strcmp(act, "descriptors") == 0) {
        // How many it holds beside its three streams.
        int others = 0;
        for (int fd = 3; fd < 1024; ++fd)
            others += fcntl(fd, F_GETFD) != -1 ? 1 : 0;
        printf("%d\n", others);
#endif
    } else if (strcmp(act, "slow") == 0) {
        // An answer after a second and more of thought, then the pause.
        puts("?");
        fflush(stdout);
        char line[64];
        if (fgets(line, sizeof line, stdin) == nullptr)
            return 1;
#ifdef _WIN32
        Sleep(1200);
#else
        usleep(1'200'000);
#endif
        puts("done");
        fflush(stdout);
        getchar();
    } else if (strcmp(act, "children") == 0 || strcmp(act, "children_then_sleep") == 0) {
        const int before = noted();
#ifdef _WIN32
        start("sleep");
        start("sleep");
        await_noted(before + 2);
#else
        start("session"); // and its child
        start("group");
        start("sleep");
        await_noted(before + 4);
#endif
        puts("started");
        fflush(stdout);
        if (strcmp(act, "children_then_sleep") == 0)
            sleep_on();
        getchar();
    } else if (strcmp(act, "flood_after_end") == 0) {
        const int before = noted();
        start("flood");
        await_noted(before + 1);
    } else if (strcmp(act, "eats") == 0) {
        eat(size_t{1} << 30);
    } else if (strcmp(act, "child_eats") == 0) {
        start("eat");
        sleep_on();
    } else {
        return 2;
    }
    return 0;
}
