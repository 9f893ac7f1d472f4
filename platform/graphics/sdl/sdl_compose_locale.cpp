/*
 * Sets LC_ALL to C for the lifetime of a guard object, unless XMODIFIERS rules it out, and then
 * restores the earlier state.
 */
#include "sdl_compose_locale.h"

#include <cstdlib>
#include <string_view>

namespace vx {

bool composeLocaleMayChange(const char* xmodifiers) {
    if (!xmodifiers) return true;
    std::string_view modifiers(xmodifiers);
    auto at = modifiers.find("@im=");
    if (at == std::string_view::npos) return true;
    std::string_view server = modifiers.substr(at + 4);
    server = server.substr(0, server.find('@'));
    return server.empty() || server == "none" || server == "ibus" || server == "fcitx";
}

LatinComposeLocale::LatinComposeLocale() {
    if (!composeLocaleMayChange(std::getenv("XMODIFIERS"))) return;
    // Copied because setenv may invalidate getenv's pointer; when nothing is saved, LC_ALL was
    // unset and the destructor removes it again.
    if (const char* all = std::getenv("LC_ALL")) saved_ = all;
    changed_ = setenv("LC_ALL", "C", 1) == 0;
}

LatinComposeLocale::~LatinComposeLocale() {
    if (!changed_) return;
    if (saved_)
        setenv("LC_ALL", saved_->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace vx
