// The process ids that tests/versions/acts.cpp notes, each process its own
// as it starts, and whether any of them is still there.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
// std::min, not windows.h's macro.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

// A file for the ids, which the program finds in $PIDS; gone with the test.
class Pids {
public:
    Pids()
        : name_(testing::TempDir() + "pids-" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(++made_))
    {
        std::remove(name_.c_str());
    }
    Pids(const Pids&) = delete;
    Pids& operator=(const Pids&) = delete;
    // For the program's environment.
    std::string setting() const { return "PIDS=" + name_; }
    ~Pids()
    {
#ifdef __linux__
        // A failed test's processes go too, not to the machine; only those
        // that still carry this setting, whatever their ids have become.
        for (const long pid : read())
            if (ours(pid))
                kill(static_cast<pid_t>(pid), SIGKILL);
#endif
        std::remove(name_.c_str());
    }

    std::vector<long> read() const
    {
        std::vector<long> pids;
        std::ifstream file(name_);
        for (long pid = 0; file >> pid;)
            pids.push_back(pid);
        return pids;
    }

    // The ids once there are at least `count`, or after ten seconds.
    std::vector<long> await(std::size_t count) const
    {
        for (int turn = 0; turn < 1000 && read().size() < count; ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return read();
    }

    // Whether the process is there, running or ended and not yet reaped.
    static bool exists(long pid)
    {
#ifdef _WIN32
        const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
        if (process == nullptr)
            return false;
        const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        CloseHandle(process);
        return running;
#else
        return kill(static_cast<pid_t>(pid), 0) == 0;
#endif
    }

    // Whether it is left: running still, or ended and not reaped by this
    // process, its parent. Ids are soon taken again where processes come
    // and go by the thousand, as they do in the tests: another's process
    // with one of these ids is not this test's.
    bool left(long pid) const
    {
#ifdef __linux__
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t name_end = line.rfind(')');
        if (name_end == std::string::npos || name_end + 4 >= line.size())
            return false;
        // A zombie has no environment left to tell whose it is; its parent does.
        if (line[name_end + 2] == 'Z')
            return std::stol(line.substr(name_end + 4)) == static_cast<long>(getpid());
        return ours(pid);
#else
        return exists(pid);
#endif
    }

private:
    std::string name_;
    static inline int made_ = 0;

#ifdef __linux__
    bool ours(long pid) const
    {
        std::ifstream file("/proc/" + std::to_string(pid) + "/environ");
        const std::string environment{std::istreambuf_iterator<char>(file), {}};
        return environment.find('\0' + setting() + '\0') != std::string::npos ||
               environment.rfind(setting() + '\0', 0) == 0;
    }
#endif
};
