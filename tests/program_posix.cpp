#include "program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

// A pipe whose two ends stay out of every program started later.
void open_pipe(int ends[2])
{
    if (pipe(ends) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    for (int i = 0; i < 2; ++i)
        fcntl(ends[i], F_SETFD, FD_CLOEXEC);
}

// A pseudo-terminal as a pipe's two ends: ends[0] its other side, ours, and
// ends[1] the terminal, for the program. It passes bytes as they are written,
// without a CR before each line end.
void open_terminal(int ends[2])
{
    const int ours = posix_openpt(O_RDWR | O_NOCTTY);
    if (ours < 0 || grantpt(ours) != 0 || unlockpt(ours) != 0)
        throw std::runtime_error(std::string("posix_openpt: ") + std::strerror(errno));
    fcntl(ours, F_SETFD, FD_CLOEXEC);
    const int terminal = open(ptsname(ours), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        throw std::runtime_error(std::string("ptsname: ") + std::strerror(errno));
    termios modes{};
    tcgetattr(terminal, &modes);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(terminal, TCSANOW, &modes);
    ends[0] = ours;
    ends[1] = terminal;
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

} // namespace

Program::Program(std::string_view name, Streams streams)
{
    const std::string path = std::string(PROGRAM_DIR) + "/" + std::string(name);
    // Writing to a program that has stopped reading must not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    open_pipe(in);
    if (streams.output == Output::terminal || streams.output == Output::terminal_gone)
        open_terminal(out);
    else
        open_pipe(out);
    open_pipe(err);
    const bool typed_on_terminal = streams.input == Input::terminal;
    if (typed_on_terminal && streams.output != Output::terminal)
        throw std::logic_error("input from a terminal needs the output on it");
    const std::string terminal_name = typed_on_terminal ? ptsname(out[0]) : "";
    if (streams.output == Output::reader_gone || streams.output == Output::terminal_gone) {
        close(out[0]);
        out[0] = none;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (streams.input) {
    case Input::pipe:
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        break;
    case Input::unreadable:
        posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0);
        break;
    case Input::closed:
        posix_spawn_file_actions_addclose(&actions, 0);
        break;
    case Input::terminal:
        // Opened anew in a session of its own, the terminal becomes the
        // program's controlling terminal, as a shell's is for its jobs.
        posix_spawn_file_actions_addopen(&actions, 0, terminal_name.c_str(), O_RDWR, 0);
        break;
    }
    switch (streams.output) {
    case Output::pipe:
    case Output::reader_gone:
    case Output::terminal:
    case Output::terminal_gone:
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        break;
    case Output::unwritable:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_RDONLY, 0);
        break;
    case Output::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The tests ignore SIGPIPE; the program meets a closed pipe as a user's
    // would, unless the test asks for a parent that ignores it too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (!streams.sigpipe_ignored) {
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    }
    const int flags = (streams.sigpipe_ignored ? 0 : POSIX_SPAWN_SETSIGDEF) |
                      (typed_on_terminal ? POSIX_SPAWN_SETSID : 0);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags));

    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const std::vector<char*> environment = environment_with(streams.environment);
    const int error =
        posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (const int end : {in[0], out[1], err[1]})
        close(end);
    input_ = in[1];
    output_ = out[0];
    typed_on_terminal_ = typed_on_terminal;
    errors_ = err[0];
    if (error != 0) {
        pid_ = -1;
        throw std::runtime_error(path + ": " + std::strerror(error));
    }
}

Program::~Program()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (const int end : {input_, output_, errors_})
        if (end >= 0)
            close(end);
}

bool Program::drain(Handle stream, std::string& text)
{
    if (stream == none)
        return false;
    pollfd ready{stream, POLLIN, 0};
    if (poll(&ready, 1, 10) <= 0)
        return true; // nothing yet
    char buffer[4096];
    const ssize_t got = read(stream, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    text.append(buffer, static_cast<std::size_t>(got));
    return true;
}

void Program::send(std::string_view bytes)
{
    const Handle to = typed_on_terminal_ ? output_ : input_;
    while (!bytes.empty()) {
        const ssize_t sent = write(to, bytes.data(), bytes.size());
        if (sent < 0)
            return; // the program has stopped reading: what it printed tells
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void Program::close_input()
{
    if (input_ != none)
        close(input_);
    input_ = none;
}

void Program::close_output()
{
    if (output_ != none)
        close(output_);
    output_ = none;
}

bool Program::waiting_after(int delay_ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    return !ended();
}

int Program::wait()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience_ms);
    while (!ended()) {
        if (std::chrono::steady_clock::now() >= until)
            return -1; // still running: the destructor ends it
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

bool Program::ended()
{
    if (pid_ < 0)
        return true;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0)
        return false;
    if (done < 0)
        throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    // Reaped once, so its status is kept for whoever asks next.
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}
