// Preloaded into a program under test (LD_PRELOAD) to make one read of its
// standard input fail and the next succeed, as an interrupted read or a
// non-blocking input with nothing on it yet would. Byte number FAIL_READ_AT
// of the input fails to be read, with a real read error from the C library:
// for that one read, descriptor 0 is a directory. Standard input is
// unbuffered, so that each byte is a read of its own, and each such read is
// a call of __uflow, which getc_unlocked makes when its buffer is empty.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Uflow = int (*)(std::FILE*);

[[gnu::constructor]] void unbuffered()
{
    std::setvbuf(stdin, nullptr, _IONBF, 0);
}

int read_one(std::FILE* stream)
{
    static const Uflow real = reinterpret_cast<Uflow>(dlsym(RTLD_NEXT, "__uflow"));
    static const char* const at = std::getenv("FAIL_READ_AT");
    static const long fail_at = at != nullptr ? std::atol(at) : 0;
    static long reads = 0;
    if (stream != stdin || ++reads != fail_at)
        return real(stream);

    const int input = dup(0);
    const int directory = open("/", O_RDONLY);
    dup2(directory, 0);
    const int c = real(stream);
    const int error = errno;
    dup2(input, 0);
    close(directory);
    close(input);
    errno = error;
    return c;
}

} // namespace

// What the getc_unlocked inlined from <cstdio> calls.
extern "C" int __uflow(std::FILE* stream)
{
    return read_one(stream);
}

// getc_unlocked by its symbol, which a build without the optimizer calls: the
// C library's own would refill its buffer without the __uflow above. With the
// optimizer, <cstdio> defines a getc_unlocked of its own inline.
extern "C" int preloaded_getc_unlocked(std::FILE* stream) __asm__("getc_unlocked");
extern "C" int preloaded_getc_unlocked(std::FILE* stream)
{
    return __getc_unlocked_body(stream);
}
