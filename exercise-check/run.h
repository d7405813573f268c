// Runs a learner's program with its three standard streams on pipes: the
// bytes typed go in, every byte it writes comes back, within a time limit
// and up to an output limit, so that no program can hang or flood the
// checker. A crash is kept as its signal, or on Windows its exception code.
// Times are plain milliseconds: the checker's report is compiled in the
// programs' encoding, which cannot hold a text in <chrono> ("µs").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a program could not be started at all.
struct CannotRun {
    enum class Why { missing, not_a_program } why;
    std::string reason; // the system's words, where it gave any
};

// What a program is doing when the checker looks, where the system tells.
enum class Activity { unknown, reading, running };

struct Outcome {
    std::string output, errors;
    enum class End { exited, crashed, time_limit, output_limit } end = End::exited;
    // The exit status; for a crash the signal, or on Windows the exception code.
    unsigned long code = 0;
    Activity at_limit = Activity::unknown; // what it was doing when it was stopped
    bool read_nothing = false;             // it ended with all its input still unread
};

class Child {
public:
    static constexpr std::size_t output_limit = std::size_t{1} << 20;

    // Throws CannotRun.
    Child(const std::string& path, int time_limit_ms);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child(); // stops the program if it is still running

    void send(std::string_view bytes);
    // Reads until standard output holds `size` bytes, or the program waits
    // for input; false once it has ended or been stopped.
    bool await(std::size_t size);
    // Once the program has written all it writes for now: whether it waits
    // for input (true) or has ended (false).
    bool waits() { return await(static_cast<std::size_t>(-1)); }
    // Whether what it writes shows as on a console, line by line, rather
    // than when a buffer fills or it ends.
    static const bool line_by_line;
    // Takes what it writes for `time`: what a terminal passes on comes a moment later.
    void linger(int time_ms);
    // Closes its input and reads all it writes until it ends.
    Outcome finish();

    const std::string& output() const { return outcome_.output; }
    bool stopped() const { return outcome_.end != Outcome::End::exited; }

private:
    // Takes what the program has written within `wait`; false once it has ended.
    bool pump(int wait_ms);
    bool ended();
    void stop(Outcome::End why);
    Activity activity();
    void close_input();

    Outcome outcome_;
    long long deadline_ = 0; // on a clock of milliseconds that only goes forward
    std::size_t sent_ = 0;
    bool exited_ = false;
#ifdef _WIN32
    void* process_ = nullptr;
    void *input_ = nullptr, *input_read_ = nullptr, *output_ = nullptr, *errors_ = nullptr;
    unsigned long long started_ms_ = 0;
#else
    int pid_ = -1;
    int input_ = -1, input_read_ = -1, output_ = -1, errors_ = -1;
#endif
};
