// Loaded into a program before its own libraries: at the first swap of its window's buffers it prints the seconds
// since `kestrane-first-frame` launched it, and the processor time that the program has used, and ends it.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void(void*);
    reinterpret_cast<Swap*>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* launched = std::getenv("KESTRANE_LAUNCHED_AT");
    const double since = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
                         (launched ? std::strtod(launched, nullptr) : 0);
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    std::fprintf(stderr, "first frame %.4f s, processor %.4f s\n", since,
                 seconds(use.ru_utime) + seconds(use.ru_stime));
    _exit(EXIT_SUCCESS);
}
