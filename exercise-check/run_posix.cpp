#include "run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

extern char** environ;

namespace {

long long now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void open_pipe(int ends[2])
{
    if (pipe(ends) != 0)
        throw CannotRun{CannotRun::Why::not_a_program, std::strerror(errno)};
    for (int i = 0; i < 2; ++i)
        fcntl(ends[i], F_SETFD, FD_CLOEXEC);
}

// Bytes in a pipe that nobody has read yet.
std::size_t waiting_in(int pipe_end)
{
    int bytes = 0;
    if (pipe_end < 0 || ioctl(pipe_end, FIONREAD, &bytes) != 0 || bytes < 0)
        return 0;
    return static_cast<std::size_t>(bytes);
}

// A pseudo-terminal as a pipe's two ends, ends[0] ours and ends[1] the
// program's: its C library then writes each line as a console shows it,
// not when its buffer fills. Bytes pass as they are, without a CR added.
void open_terminal(int ends[2])
{
    const int ours = posix_openpt(O_RDWR | O_NOCTTY);
    if (ours < 0 || grantpt(ours) != 0 || unlockpt(ours) != 0)
        throw CannotRun{CannotRun::Why::not_a_program, std::strerror(errno)};
    fcntl(ours, F_SETFD, FD_CLOEXEC);
    const int terminal = open(ptsname(ours), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        throw CannotRun{CannotRun::Why::not_a_program, std::strerror(errno)};
    termios modes{};
    tcgetattr(terminal, &modes);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(terminal, TCSANOW, &modes);
    ends[0] = ours;
    ends[1] = terminal;
}

} // namespace

// Standard output is a terminal.
const bool Child::line_by_line = true;

Child::Child(const std::string& path, int time_limit_ms)
{
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        throw CannotRun{errno == ENOENT ? CannotRun::Why::missing : CannotRun::Why::not_a_program,
                        std::strerror(errno)};
    if (!S_ISREG(file.st_mode) || access(path.c_str(), X_OK) != 0)
        throw CannotRun{CannotRun::Why::not_a_program, ""};

    // A program that stops reading must not end the checker.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    open_pipe(in);
    open_terminal(out);
    open_pipe(err);
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // A group of its own, so that whatever it starts (system("pause"), say)
    // is stopped with it; and a pipe that closes ends it, as in a terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const int error = posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    input_read_ = in[0];
    input_ = in[1];
    output_ = out[0];
    errors_ = err[0];
    if (error != 0) {
        pid_ = -1;
        for (const int end : {input_read_, input_, output_, errors_})
            close(end);
        throw CannotRun{CannotRun::Why::not_a_program, std::strerror(error)};
    }
    deadline_ = now() + time_limit_ms;
}

Child::~Child()
{
    if (pid_ > 0 && !exited_) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (const int end : {input_read_, input_, output_, errors_})
        if (end >= 0)
            close(end);
}

bool Child::pump(int wait_ms)
{
    pollfd streams[2] = {{output_, POLLIN, 0}, {errors_, POLLIN, 0}};
    if (output_ >= 0 || errors_ >= 0) {
        if (poll(streams, 2, wait_ms) > 0) {
            std::string* texts[2] = {&outcome_.output, &outcome_.errors};
            int* ends[2] = {&output_, &errors_};
            for (int i = 0; i < 2; ++i) {
                if (*ends[i] < 0 || streams[i].revents == 0)
                    continue;
                char buffer[65536];
                const ssize_t got = read(*ends[i], buffer, sizeof buffer);
                if (got > 0) {
                    texts[i]->append(buffer, static_cast<std::size_t>(got));
                } else if (got == 0 || errno != EINTR) {
                    close(*ends[i]);
                    *ends[i] = -1;
                }
            }
        }
        if (outcome_.output.size() + outcome_.errors.size() > output_limit) {
            stop(Outcome::End::output_limit);
            return false;
        }
    } else if (!exited_) {
        poll(nullptr, 0, wait_ms);
    }
    return !ended();
}

bool Child::ended()
{
    if (exited_)
        return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return false;
    exited_ = true;
    if (outcome_.end == Outcome::End::exited) {
        if (WIFSIGNALED(status)) {
            outcome_.end = Outcome::End::crashed;
            outcome_.code = static_cast<unsigned long>(WTERMSIG(status));
        } else {
            outcome_.code = static_cast<unsigned long>(WEXITSTATUS(status));
        }
    }
    // What it started goes with it; then what it wrote is all there.
    kill(-pid_, SIGKILL);
    while ((output_ >= 0 || errors_ >= 0) && !stopped() && now() < deadline_)
        pump(10);
    return true;
}

Activity Child::activity()
{
#ifdef __linux__
    // The pipe before the state: only the checker fills it, so a read that
    // is seen asleep after it was seen empty waits for the checker.
    const bool input_empty = waiting_in(input_read_) == 0;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos || name_end + 2 >= line.size())
        return Activity::unknown;
    const char state = line[name_end + 2];
    // Running, whatever its input holds: a loop that never reads is no wait.
    if (state == 'R')
        return Activity::running;
    if (!input_empty)
        return Activity::unknown;
    // Asleep in a read of its standard input, with nothing there to read.
    std::ifstream call("/proc/" + std::to_string(pid_) + "/syscall");
    long number = -1;
    std::string first_argument;
    if (state == 'S' && call >> number >> first_argument && number == SYS_read &&
        first_argument == "0x0")
        return Activity::reading;
#endif
    return Activity::unknown;
}

void Child::stop(Outcome::End why)
{
    if (exited_)
        return;
    outcome_.end = why;
    outcome_.at_limit = activity();
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    exited_ = true;
    if (outcome_.output.size() > output_limit)
        outcome_.output.resize(output_limit);
}

void Child::send(std::string_view bytes)
{
    while (!bytes.empty() && input_ >= 0 && !exited_) {
        const ssize_t sent = write(input_, bytes.data(), bytes.size());
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            sent_ += static_cast<std::size_t>(sent);
        } else if (errno == EAGAIN) {
            if (now() >= deadline_)
                stop(Outcome::End::time_limit);
            else
                pump(1);
        } else if (errno != EINTR) {
            return; // it has stopped reading: what it wrote tells
        }
    }
}

bool Child::await(std::size_t size)
{
    // Where the system cannot say that it is reading, a program that has
    // written nothing and not ended for this long is taken to wait.
    const long long quiet = 500;
    long long last_seen = now();
    std::size_t seen = outcome_.output.size() + outcome_.errors.size();
    while (!exited_ && outcome_.output.size() < size) {
        const long long at = now();
        if (at >= deadline_) {
            stop(Outcome::End::time_limit);
            break;
        }
        const Activity doing = activity();
        if (doing == Activity::reading)
            return true;
        if (outcome_.output.size() + outcome_.errors.size() != seen) {
            seen = outcome_.output.size() + outcome_.errors.size();
            last_seen = at;
        } else if (at - last_seen >= quiet && doing != Activity::running) {
            return true;
        }
        pump(1);
    }
    return !exited_;
}

void Child::linger(int time_ms)
{
    const auto until = std::min(now() + time_ms, deadline_);
    while (!exited_ && now() < until)
        pump(1);
}

void Child::close_input()
{
    if (input_ >= 0)
        close(input_);
    input_ = -1;
}

Outcome Child::finish()
{
    close_input();
    while (!exited_) {
        if (now() >= deadline_)
            stop(Outcome::End::time_limit);
        else
            pump(20);
    }
    outcome_.read_nothing = sent_ > 0 && waiting_in(input_read_) == sent_;
    return outcome_;
}
