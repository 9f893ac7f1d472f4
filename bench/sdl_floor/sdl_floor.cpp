// The least SDL2 must do to put a 640x480 picture in a window through the window surface:
// the floor against which the sdl device's start-up cost is judged. Run it under valgrind
// (callgrind for instructions, massif or /usr/bin/time -v for memory).
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // SDL's own fill, as an SDL program would write it: a loop of our own costs ten times as much.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x00, 0x80, 0x80));
    SDL_UpdateWindowSurface(window);
    // Measured to the first presented frame, like the program: the teardown is not counted.
    std::fflush(nullptr);
    std::_Exit(0);
}
