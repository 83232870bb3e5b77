// Preloaded into a program started with FIRST_PICTURE_FD=n: once the program's first picture is on the screen, writes
// the monotonic clock in nanoseconds to file descriptor n and ends the program at once.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* fd = std::getenv("FIRST_PICTURE_FD")) {
        dprintf(std::atoi(fd), "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    }
    _exit(0);
}
