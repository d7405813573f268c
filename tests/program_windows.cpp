#include "program.h"

#include <stdexcept>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

std::string program_path(std::string_view name)
{
    return std::string(PROGRAM_DIR) + "/" + std::string(name) + ".exe";
}

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": error " + std::to_string(GetLastError()));
}

} // namespace

Program::Program(std::string_view name, Streams streams)
{
    if (streams.output == Output::terminal || streams.output == Output::terminal_gone ||
        !streams.environment.empty())
        throw std::logic_error("pseudo-terminals and added settings are POSIX only");
    const std::string path = program_path(name);
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE in_read, in_write, out_read, out_write, err_read, err_write;
    if (!CreatePipe(&in_read, &in_write, &inherited, 0) ||
        !CreatePipe(&out_read, &out_write, &inherited, 0) ||
        !CreatePipe(&err_read, &err_write, &inherited, 0))
        fail("CreatePipe");
    // Our ends stay ours, or the program would hold its own input open.
    for (HANDLE ours : {in_write, out_read, err_read})
        SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0);

    // NUL opened for one direction only refuses the other, as surely as a full disk.
    auto nul = [&inherited](DWORD access) {
        HANDLE handle = CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                    OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            fail("NUL");
        return handle;
    };
    HANDLE child_in = in_read;
    if (streams.input != Input::pipe) {
        CloseHandle(in_read);
        child_in = streams.input == Input::unreadable ? nul(GENERIC_WRITE) : nullptr;
    }
    HANDLE child_out = out_write;
    if (streams.output == Output::unwritable || streams.output == Output::closed) {
        CloseHandle(out_write);
        child_out = streams.output == Output::unwritable ? nul(GENERIC_READ) : nullptr;
    } else if (streams.output == Output::reader_gone) {
        CloseHandle(out_read);
        out_read = none;
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_in;
    startup.hStdOutput = child_out;
    startup.hStdError = err_write;
    PROCESS_INFORMATION started{};
    std::string command = "\"" + path + "\"";
    // Wine now and then fails to start a process while many start at once,
    // with ERROR_INTERNAL_ERROR; that one is tried again, any other fails.
    BOOL ok = FALSE;
    for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
        ok = CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                            nullptr, &startup, &started);
        if (!ok && GetLastError() != ERROR_INTERNAL_ERROR)
            break;
    }
    for (HANDLE theirs : {child_in, child_out, err_write})
        if (theirs != nullptr)
            CloseHandle(theirs);
    input_ = in_write;
    output_ = out_read;
    errors_ = err_read;
    if (!ok)
        fail(path);
    CloseHandle(started.hThread);
    process_ = started.hProcess;
}

Program::~Program()
{
    if (process_ != nullptr) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, INFINITE);
    }
    for (HANDLE handle : {process_, input_, output_, errors_})
        if (handle != nullptr)
            CloseHandle(handle);
}

// Anonymous pipes cannot be polled, only peeked at.
bool Program::drain(Handle stream, std::string& text)
{
    if (stream == none)
        return false;
    DWORD available = 0;
    if (!PeekNamedPipe(stream, nullptr, 0, nullptr, &available, nullptr))
        return false; // the program has closed its end
    if (available == 0) {
        Sleep(5);
        return true;
    }
    char buffer[4096];
    DWORD got = 0;
    // With bytes waiting, a read takes what is there without blocking.
    if (!ReadFile(stream, buffer, sizeof buffer, &got, nullptr) || got == 0)
        return false;
    text.append(buffer, got);
    return true;
}

void Program::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD sent = 0;
        if (!WriteFile(input_, bytes.data(), static_cast<DWORD>(bytes.size()), &sent, nullptr))
            return; // the program has stopped reading: what it printed tells
        bytes.remove_prefix(sent);
    }
}

void Program::close_input()
{
    if (input_ != none)
        CloseHandle(input_);
    input_ = none;
}

void Program::close_output()
{
    if (output_ != none)
        CloseHandle(output_);
    output_ = none;
}

bool Program::waiting_after(int delay_ms)
{
    return WaitForSingleObject(process_, static_cast<DWORD>(delay_ms)) == WAIT_TIMEOUT;
}

int Program::wait()
{
    if (WaitForSingleObject(process_, static_cast<DWORD>(patience_ms)) != WAIT_OBJECT_0)
        return -1; // still running: the destructor ends it
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    CloseHandle(process_);
    process_ = nullptr;
    return static_cast<int>(status);
}
