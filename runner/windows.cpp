// Starting, pumping and reaping on Windows: pipes, a job object, and a
// console of its own where the program is isolated.
#include "runner.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <utility>

#define WIN32_LEAN_AND_MEAN
// std::min, not windows.h's macro (MinGW's C++ library asks for that itself).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace runner {

namespace {

// A handle that closes itself, so that a start that fails part-way leaves
// none open.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    Handle(Handle&& other) noexcept : handle_(other.release()) {}
    Handle& operator=(Handle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Handle() { reset(); }
    HANDLE get() const { return handle_; }
    // For a call that makes a handle.
    HANDLE* out()
    {
        reset();
        return &handle_;
    }
    bool open() const { return handle_ != nullptr; }
    HANDLE release() { return std::exchange(handle_, nullptr); }
    void reset(HANDLE handle = nullptr)
    {
        if (handle_ != nullptr)
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

std::string system_reason(DWORD error)
{
    char text[512] = "";
    const DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, sizeof text, nullptr);
    std::string reason(text, size);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

[[noreturn]] void cannot_start(const char* what)
{
    throw CannotRun{CannotRun::Why::cannot_start,
                    std::string(what) + ": " + system_reason(GetLastError())};
}

SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// A pipe, its ends inherited by the program started next unless made ours.
void open_pipe(Handle& read_end, Handle& write_end)
{
    if (!CreatePipe(read_end.out(), write_end.out(), &inherited, 1 << 16))
        cannot_start("CreatePipe");
}

void keep_ours(const Handle& ours)
{
    SetHandleInformation(ours.get(), HANDLE_FLAG_INHERIT, 0);
}

// NUL opened for one direction only refuses the other, as surely as a full disk.
Handle nul(DWORD access)
{
    Handle handle(CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                              OPEN_EXISTING, 0, nullptr));
    if (!handle.open())
        cannot_start("NUL");
    return handle;
}

// This process's environment, with `added` in place of any setting of the same name.
std::string environment_with(const std::vector<std::string>& added)
{
    std::string block;
    char* const settings = GetEnvironmentStringsA();
    for (const char* setting = settings; setting != nullptr && *setting != '\0';
         setting += std::strlen(setting) + 1) {
        const std::string_view mine(setting);
        const std::string_view name = mine.substr(0, mine.find('=', 1) + 1);
        if (std::none_of(added.begin(), added.end(), [name](const std::string& theirs) {
                return theirs.compare(0, name.size(), name) == 0;
            }))
            block.append(mine).push_back('\0');
    }
    FreeEnvironmentStringsA(settings);
    for (const std::string& setting : added)
        block.append(setting).push_back('\0');
    block.push_back('\0');
    return block;
}

// `word` as the C library's start-up code splits a command line: quoted,
// with the backslashes before a quote doubled.
std::string quoted(std::string_view word)
{
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    return text.append(backslashes * 2, '\\') + "\"";
}

// Wine runs Windows programs without their processor times.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The job objects of the programs running now, for Ctrl+C to end them all.
std::atomic<HANDLE> runs[16];

int enroll(HANDLE job)
{
    for (int slot = 0; slot < 16; ++slot) {
        HANDLE none = nullptr;
        if (runs[slot].compare_exchange_strong(none, job))
            return slot;
    }
    throw std::logic_error("more than 16 programs at once");
}

BOOL WINAPI end_runs(DWORD)
{
    for (std::atomic<HANDLE>& run : runs) {
        const HANDLE job = run.load();
        if (job != nullptr)
            TerminateJobObject(job, STATUS_CONTROL_C_EXIT);
    }
    return FALSE; // then Windows ends this process, as it would have
}

unsigned long long ticks(LARGE_INTEGER time)
{
    return static_cast<unsigned long long>(time.QuadPart);
}

} // namespace

void ignore_sigpipe() {}

void watch_over_children()
{
    SetConsoleCtrlHandler(end_runs, TRUE);
    // Inherited by every program started: a crash ends it with its exception code.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

struct Process::System {
    Handle job, events; // the job object, and the port that tells its memory limit reached
    Handle process;
    Handle input, input_read, output, errors; // ours; input_read to see what is left unread
    int slot = -1;
    bool wine = under_wine();
    bool memory_reached = false;
    long long started_at = 0, memory_at = 0, busy_at = 0;
    // Two looks at the processor time, in 100 ns: the older starts the spell measured.
    long long looked_at[2] = {};
    unsigned long long cpu_then[2] = {};
    std::size_t memory = 0;

    // The processor time of all in the job, in 100 ns.
    unsigned long long cpu() const
    {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION used{};
        if (!QueryInformationJobObject(job.get(), JobObjectBasicAccountingInformation, &used,
                                       sizeof used, nullptr))
            return 0;
        return ticks(used.TotalUserTime) + ticks(used.TotalKernelTime);
    }
    void take_events()
    {
        DWORD event = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED about = nullptr;
        while (events.open() && GetQueuedCompletionStatus(events.get(), &event, &key, &about, 0))
            memory_reached = memory_reached || event == JOB_OBJECT_MSG_JOB_MEMORY_LIMIT;
    }
    void forget()
    {
        if (slot >= 0)
            runs[slot].store(nullptr);
        slot = -1;
    }
    ~System()
    {
        forget();
        if (job.open())
            TerminateJobObject(job.get(), 1);
        if (process.open())
            WaitForSingleObject(process.get(), INFINITE);
    }
};

void Process::Ender::operator()(System* system) const
{
    delete system;
}

Process::~Process() = default;

const std::string& Process::terminal_name() const
{
    static const std::string none;
    return none;
}

void Process::start(const std::string& given)
{
    system_.reset(new System);
    System& s = *system_;
    // A learner names a.exe as "a" too, as cmd runs it.
    std::string path = given;
    DWORD attributes = GetFileAttributesA(path.c_str());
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
    const Input input = options_.input;
    const Output output = options_.output;
    if (input == Input::terminal || output == Output::terminal || output == Output::terminal_gone)
        throw std::logic_error("pseudo-terminals are POSIX only");

    Handle in_read, in_write, out_read, out_write, err_read, err_write, child_in, child_out;
    if (input == Input::pipe) {
        open_pipe(in_read, in_write);
        keep_ours(in_read);
        keep_ours(in_write);
        // The program gets its own copy of the reading end; ours stays to see what it left.
        if (!DuplicateHandle(GetCurrentProcess(), in_read.get(), GetCurrentProcess(),
                             child_in.out(), 0, TRUE, DUPLICATE_SAME_ACCESS))
            cannot_start("DuplicateHandle");
    } else if (input == Input::unreadable) {
        child_in = nul(GENERIC_WRITE);
    }
    if (output == Output::pipe || output == Output::reader_gone) {
        open_pipe(out_read, out_write);
        keep_ours(out_read);
        child_out = std::move(out_write);
        if (output == Output::reader_gone)
            out_read.reset();
    } else if (output == Output::unwritable) {
        child_out = nul(GENERIC_READ);
    }
    open_pipe(err_read, err_write);
    keep_ours(err_read);

    // Everything it starts is in its job, and goes with it, or with this
    // process, however it ends.
    s.job = Handle(CreateJobObjectA(nullptr, nullptr));
    if (!s.job.open())
        cannot_start("CreateJobObject");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (options_.memory_limit > 0) {
        limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_JOB_MEMORY;
        limits.JobMemoryLimit = options_.memory_limit;
        s.events = Handle(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
        JOBOBJECT_ASSOCIATE_COMPLETION_PORT port{s.job.get(), s.events.get()};
        if (s.events.open())
            SetInformationJobObject(s.job.get(), JobObjectAssociateCompletionPortInformation, &port,
                                    sizeof port);
    }
    if (!SetInformationJobObject(s.job.get(), JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits))
        cannot_start("SetInformationJobObject");

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_in.get();
    startup.hStdOutput = child_out.get();
    startup.hStdError = err_write.get();
    PROCESS_INFORMATION started{};
    std::string command = quoted(path);
    for (const std::string& argument : options_.arguments)
        command.append(" ").append(quoted(argument));
    std::string environment = environment_with(options_.environment);
    // Suspended until it is in its job, so that nothing it starts escapes.
    // Isolated, on a console of its own: a getch() there waits where nobody
    // types, and is seen to wait, where on none it would go on at once.
    const DWORD flags = CREATE_SUSPENDED | (options_.isolated ? CREATE_NO_WINDOW : 0);
    // Wine now and then fails to start a process while many start at once,
    // with ERROR_INTERNAL_ERROR; that one is tried again, any other fails.
    BOOL ok = FALSE;
    for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
        ok = CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, flags,
                            environment.data(), nullptr, &startup, &started);
        if (!ok && GetLastError() != ERROR_INTERNAL_ERROR)
            break;
    }
    if (!ok)
        throw CannotRun{CannotRun::Why::not_a_program, system_reason(GetLastError())};
    s.process = Handle(started.hProcess);
    Handle thread(started.hThread);
    if (!AssignProcessToJobObject(s.job.get(), s.process.get())) {
        const DWORD error = GetLastError();
        TerminateProcess(s.process.get(), 1);
        throw CannotRun{CannotRun::Why::cannot_start,
                        "AssignProcessToJobObject: " + system_reason(error)};
    }
    s.slot = enroll(s.job.get());
    id_ = started.dwProcessId;
    ResumeThread(thread.get());
    s.input = std::move(in_write);
    s.input_read = std::move(in_read);
    s.output = std::move(out_read);
    s.errors = std::move(err_read);
    s.started_at = s.busy_at = s.looked_at[0] = s.looked_at[1] = now();
}

// Anonymous pipes cannot be polled, only peeked at.
void Process::pump(int wait_ms)
{
    System& s = *system_;
    bool got_any = false;
    std::string* texts[2] = {&outcome_.output, &outcome_.errors};
    Handle* ends[2] = {&s.output, &s.errors};
    for (int i = 0; i < 2; ++i) {
        for (std::size_t taken = 0; ends[i]->open() && taken < (std::size_t{1} << 20);) {
            DWORD available = 0;
            if (!PeekNamedPipe(ends[i]->get(), nullptr, 0, nullptr, &available, nullptr)) {
                ends[i]->reset(); // the program, and all it started, closed its end
                break;
            }
            if (available == 0)
                break;
            char buffer[65536];
            DWORD got = 0;
            // With bytes waiting, a read takes what is there without blocking.
            if (!ReadFile(ends[i]->get(), buffer, sizeof buffer, &got, nullptr) || got == 0)
                break;
            texts[i]->append(buffer, got);
            taken += got;
            got_any = true;
        }
    }
    if (!got_any && !exited_)
        WaitForSingleObject(s.process.get(), static_cast<DWORD>(wait_ms));
}

// What a pipe holds is there to peek at as soon as it is written.
void Process::drain()
{
    pump(0);
}

bool Process::streams_open() const
{
    return system_->output.open() || system_->errors.open();
}

bool Process::reap()
{
    System& s = *system_;
    if (WaitForSingleObject(s.process.get(), 0) != WAIT_OBJECT_0)
        return false;
    DWORD status = 0;
    GetExitCodeProcess(s.process.get(), &status);
    outcome_.code = status;
    s.take_events();
    // A failed allocation at the limit may end it any way it likes.
    if (s.memory_reached) {
        outcome_.end = Outcome::End::memory_limit;
        halted_ = true;
    } else if ((status & 0xF0000000) == 0xC0000000) {
        // An exception code, not a status that a program returns.
        outcome_.end = Outcome::End::crashed;
    }
    // What it started goes with it; then what it wrote is all there.
    s.forget();
    TerminateJobObject(s.job.get(), 1);
    return true;
}

void Process::end_all()
{
    System& s = *system_;
    s.forget();
    TerminateJobObject(s.job.get(), 1);
    WaitForSingleObject(s.process.get(), INFINITE);
}

long long Process::write_some(std::string_view bytes)
{
    System& s = *system_;
    DWORD sent = 0;
    if (!s.input.open() ||
        !WriteFile(s.input.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &sent, nullptr))
        return -1;
    return sent;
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
    DWORD available = 0;
    if (!system_->input_read.open() ||
        !PeekNamedPipe(system_->input_read.get(), nullptr, 0, nullptr, &available, nullptr))
        return 0;
    return available;
}

// Waiting costs no processor time, a loop costs it all: over the last half
// second to a second.
Activity Process::activity()
{
    System& s = *system_;
    const long long at = now();
    if (s.wine || at - s.started_at < 500)
        return Activity::unknown;
    const unsigned long long used = s.cpu();
    if (used < s.cpu_then[1])
        return Activity::unknown; // the job could not be asked
    if (at - s.looked_at[1] >= 500) {
        s.looked_at[0] = std::exchange(s.looked_at[1], at);
        s.cpu_then[0] = std::exchange(s.cpu_then[1], used);
    }
    const auto spell = static_cast<unsigned long long>(at - s.looked_at[0]);
    const unsigned long long spent_ms = (used - s.cpu_then[0]) / 10'000;
    if (spent_ms * 2 > spell) {
        s.busy_at = at;
        return Activity::running;
    }
    if (spent_ms * 20 >= spell) {
        s.busy_at = at;
        return Activity::unknown;
    }
    // Idle for a second with its input unread, on a console where nobody
    // types: it waits for something else, such as a key (getch(), or
    // system("pause")). A guess, wrong for a program that sleeps before it
    // reads.
    if (options_.isolated && at - s.busy_at >= 1000 && unread_input() > 0)
        return Activity::reading_terminal;
    return Activity::unknown;
}

std::size_t Process::resident()
{
    System& s = *system_;
    const long long at = now();
    if (at - s.memory_at >= 5) {
        s.memory_at = at;
        s.take_events();
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        if (GetProcessMemoryInfo(s.process.get(), &counters, sizeof counters))
            s.memory = counters.WorkingSetSize;
    }
    // The job's own limit, on its committed memory, was reached first.
    return s.memory_reached ? static_cast<std::size_t>(-1) : s.memory;
}

} // namespace runner
