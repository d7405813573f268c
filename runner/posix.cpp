// Starting, pumping and reaping on POSIX systems, with /proc's answers on Linux.
#include "runner.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <dirent.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#ifdef __APPLE__
#include <libproc.h>
#endif

extern char** environ;

namespace runner {

namespace {

// A descriptor that closes itself, so that a start that fails part-way
// leaves none open.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

[[noreturn]] void cannot_start(const char* what, int error = errno)
{
    throw CannotRun{CannotRun::Why::cannot_start, std::string(what) + ": " + std::strerror(error)};
}

// A pipe whose two ends stay out of every program started later.
void open_pipe(Descriptor ends[2])
{
    int fds[2];
    if (pipe(fds) != 0)
        cannot_start("pipe");
    ends[0].reset(fds[0]);
    ends[1].reset(fds[1]);
    for (int i = 0; i < 2; ++i)
        fcntl(fds[i], F_SETFD, FD_CLOEXEC);
}

// A pseudo-terminal: `ours` its other side, `theirs` the terminal. It passes
// bytes as they are written, without a CR before each line end.
void open_terminal(Descriptor& ours, Descriptor& theirs, std::string& name)
{
    ours.reset(posix_openpt(O_RDWR | O_NOCTTY));
    if (!ours.open() || grantpt(ours.get()) != 0 || unlockpt(ours.get()) != 0)
        cannot_start("posix_openpt");
    fcntl(ours.get(), F_SETFD, FD_CLOEXEC);
    const char* named = ptsname(ours.get());
    if (named == nullptr)
        cannot_start("ptsname");
    name = named;
    theirs.reset(open(named, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!theirs.open())
        cannot_start(named);
    termios modes{};
    tcgetattr(theirs.get(), &modes);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(theirs.get(), TCSANOW, &modes);
}

// This process's environment, with `added` in place of any setting of the same name.
std::vector<char*> environment_with(const std::vector<std::string>& added)
{
    std::vector<char*> settings;
    for (char** setting = environ; *setting != nullptr; ++setting) {
        // "NAME=", the '=' included, so that NAME is not taken for NAMES.
        const std::string_view name(*setting, std::strcspn(*setting, "=") + 1);
        if (std::none_of(added.begin(), added.end(), [name](const std::string& mine) {
                return mine.compare(0, name.size(), name) == 0;
            }))
            settings.push_back(*setting);
    }
    for (const std::string& mine : added)
        settings.push_back(const_cast<char*>(mine.c_str()));
    settings.push_back(nullptr);
    return settings;
}

// The programs running now, for a signal that ends them all; and so that
// ending one run's leftovers spares the others.
std::atomic<pid_t> runs[16];

int enroll(pid_t pid)
{
    for (int slot = 0; slot < 16; ++slot) {
        pid_t none = 0;
        if (runs[slot].compare_exchange_strong(none, pid))
            return slot;
    }
    throw std::logic_error("more than 16 programs at once");
}

// The signals that end this process, held back while a program starts, so
// that none comes between its start and its enrolment.
sigset_t ending_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, number);
    return set;
}

#ifdef __linux__
// What follows reads /proc with open and read alone, so that a signal
// handler may call it too.

bool enrolled(pid_t pid)
{
    return std::any_of(std::begin(runs), std::end(runs),
                       [pid](const std::atomic<pid_t>& run) { return run.load() == pid; });
}

// A whole number from `text`, which ends at the first byte that is no digit.
long number_at(const char* text)
{
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10 + (*text - '0');
    return value;
}

// "/proc/PID/FILE" in `path`, without snprintf, which a signal handler may not call.
void proc_path(char (&path)[64], pid_t pid, const char* file)
{
    char digits[16];
    int count = 0;
    for (long left = pid; left > 0 || count == 0; left /= 10)
        digits[count++] = static_cast<char>('0' + left % 10);
    char* at = path;
    for (const char* part = "/proc/"; *part != '\0';)
        *at++ = *part++;
    while (count > 0)
        *at++ = digits[--count];
    *at++ = '/';
    while (*file != '\0' && at < path + 63)
        *at++ = *file++;
    *at = '\0';
}

// /proc/PID/FILE read into `text`, NUL-ended; false if there is no such process.
bool read_proc(pid_t pid, const char* file, char* text, std::size_t size)
{
    char path[64];
    proc_path(path, pid, file);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t got = read(fd, text, size - 1);
    close(fd);
    if (got <= 0)
        return false;
    text[got] = '\0';
    return true;
}

pid_t parent_of(pid_t pid)
{
    char stat[512];
    if (!read_proc(pid, "stat", stat, sizeof stat))
        return -1;
    // "PID (NAME) STATE PPID ...", and NAME may hold anything, ')' too.
    const char* after_name = std::strrchr(stat, ')');
    if (after_name == nullptr || std::strlen(after_name) < 5)
        return -1;
    return static_cast<pid_t>(number_at(after_name + 4));
}

// This process's descendants, as far as one look at /proc finds them.
struct Descendants {
    pid_t pids[1024];
    pid_t parents[1024];
    int count = 0;
    bool holds(pid_t pid) const { return std::find(pids, pids + count, pid) != pids + count; }
};

// One pass over /proc: adds each process whose parent is this process or
// one already found. Where a parent comes after its child, the next pass
// finds the child.
bool add_descendants(Descendants& found, bool spare_other_runs)
{
    const pid_t self = getpid();
    const int proc = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return false;
    bool added = false;
    alignas(dirent64) char entries[8192];
    for (;;) {
        const ssize_t got = getdents64(proc, entries, sizeof entries);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got && found.count < 1024;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
                continue;
            const auto pid = static_cast<pid_t>(number_at(entry->d_name));
            if (found.holds(pid) || (spare_other_runs && enrolled(pid)))
                continue;
            const pid_t parent = parent_of(pid);
            if (parent == self || (parent > 0 && found.holds(parent))) {
                found.pids[found.count] = pid;
                found.parents[found.count++] = parent;
                added = true;
            }
        }
    }
    close(proc);
    return added;
}

