// kestrane-first-frame PROGRAM [ARGUMENT...]: runs the program with the module beside this one loaded into it, and
// the monotonic time of the launch in its environment, so that the module can tell how long its first frame took.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int count, char** arguments) {
    if (count < 2) {
        std::fprintf(stderr, "Usage: kestrane-first-frame PROGRAM [ARGUMENT...]\n");
        return EXIT_FAILURE;
    }
    const std::string self = arguments[0];
    const std::string folder = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
    setenv("LD_PRELOAD", (folder + "/" FIRST_SWAP_MODULE).c_str(), 1);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char launched[64];
    std::snprintf(launched, sizeof launched, "%ld.%09ld", static_cast<long>(now.tv_sec), now.tv_nsec);
    setenv("KESTRANE_LAUNCHED_AT", launched, 1);
    execv(arguments[1], arguments + 1);
    std::perror(arguments[1]);
    return 127;
}
