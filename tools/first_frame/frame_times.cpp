// Loaded into the game with LD_PRELOAD: for the seconds in KESTRANE_FRAME_TIMES_S (6 by default) from its first swap
// of the window's buffers it notes each swap, then prints one line a frame, its number, the seconds since the first
// and the milliseconds since the frame before, in real time and in the processor time of the drawing thread, and ends
// the program.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double seconds_of(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Swap {
    double real, processor;
};

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using SwapWindow = void(void*);
    static auto* const swap_window = reinterpret_cast<SwapWindow*>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* const watched = std::getenv("KESTRANE_FRAME_TIMES_S");
    static const double watch = watched ? std::strtod(watched, nullptr) : 6;
    static std::vector<Swap> swaps;
    swap_window(window);
    swaps.push_back({seconds_of(CLOCK_MONOTONIC), seconds_of(CLOCK_THREAD_CPUTIME_ID)});
    if (swaps.back().real - swaps.front().real < watch) return;
    for (std::size_t i = 1; i < swaps.size(); ++i) {
        std::fprintf(stderr, "frame %zu %.4f s, %.2f ms, processor %.2f ms\n", i + 1, swaps[i].real - swaps[0].real,
                     (swaps[i].real - swaps[i - 1].real) * 1e3, (swaps[i].processor - swaps[i - 1].processor) * 1e3);
    }
    _exit(EXIT_SUCCESS);
}