// Ends every descendant of this process (but the other runs' programs and
// theirs, when sparing them), and reaps those that are its children. A
// descendant whose parent dies becomes this process's child, the subreaper
// of them all, and is reaped in the next round; rounds go on until none is
// left.
void end_descendants(bool spare_other_runs)
{
    for (int round = 0; round < 1000; ++round) {
        Descendants found;
        while (add_descendants(found, spare_other_runs)) {
        }
        if (found.count == 0)
            return;
        for (int i = 0; i < found.count; ++i)
            kill(found.pids[i], SIGKILL);
        for (int i = 0; i < found.count; ++i)
            if (found.parents[i] == getpid())
                while (waitpid(found.pids[i], nullptr, 0) < 0 && errno == EINTR) {
                }
    }
}

// Whether this process has a child at all: without one, nothing is left to end.
bool has_children()
{
    siginfo_t child{};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}
#else
void end_descendants(bool) {}
#endif

// Ends every program running and what they started, then this process as
// the signal would have.
void end_runs_and_die(int number)
{
    for (std::atomic<pid_t>& run : runs) {
        const pid_t pid = run.load();
        if (pid > 0) {
            kill(-pid, SIGKILL); // its group, or its session's
            kill(pid, SIGKILL);
        }
    }
    end_descendants(false);
    signal(number, SIG_DFL);
    raise(number);
}

} // namespace

void ignore_sigpipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void watch_over_children()
{
#ifdef __linux__
    prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
    struct sigaction ending = {};
    ending.sa_handler = end_runs_and_die;
    ending.sa_mask = ending_signals();
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction was = {};
        // A signal ignored from the start, as nohup leaves SIGHUP, stays ignored.
        if (sigaction(number, nullptr, &was) == 0 && was.sa_handler != SIG_IGN)
            sigaction(number, &ending, nullptr);
    }
}

struct Process::System {
    Descriptor input, input_read, output, errors; // ours; input_read to see what is left unread
    pid_t pid = -1;                               // until it has been reaped
    int slot = -1;
    bool types_on_terminal = false;
    std::string terminal;   // its pseudo-terminal's name, if it has one
    std::string input_name; // its input, as /proc names the program's end of it
    long long memory_at = 0, descendants_at = 0;
    std::size_t memory = 0, descendants_memory = 0;

    void forget()
    {
        if (slot >= 0)
            runs[slot].store(0);
        slot = -1;
        pid = -1;
    }
    ~System()
    {
        if (pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            forget();
            end_descendants(true);
        }
    }
};

void Process::Ender::operator()(System* system) const
{
    delete system;
}

Process::~Process() = default;

const std::string& Process::terminal_name() const
{
    return system_->terminal;
}

