// Preloaded into a program, ends it with SIGKILL at the n-th call of a function that changes names in a folder or
// makes a file durable, n being the number in KILL_AT_CALL. The call itself is not made.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// One count for all wrapped functions together, atomic because a program may call them from
// several threads.
std::atomic<long> calls = 0;

// The number is read once, at the first call. Without the variable, or with text that is no
// number, it is 0; the count is already 1 at its first comparison, so nothing is killed.
void CountCall()
{
    static const long killAt = [] {
        const char* number = std::getenv("KILL_AT_CALL");
        return number ? std::atol(number) : 0L;
    }();
    // Compares the value this very increment gave, so two threads cannot both match. SIGKILL
    // cannot be caught, so no handler or destructor tidies up.
    if (++calls == killAt)
        std::raise(SIGKILL);
}

// RTLD_NEXT looks for the name in the libraries after this one. An ordinary lookup could find the
// wrapper itself, which would then call itself without end.
template <class Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Defines a function with the name and C linkage of the real one, so that the dynamic linker binds
// the program's calls to it. Counting comes before forwarding: with KILL_AT_CALL=3, two calls take
// effect and the third does not.
#define KILL_POINT(result, name, parameters, arguments)                                                                \
    extern "C" result name parameters                                                                                  \
    {                                                                                                                  \
        static auto* const next = Next<result parameters>(#name);                                                      \
        CountCall();                                                                                                   \
        return next arguments;                                                                                         \
    }

// Calls the C library makes within itself generally do not pass through these wrappers, so remove
// has an entry beside unlink. Each signature must match the real function, as the arguments are
// handed on unchanged.
KILL_POINT(int, rename, (const char* from, const char* to), (from, to))
KILL_POINT(int, renameat, (int fromFolder, const char* from, int toFolder, const char* to),
           (fromFolder, from, toFolder, to))
KILL_POINT(int, renameat2, (int fromFolder, const char* from, int toFolder, const char* to, unsigned flags),
           (fromFolder, from, toFolder, to, flags))
KILL_POINT(int, link, (const char* from, const char* to), (from, to))
KILL_POINT(int, linkat, (int fromFolder, const char* from, int toFolder, const char* to, int flags),
           (fromFolder, from, toFolder, to, flags))
KILL_POINT(int, unlink, (const char* path), (path))
KILL_POINT(int, remove, (const char* path), (path))
KILL_POINT(int, unlinkat, (int folder, const char* path, int flags), (folder, path, flags))
KILL_POINT(int, mkdir, (const char* path, mode_t mode), (path, mode))
KILL_POINT(int, rmdir, (const char* path), (path))
KILL_POINT(int, fsync, (int file), (file))
KILL_POINT(int, fdatasync, (int file), (file))
