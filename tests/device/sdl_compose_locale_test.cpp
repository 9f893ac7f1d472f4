/*
 * Checks which input method settings allow the compose locale to change: unset, empty, none, ibus
 * and fcitx do, other servers do not. Names must match whole, so ibusx is refused, while fcitx
 * with a further @ part passes.
 */
#include <gtest/gtest.h>

#include "sdl_compose_locale.h"

namespace vx {
namespace {

TEST(SdlComposeLocale, KeepsTheUsersLocaleOnlyForAnInputMethodServerSdlDoesNotReplace) {
    struct Case {
        const char* xmodifiers;
        bool mayChange;
    } cases[] = {
        {nullptr, true},           {"", true},
        {"@im=none", true},        {"@im=ibus", true},
        {"@im=fcitx", true},       {"@im=", true},
        {"@im=uim", false},        {"@im=kinput2", false},
        {"@im=ibusx", false},      {"@im=fcitx@xyz=1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeLocaleMayChange(c.xmodifiers), c.mayChange) << (c.xmodifiers ? c.xmodifiers : "(unset)");
}

}  // namespace
}  // namespace vx