void Process::start(const std::string& path)
{
    system_.reset(new System);
    System& s = *system_;
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        throw CannotRun{errno == ENOENT ? CannotRun::Why::missing : CannotRun::Why::not_a_program,
                        std::strerror(errno)};
    if (!S_ISREG(file.st_mode) || access(path.c_str(), X_OK) != 0)
        throw CannotRun{CannotRun::Why::not_a_program, ""};
    const Input input = options_.input;
    const Output output = options_.output;
    const bool on_terminal = output == Output::terminal || output == Output::terminal_gone;
    if (input == Input::terminal && output != Output::terminal)
        throw std::logic_error("input from a terminal needs the output on it");
    // A session of its own makes the terminal, opened there anew, its
    // controlling terminal, as a shell's is for its jobs: /dev/tty is then
    // this terminal, not the one this process may have.
    const bool session = options_.isolated || input == Input::terminal;
    if (options_.sigpipe_ignored) {
        struct sigaction was = {};
        if (sigaction(SIGPIPE, nullptr, &was) != 0 || was.sa_handler != SIG_IGN)
            throw std::logic_error("SIGPIPE ignored for a program needs it ignored here first");
    }

    Descriptor in[2], out[2], err[2];
    if (input == Input::pipe)
        open_pipe(in);
    if (on_terminal)
        open_terminal(out[0], out[1], s.terminal);
    else if (output == Output::pipe || output == Output::reader_gone)
        open_pipe(out);
    open_pipe(err);
    if (output == Output::reader_gone || output == Output::terminal_gone)
        out[0].reset();

    struct Actions {
        posix_spawn_file_actions_t actions;
        Actions() { posix_spawn_file_actions_init(&actions); }
        ~Actions() { posix_spawn_file_actions_destroy(&actions); }
    } files;
    posix_spawn_file_actions_t* actions = &files.actions;
    switch (input) {
    case Input::pipe:
        posix_spawn_file_actions_adddup2(actions, in[0].get(), 0);
        break;
    case Input::unreadable:
        posix_spawn_file_actions_addopen(actions, 0, "/", O_RDONLY, 0);
        break;
    case Input::closed:
        posix_spawn_file_actions_addclose(actions, 0);
        break;
    case Input::terminal:
        break; // below, once the terminal is open
    }
    switch (output) {
    case Output::terminal:
        if (session) {
            posix_spawn_file_actions_addopen(actions, 1, s.terminal.c_str(), O_RDWR, 0);
            break;
        }
        [[fallthrough]];
    case Output::pipe:
    case Output::reader_gone:
    case Output::terminal_gone:
        posix_spawn_file_actions_adddup2(actions, out[1].get(), 1);
        break;
    case Output::unwritable:
        posix_spawn_file_actions_addopen(actions, 1, "/dev/null", O_RDONLY, 0);
        break;
    case Output::closed:
        posix_spawn_file_actions_addclose(actions, 1);
        break;
    }
    if (input == Input::terminal)
        posix_spawn_file_actions_adddup2(actions, 1, 0);
    posix_spawn_file_actions_adddup2(actions, err[1].get(), 2);
    // The three streams and nothing more: a descriptor this process was
    // given open (a file, the user's terminal) is not the program's to use.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(actions, 3);
#endif

    struct Attributes {
        posix_spawnattr_t attributes;
        Attributes() { posix_spawnattr_init(&attributes); }
        ~Attributes() { posix_spawnattr_destroy(&attributes); }
    } spawn;
    posix_spawnattr_t* attributes = &spawn.attributes;
    // A pipe that closes ends it, as in a terminal, unless asked otherwise.
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!options_.sigpipe_ignored)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(attributes, &defaults);
    const sigset_t ending = ending_signals();
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, &ending, &mask);
    posix_spawnattr_setsigmask(attributes, &mask);
    // A group of its own at least, so that whatever it starts (system("pause"),
    // say) is stopped with it.
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP;
#ifdef POSIX_SPAWN_SETSID
    if (session)
        flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID;
