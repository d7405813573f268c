/*
 * Runs one program with its three standard streams on anonymous pipes, under a deadline and a cap
 * on the text collected. The constructor starts it; send and await then alternate to converse with
 * it, and finish closes its input and waits for the outcome. Output is collected in pump alone,
 * which await, linger, finish and ended all call. Once exited_ is set, by ended for a program that
 * ended itself or by stop for one that was killed, the waiting loops finish and send writes
 * nothing more.
 */
#include "run.h"

#include <algorithm>
#include <chrono>
#include <string>

#define WIN32_LEAN_AND_MEAN
// std::min, not windows.h's macro (MinGW's C++ library asks for that itself).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

long long now()
{
    using namespace std::chrono;
    // The steady clock never jumps when the system time is changed, so a deadline computed from it
    // stays valid.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string system_reason(DWORD error)
{
    char text[512] = "";
    // IGNORE_INSERTS leaves placeholders such as %1 in the message alone, since no arguments are
    // passed to fill them.
    const DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, sizeof text, nullptr);
    // A failed lookup gives size 0, so the reason is empty and the bare number is returned
    // instead, as in "error 1234".
    std::string reason(text, size);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

// Bytes in a pipe that nobody has read yet.
std::size_t waiting_in(HANDLE pipe_end)
{
    DWORD available = 0;
    // A pipe that is closed or cannot be peeked at counts as empty.
    if (pipe_end == nullptr || !PeekNamedPipe(pipe_end, nullptr, 0, nullptr, &available, nullptr))
        return 0;
    return available;
}

unsigned long long cpu_ms(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    const auto ticks = [](FILETIME t) {
        // A FILETIME is one 64-bit count of 100-nanosecond ticks split into two halves.
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // 10,000 ticks make a millisecond: 156,250 ticks give 15. Less than one millisecond gives 0,
    // which activity() cannot tell from a failed query.
    return (ticks(kernel) + ticks(user)) / 10'000;
}

} // namespace

// Standard output is a pipe, which the C library fills before it writes.
const bool Child::line_by_line = false;

Child::Child(const std::string& given, int time_limit_ms)
{
    // A learner names a.exe as "a" too, as cmd runs it.
    std::string path = given;
    DWORD attributes = GetFileAttributesA(path.c_str());
    // The name as given wins: ".exe" is tried only when nothing has that exact name.
    if (attributes == INVALID_FILE_ATTRIBUTES &&
        GetFileAttributesA((given + ".exe").c_str()) != INVALID_FILE_ATTRIBUTES) {
        path = given + ".exe";
        attributes = GetFileAttributesA(path.c_str());
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        throw CannotRun{error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                            ? CannotRun::Why::missing
                            : CannotRun::Why::not_a_program,
                        system_reason(error)};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw CannotRun{CannotRun::Why::not_a_program, ""};

    // TRUE makes both ends of each pipe inheritable; the ends kept here lose that again below.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE in_read, in_write, out_read, out_write, err_read, err_write;
    if (!CreatePipe(&in_read, &in_write, &inherited, 1 << 16) ||
        !CreatePipe(&out_read, &out_write, &inherited, 1 << 16) ||
        !CreatePipe(&err_read, &err_write, &inherited, 1 << 16))
        throw CannotRun{CannotRun::Why::not_a_program, system_reason(GetLastError())};
    // If the program inherited in_write, it would itself hold its input open and never see the end
    // after close_input().
    for (HANDLE ours : {in_read, in_write, out_read, err_read})
        SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0);
    // The program gets its own copy of the reading end; ours stays to see what it left.
    HANDLE child_in = nullptr;
    DuplicateHandle(GetCurrentProcess(), in_read, GetCurrentProcess(), &child_in, 0, TRUE,
                    DUPLICATE_SAME_ACCESS);

    // A crash must not wait for someone to close Windows's error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_in;
    startup.hStdOutput = out_write;
    startup.hStdError = err_write;
    PROCESS_INFORMATION started{};
    std::string command = "\"" + path + "\"";
    BOOL ok = FALSE;
    // Wine now and then fails to start a process while many start at once.
    for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
        ok = CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                            nullptr, &startup, &started);
        if (!ok && GetLastError() != ERROR_INTERNAL_ERROR)
            break;
    }
    // Saved before the CloseHandle calls, which may overwrite the last error.
    const DWORD error = GetLastError();
    // While this process held a writing end, the pipe would never break, and pump() could not
    // notice the end of the output.
    for (HANDLE theirs : {child_in, out_write, err_write})
        CloseHandle(theirs);
    input_ = in_write;
    input_read_ = in_read;
    output_ = out_read;
    errors_ = err_read;
    if (!ok) {
        // A constructor that throws gets no destructor call, so the handles are closed here.
        for (HANDLE ours : {in_write, in_read, out_read, err_read})
            CloseHandle(ours);
        input_ = input_read_ = output_ = errors_ = nullptr;
        throw CannotRun{CannotRun::Why::not_a_program, system_reason(error)};
    }
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    // The limit counts from the successful start, not from the checks and retries before it.
    deadline_ = now() + time_limit_ms;
    started_ms_ = GetTickCount64();
}

Child::~Child()
{
    // A program still running is killed and waited for, so none outlives its Child.
    if (process_ != nullptr && !exited_) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, INFINITE);
    }
    for (HANDLE handle : {process_, input_, input_read_, output_, errors_})
        if (handle != nullptr)
            CloseHandle(handle);
}

