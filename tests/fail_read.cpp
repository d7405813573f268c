// Preloaded into a program under test (LD_PRELOAD) to make one read of its
// standard input fail and the next succeed, as an interrupted read or a
// non-blocking input with nothing on it yet would. The character read by
// call number FAIL_READ_AT of getc (getchar included) fails with a real read
// error from the C library: for that one read, descriptor 0 is a directory.
// Standard input is unbuffered, so that each character is a read of its own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Getc = int (*)(std::FILE*);

[[gnu::constructor]] void unbuffered()
{
    std::setvbuf(stdin, nullptr, _IONBF, 0);
}

int read_one(std::FILE* stream)
{
    static const Getc real = reinterpret_cast<Getc>(dlsym(RTLD_NEXT, "getc"));
    static const char* const at = std::getenv("FAIL_READ_AT");
    static const long fail_at = at != nullptr ? std::atol(at) : 0;
    static long calls = 0;
    if (stream != stdin || ++calls != fail_at)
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

extern "C" int getc(std::FILE* stream)
{
    return read_one(stream);
}

// getchar by its symbol: with the optimizer, <cstdio> defines a getchar of its own inline.
extern "C" int preloaded_getchar() __asm__("getchar");
extern "C" int preloaded_getchar()
{
    return read_one(stdin);
}