#endif
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT; // macOS's way to the same
#endif
    posix_spawnattr_setpgroup(attributes, 0);
    posix_spawnattr_setflags(attributes, flags);

    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& argument : options_.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::vector<char*> environment = environment_with(options_.environment);
    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, path.c_str(), actions, attributes, argv.data(), environment.data());
    if (error == 0) {
        s.pid = pid;
        id_ = static_cast<unsigned long>(pid);
        try {
            s.slot = enroll(pid);
        } catch (...) {
            pthread_sigmask(SIG_SETMASK, &mask, nullptr);
            throw; // the System ends it
        }
    }
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    // Out of processes, memory or descriptors, the system could start none.
    if (error == EAGAIN || error == ENOMEM || error == EMFILE || error == ENFILE)
        cannot_start("posix_spawn", error);
    if (error != 0)
        throw CannotRun{CannotRun::Why::not_a_program, std::strerror(error)};

    s.types_on_terminal = input == Input::terminal;
    if (s.types_on_terminal)
        s.input_name = s.terminal;
    if (in[0].open()) {
        struct stat pipe_end = {};
        fstat(in[0].get(), &pipe_end);
        s.input_name = "pipe:[" + std::to_string(pipe_end.st_ino) + "]";
    }
    s.input = std::move(in[1]);
    s.input_read = std::move(in[0]);
    s.output = std::move(out[0]);
    s.errors = std::move(err[0]);
    for (const Descriptor* ours : {&s.input, &s.output, &s.errors})
        if (ours->open())
            fcntl(ours->get(), F_SETFL, fcntl(ours->get(), F_GETFL) | O_NONBLOCK);
}

namespace {

// All that `stream` holds, in big reads, so that a flood costs what the
// program's writes cost; closed at its end (a terminal's is EIO).
void take(Descriptor& stream, std::string& text)
{
    char buffer[65536];
    for (std::size_t taken = 0; stream.open() && taken < (std::size_t{1} << 20);) {
        const ssize_t got = read(stream.get(), buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            taken += static_cast<std::size_t>(got);
        } else {
            if (got == 0 || (errno != EAGAIN && errno != EINTR))
                stream.reset();
            return;
        }
    }
}

} // namespace

void Process::pump(int wait_ms)
{
    System& s = *system_;
    pollfd streams[2] = {{s.output.get(), POLLIN, 0}, {s.errors.get(), POLLIN, 0}};
    if (!streams_open()) {
        // Its streams close a moment before it can be reaped.
        if (!exited_)
            poll(nullptr, 0, std::min(wait_ms, 1));
        return;
    }
    if (poll(streams, 2, wait_ms) <= 0)
        return;
    if (streams[0].revents != 0)
        take(s.output, outcome_.output);
    if (streams[1].revents != 0)
        take(s.errors, outcome_.errors);
}

// A terminal passes on what was written a moment later, and poll() does not
// see it coming; a read waits for it.
void Process::drain()
{
    take(system_->output, outcome_.output);
    take(system_->errors, outcome_.errors);
}

bool Process::streams_open() const
{
    return system_->output.open() || system_->errors.open();
}

bool Process::reap()
{
    System& s = *system_;
    if (s.pid < 0)
        return true;
    int status = 0;
    if (waitpid(s.pid, &status, WNOHANG) != s.pid)
        return false;
    if (WIFSIGNALED(status)) {
        outcome_.end = Outcome::End::crashed;
        outcome_.code = static_cast<unsigned long>(WTERMSIG(status));
    } else {
        outcome_.code = static_cast<unsigned long>(WEXITSTATUS(status));
    }
    // What it started goes with it; then what it wrote is all there.
    const pid_t group = s.pid;
    s.forget();
    kill(-group, SIGKILL);
#ifdef __linux__
    if (has_children())
        end_descendants(true);
#endif
    return true;
}

void Process::end_all()
{
    System& s = *system_;
    if (s.pid > 0) {
        const pid_t group = s.pid;
        kill(-group, SIGKILL);
        kill(group, SIGKILL);
        while (waitpid(group, nullptr, 0) < 0 && errno == EINTR) {
        }
        s.forget();
        kill(-group, SIGKILL);
    }
#ifdef __linux__
    if (has_children())
        end_descendants(true);
#endif
}