// Anonymous pipes cannot be polled, only peeked at.
bool Child::pump(int wait_ms)
{
    bool got_any = false;
    std::string* texts[2] = {&outcome_.output, &outcome_.errors};
    // Pointers to the members, so that closing an end also clears output_ or errors_ itself.
    void** ends[2] = {&output_, &errors_};
    for (int i = 0; i < 2; ++i) {
        HANDLE end = *ends[i];
        if (end == nullptr)
            continue;
        DWORD available = 0;
        // The peek fails once the writing ends are closed and the pipe is empty; that is the end
        // of the stream.
        if (!PeekNamedPipe(end, nullptr, 0, nullptr, &available, nullptr)) {
            CloseHandle(end);
            *ends[i] = nullptr;
            continue;
        }
        // ReadFile on an empty pipe would block, so it is called only when bytes are waiting.
        if (available == 0)
            continue;
        char buffer[65536];
        DWORD got = 0;
        if (ReadFile(end, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            texts[i]->append(buffer, got);
            got_any = true;
        }
    }
    if (outcome_.output.size() + outcome_.errors.size() > output_limit) {
        stop(Outcome::End::output_limit);
        return false;
    }
    // Sleeps on the process rather than the pipes: an exit wakes it early, new output does not.
    if (!got_any && !exited_)
        WaitForSingleObject(process_, static_cast<DWORD>(wait_ms));
    return !ended();
}

bool Child::ended()
{
    if (exited_)
        return true;
    if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0)
        return false;
    // Set before the loop below, whose pump() calls ended() again: that call must return at once
    // instead of recursing.
    exited_ = true;
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    // For example, an access violation ends with 0xC0000005, whose top four bits match the test
    // below, while a returned 3 does not.
    outcome_.code = status;
    // An exception code, not a status that a program returns.
    if (outcome_.end == Outcome::End::exited && (status & 0xF0000000) == 0xC0000000)
        outcome_.end = Outcome::End::crashed;
    // Text may remain in the pipes after the exit. The deadline bounds this loop, because a
    // process that inherited the handles can keep them open.
    while ((output_ != nullptr || errors_ != nullptr) && !stopped() && now() < deadline_)
        pump(5);
    return true;
}

Activity Child::activity()
{
    // Waiting for input costs no processor time; a loop costs it all.
    const unsigned long long elapsed = GetTickCount64() - started_ms_;
    const unsigned long long used = cpu_ms(process_);
    if (used == 0)
        return Activity::unknown; // Wine gives no other process's times
    // Over half the elapsed time on the processor is a loop: 400 ms used of 600. At 40 of 600,
    // under a tenth, with its input pipe empty, it is taken to be reading. In between, or within
    // the first 500 ms, the answer is unknown.
    if (elapsed > 500 && used * 2 > elapsed)
        return Activity::running;
    if (elapsed > 500 && used * 10 < elapsed && waiting_in(input_read_) == 0)
        return Activity::reading;
    return Activity::unknown;
}

void Child::stop(Outcome::End why)
{
    // A program that has already ended keeps its own result.
    if (exited_)
        return;
    outcome_.end = why;
    // Measured before the kill, while the process can still show what it was doing.
    outcome_.at_limit = activity();
    TerminateProcess(process_, 1);
    // TerminateProcess only requests the end; the wait makes sure of it.
    WaitForSingleObject(process_, INFINITE);
    exited_ = true;
    if (outcome_.output.size() > output_limit)
        outcome_.output.resize(output_limit);
}

void Child::send(std::string_view bytes)
{
    while (!bytes.empty() && input_ != nullptr && !exited_) {
        DWORD sent = 0;
        if (!WriteFile(input_, bytes.data(), static_cast<DWORD>(bytes.size()), &sent, nullptr))
            return; // it has stopped reading: what it wrote tells
        bytes.remove_prefix(sent);
        // Counted so that finish() can compare it with what is left in the pipe.
        sent_ += sent;
    }
}

bool Child::await(std::size_t size)
{
    // Windows cannot say that a program is reading: one that has written
    // nothing and not ended for this long is taken to wait, unless its
    // processor time shows it busy.
    const long long quiet = 500;
    // The quiet period restarts whenever the total of both streams grows, so text on standard
    // error also counts as a sign of life.
    long long last_seen = now();
    std::size_t seen = outcome_.output.size() + outcome_.errors.size();
    while (!exited_ && outcome_.output.size() < size) {
        const long long at = now();
        if (at >= deadline_) {
            // stop() sets exited_, so the result below is false; true means the program is still
            // there to be sent more.
            stop(Outcome::End::time_limit);
            break;
        }
        if (outcome_.output.size() + outcome_.errors.size() != seen) {
            seen = outcome_.output.size() + outcome_.errors.size();
            last_seen = at;
        } else if (at - last_seen >= quiet && activity() != Activity::running) {
            return true;
        }
        pump(2);
    }
    return !exited_;
}

void Child::linger(int time_ms)
{
    // Never waits past the deadline, but leaves stopping the program to await() or finish().
    const auto until = std::min(now() + time_ms, deadline_);
    while (!exited_ && now() < until)
        pump(1);
}

void Child::close_input()
{
    if (input_ != nullptr)
        CloseHandle(input_);
    // Cleared so that a second call, or the destructor, does not close the handle again.
    input_ = nullptr;
}

Outcome Child::finish()
{
    // Closed first, so that a program reading to the end of its input can finish.
    close_input();
    while (!exited_) {
        if (now() >= deadline_)
            stop(Outcome::End::time_limit);
        else
            pump(10);
    }
    // If 12 bytes were sent and 12 still wait, none was read. With nothing sent, the question does
    // not arise and the answer is false.
    outcome_.read_nothing = sent_ > 0 && waiting_in(input_read_) == sent_;
    return outcome_;
}
