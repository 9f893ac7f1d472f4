#pragma once
// Opening an SDL window on X opens an X input method, which reads the compose table of the
// locale named in the environment. The UTF-8 table has 5672 sequences and costs three
// quarters of everything the window takes to open; the C locale's Latin-1 table has 455. Every
// character the window system can hold (code page 850) composes from the Latin-1 table but
// the dotless i and the florin sign, and keys that type other characters still type them.
// So while SDL starts, the environment names the C locale.
#include <optional>
#include <string>

namespace vx {

// False when XMODIFIERS names an X input method server that SDL does not replace with its
// own D-Bus client; such a server might not serve the C locale, so it keeps the user's.
bool composeLocaleMayChange(const char* xmodifiers);

class LatinComposeLocale {
public:
    LatinComposeLocale();
    LatinComposeLocale(const LatinComposeLocale&) = delete;
    LatinComposeLocale& operator=(const LatinComposeLocale&) = delete;
    ~LatinComposeLocale();

private:
    bool changed_ = false;
    std::optional<std::string> saved_;
};

}  // namespace vx