long long Process::write_some(std::string_view bytes)
{
    System& s = *system_;
    const Descriptor& to = s.types_on_terminal ? s.output : s.input;
    if (!to.open())
        return -1;
    const ssize_t sent = write(to.get(), bytes.data(), bytes.size());
    if (sent >= 0)
        return sent;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

void Process::close_input()
{
    system_->input.reset();
}

void Process::close_output()
{
    system_->output.reset();
}

// Bytes in the input pipe that nobody has read yet.
std::size_t Process::unread_input() const
{
    int bytes = 0;
    if (!system_->input_read.open() || ioctl(system_->input_read.get(), FIONREAD, &bytes) != 0 ||
        bytes < 0)
        return 0;
    return static_cast<std::size_t>(bytes);
}

Activity Process::activity()
{
#ifdef __linux__
    System& s = *system_;
    if (s.pid < 0)
        return Activity::unknown;
    // The pipe before the call: only this process fills it, so a read that
    // is seen waiting after the pipe was seen empty waits for this process.
    const bool input_empty = unread_input() == 0;
    char call[256];
    if (!read_proc(s.pid, "syscall", call, sizeof call)) {
        // Refused where ptrace is (some containers): the state still tells a loop.
        char stat[512];
        const char* after_name =
            read_proc(s.pid, "stat", stat, sizeof stat) ? std::strrchr(stat, ')') : nullptr;
        return after_name != nullptr && std::strncmp(after_name, ") R", 3) == 0 ? Activity::running
                                                                                : Activity::unknown;
    }
    const auto opened = [&s](unsigned long fd) {
        char path[64], link[256];
        std::snprintf(path, sizeof path, "/proc/%d/fd/%lu", static_cast<int>(s.pid), fd);
        const ssize_t size = readlink(path, link, sizeof link - 1);
        return std::string(link, size > 0 ? static_cast<std::size_t>(size) : 0);
    };
    // Before it is seen running too: a loop that reads a closed input runs.
    if (!s.input_name.empty() && opened(0) != s.input_name)
        outcome_.closed_input = true;
    if (std::strncmp(call, "running", 7) == 0)
        return Activity::running;
    // "NUMBER FIRST-ARGUMENT ...", in hexadecimal after the number.
    char* rest = nullptr;
    const long number = std::strtol(call, &rest, 10);
    const unsigned long first = std::strtoul(rest, nullptr, 16);
    if (number == SYS_nanosleep || number == SYS_clock_nanosleep)
        return Activity::sleeping;
    if (number == SYS_read || number == SYS_readv) {
        const std::string from = opened(first);
        // Typed on its own terminal, /dev/tty is the terminal of its input.
        const bool its_input = from == s.input_name || (s.types_on_terminal && from == "/dev/tty");
        if (!s.input_name.empty() && its_input)
            return input_empty ? Activity::reading : Activity::other;
        for (const char* terminal : {"/dev/pts/", "/dev/tty", "/dev/console"})
            if (from.rfind(terminal, 0) == 0)
                return Activity::reading_terminal;
    }
    return Activity::other;
#else
    return Activity::unknown;
#endif
}

std::size_t Process::resident()
{
#ifdef __linux__
    System& s = *system_;
    const long long at = now();
    // The program itself often; what it started, once it has run a while, less often.
    if (at - s.memory_at >= 5) {
        s.memory_at = at;
        char statm[128];
        if (read_proc(s.pid, "statm", statm, sizeof statm)) {
            const char* pages = std::strchr(statm, ' ');
            s.memory = pages == nullptr ? 0
                                        : static_cast<std::size_t>(number_at(pages + 1)) *
                                              static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        }
    }
    if (s.descendants_at == 0)
        s.descendants_at = at;
    if (at - s.descendants_at >= 100) {
        s.descendants_at = at;
        Descendants found;
        found.pids[0] = s.pid; // enrolled, so not found, but its children are
        found.parents[0] = getpid();
        found.count = 1;
        while (add_descendants(found, true)) {
        }
        s.descendants_memory = 0;
        for (int i = 0; i < found.count; ++i) {
            char statm[128];
            const char* pages = nullptr;
            if (found.pids[i] != s.pid && read_proc(found.pids[i], "statm", statm, sizeof statm) &&
                (pages = std::strchr(statm, ' ')) != nullptr)
                s.descendants_memory += static_cast<std::size_t>(number_at(pages + 1)) *
                                        static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        }
    }
    return s.memory + s.descendants_memory;
#elif defined(__APPLE__)
    // The program itself: its descendants are not found here.
    System& s = *system_;
    proc_taskinfo task{};
    if (proc_pidinfo(s.pid, PROC_PIDTASKINFO, 0, &task, sizeof task) == sizeof task)
        s.memory = static_cast<std::size_t>(task.pti_resident_size);
    return s.memory;
#else
    return 0;
#endif
}

} // namespace runner
