// The window's clipboard is the host's, through SDL.
#include <SDL_clipboard.h>

#include <algorithm>
#include <cstring>

#include "sdl_presenter.h"

namespace vx {

std::size_t SdlPresenter::clipboardText(char* utf8, std::size_t size) {
    // SDL hands out a copy of its own, empty when the clipboard holds no text.
    char* text = SDL_GetClipboardText();
    if (!text) return 0;
    std::size_t whole = std::strlen(text);
    std::memcpy(utf8, text, std::min(whole, size));
    SDL_free(text);
    return whole;
}

void SdlPresenter::setClipboardText(std::string_view utf8) {
    std::size_t n = std::min(utf8.size(), clipboardOut_.size() - 1);
    std::memcpy(clipboardOut_.data(), utf8.data(), n);
    clipboardOut_[n] = 0;
    // A failure leaves the clipboard as it was: nothing to undo.
    SDL_SetClipboardText(clipboardOut_.data());
}

}  // namespace vx
