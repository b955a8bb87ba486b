#include <cstdio>
#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

// Linked into a program in place of SDL's buffer swap. It writes a line at the first picture and then ends the program,
// unless INKPAW_PROBE is "PICTURES X Y": then it clicks on that pixel of the window, and after that many pictures
// writes the process's status, as the kernel has it.

namespace {

constexpr int kPressPicture = 10;
constexpr int kReleasePicture = 15;

struct Plan {
    int pictures = 0;
    int x = 0;
    int y = 0;

    Plan() {
        if (const char* text = std::getenv("INKPAW_PROBE")) SDL_sscanf(text, "%d %d %d", &pictures, &x, &y);
    }
};

void PushMouseButton(SDL_Window* window, const Plan& plan, bool isDown) {
    SDL_Event event{};
    event.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                    .windowID = SDL_GetWindowID(window),
                    .button = SDL_BUTTON_LEFT,
                    .x = plan.x,
                    .y = plan.y};
    SDL_PushEvent(&event);
}

void WriteStatus() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return;
    for (int character = 0; (character = std::fgetc(status)) != EOF;) std::putchar(character);
    std::fclose(status);
}

}  // namespace

// The linker's --wrap option sets these names.
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    static const Plan plan;
    static int shown = 0;
    __real_SDL_GL_SwapWindow(window);
    glFinish();
    if (++shown == 1) std::puts("shown");
    if (shown == kPressPicture || shown == kReleasePicture) PushMouseButton(window, plan, shown == kPressPicture);
    if (shown == plan.pictures) WriteStatus();
    std::fflush(stdout);
    if (shown >= plan.pictures) std::_Exit(EXIT_SUCCESS);
}
