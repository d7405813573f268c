// The loop that every system shares: the deadline, the pumping, and what
// await(), waits() and finish() decide from what the system tells.
#include "runner.h"

#include <algorithm>
#include <chrono>

namespace runner {

namespace {

// Where the system cannot say what a program does, one that has written
// nothing and not ended for this long is taken to wait for input.
constexpr long long quiet_ms = 500;

} // namespace

long long Process::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Process::Process(const std::string& path, Options options) : options_(std::move(options))
{
    start(path);
    if (options_.time_limit_ms > 0)
        deadline_ = now() + options_.time_limit_ms;
}

// The end of a wait that starts now: the time limit, or without one the patience.
long long Process::until() const
{
    return deadline_ > 0 ? deadline_ : now() + patience_ms;
}

// Whether a wait has reached `until`; at the time limit the program is stopped.
bool Process::out_of_time(long long until)
{
    if (now() < until)
        return false;
    if (deadline_ > 0)
        stop(Outcome::End::time_limit);
    return true;
}

// Stopped, or ended with all it wrote read.
bool Process::finished() const
{
    return exited_ && (halted_ || !streams_open());
}

// One turn of every loop: what came on the streams, the limits, the end.
void Process::turn(int wait_ms)
{
    pump(wait_ms);
    if (options_.output_limit > 0 &&
        outcome_.output.size() + outcome_.errors.size() > options_.output_limit) {
        stop(Outcome::End::output_limit);
        return;
    }
    if (!exited_)
        exited_ = reap();
    if (!exited_ && options_.memory_limit > 0 && resident() > options_.memory_limit)
        stop(Outcome::End::memory_limit);
}

void Process::stop(Outcome::End why)
{
    if (halted_)
        return;
    // A limit reached after a crash is reached by what the program left
    // running; the crash says more.
    if (outcome_.end == Outcome::End::exited) {
        outcome_.end = why;
        outcome_.at_limit = exited_ ? Activity::unknown : activity();
    }
    // What it wrote before it was stopped belongs in the report.
    if (why != Outcome::End::output_limit && !exited_)
        drain();
    end_all();
    exited_ = halted_ = true;
    if (options_.output_limit > 0 && outcome_.output.size() > options_.output_limit)
        outcome_.output.resize(options_.output_limit);
}

void Process::send(std::string_view bytes)
{
    const long long end = until();
    while (!bytes.empty() && !exited_) {
        const long long sent = write_some(bytes);
        if (sent < 0)
            return; // it has stopped reading: what it wrote tells
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        sent_ += static_cast<std::size_t>(sent);
        // A full pipe: what it writes meanwhile must not fill the other way.
        if (sent == 0 && !out_of_time(end))
            turn(1);
    }
}

bool Process::await(std::size_t size)
{
    const long long end = until();
    long long last_seen = now();
    std::size_t seen = outcome_.output.size() + outcome_.errors.size();
    while (!finished() && outcome_.output.size() < size) {
        if (out_of_time(end))
            break;
        // A program that writes does not wait: the system is asked only after a quiet turn.
        if (outcome_.output.size() + outcome_.errors.size() != seen) {
            seen = outcome_.output.size() + outcome_.errors.size();
            last_seen = now();
        } else if (!exited_) {
            const Activity doing = activity();
            if (doing == Activity::reading) {
                drain(); // what it wrote before it came to read
                return true;
            }
            if (doing == Activity::reading_terminal) {
                stop(Outcome::End::reads_terminal);
                break;
            }
            if (doing == Activity::unknown && now() - last_seen >= quiet_ms) {
                drain();
                return true; // a guess: nothing here tells a wait from a pause
            }
        }
        turn(1);
    }
    return !exited_;
}

void Process::linger(int time_ms)
{
    const long long end = std::min(now() + time_ms, until());
    while (!finished() && now() < end)
        turn(1);
}

void Process::read_until(std::size_t size)
{
    const long long end = until();
    while (outcome_.output.size() < size && !finished() && !out_of_time(end))
        turn(10);
}

bool Process::running_after(int time_ms)
{
    linger(time_ms);
    return !exited_;
}

bool Process::wait()
{
    const long long end = until();
    while (!exited_ && !out_of_time(end))
        turn(10);
    return exited_;
}

Outcome Process::finish()
{
    close_input();
    const long long end = until();
    std::size_t seen = static_cast<std::size_t>(-1);
    while (!finished() && !out_of_time(end)) {
        // Its input has ended: a read that still waits is of another kind.
        if (outcome_.output.size() + outcome_.errors.size() == seen && !exited_ &&
            activity() == Activity::reading_terminal) {
            stop(Outcome::End::reads_terminal);
            break;
        }
        seen = outcome_.output.size() + outcome_.errors.size();
        turn(20);
    }
    outcome_.read_nothing = sent_ > 0 && unread_input() == sent_;
    return outcome_;
}

} // namespace runner
