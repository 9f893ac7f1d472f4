/*
 * Loads fontconfig at run time, asks it for the best match to a name and returns that font's file
 * and face index. Each call to fontconfigMatch loads the library and its configuration afresh and
 * releases both on return, so nothing is shared between calls. The request goes through parsing,
 * substitution and matching in that order, and the family asked for is noted before substitution
 * so that it can be compared with the match. Each failure on the way gives no result.
 */
#include "fontconfig_match.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include <fontconfig/fontconfig.h>

namespace vx {

namespace {

// Fontconfig is opened only when a face is asked for by name: linked in, it and its XML
// parser were mapped and bound at every window start that never asked it anything.
class Fontconfig {
public:
    Fontconfig() : library_(::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL)) {
        // The chain stops at the first missing symbol and leaves the later pointers null, so none
        // may be called unless ok() is true.
        ok_ = library_ && find(initLoadConfigAndFonts, "FcInitLoadConfigAndFonts") &&
              find(configDestroy, "FcConfigDestroy") && find(nameParse, "FcNameParse") &&
              find(patternDestroy, "FcPatternDestroy") && find(configSubstitute, "FcConfigSubstitute") &&
              find(defaultSubstitute, "FcDefaultSubstitute") && find(fontMatch, "FcFontMatch") &&
              find(patternGetString, "FcPatternGetString") && find(patternGetInteger, "FcPatternGetInteger");
    }
    Fontconfig(const Fontconfig&) = delete;
    Fontconfig& operator=(const Fontconfig&) = delete;
    ~Fontconfig() {
        // The function pointers are dead from here on.
        if (library_) ::dlclose(library_);
    }

    bool ok() const { return ok_; }

    // decltype takes the signature from the header without evaluating the name, so the program
    // needs no link to the library.
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
    decltype(&FcConfigDestroy) configDestroy = nullptr;
    decltype(&FcNameParse) nameParse = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcConfigSubstitute) configSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontMatch) fontMatch = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternGetInteger) patternGetInteger = nullptr;

private:
    template <typename F>
    bool find(F& function, const char* name) {
        function = reinterpret_cast<F>(::dlsym(library_, name));
        return function != nullptr;
    }

    void* library_;
    bool ok_ = false;
};

// Owners that release through the library they came from, before it is closed.
struct ConfigRelease {
    // Borrowed: the Fontconfig must outlive each owner that carries this pointer.
    const Fontconfig* fc;
    void operator()(FcConfig* c) const { fc->configDestroy(c); }
};
struct PatternRelease {
    const Fontconfig* fc;
    void operator()(FcPattern* p) const { fc->patternDestroy(p); }
};
using ConfigOwner = std::unique_ptr<FcConfig, ConfigRelease>;
using PatternOwner = std::unique_ptr<FcPattern, PatternRelease>;

// Fontconfig compares families without regard to case or blanks; so do we.
std::string familyKey(std::string_view name) {
    // "DejaVu Sans" becomes "dejavusans".
    std::string key;
    for (char c : name)
        if (c != ' ') key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Names that stand for the system's choice rather than one family.
bool isGenericFamily(const std::string& key) {
    // Compared with the result of familyKey, so entries must be in lower case and without blanks.
    static constexpr std::string_view kGeneric[] = {"sans-serif", "sans", "serif",  "monospace",
                                                    "mono",       "system-ui", "cursive", "fantasy"};
    return std::find(std::begin(kGeneric), std::end(kGeneric), key) != std::end(kGeneric);
}

// The string belongs to the pattern, so a copy is returned; empty when the pattern names no
// family.
std::string firstFamily(const Fontconfig& fc, FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (fc.patternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || !family) return {};
    return reinterpret_cast<const char*>(family);
}

bool hasFamily(const Fontconfig& fc, FcPattern* pattern, const std::string& key) {
    FcChar8* family = nullptr;
    // A font may carry several family names, for instance in different languages; the first index
    // without a value ends the loop.
    for (int i = 0; fc.patternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (family && familyKey(reinterpret_cast<const char*>(family)) == key) return true;
    return false;
}

}  // namespace

std::optional<FaceFile> fontconfigMatch(const std::string& pattern, bool sameFamily) {
    // Declared before the owners below, so that it is destroyed after them and their release
    // functions are still loaded.
    const Fontconfig fc;
    if (!fc.ok()) return std::nullopt;
    ConfigOwner config{fc.initLoadConfigAndFonts(), {&fc}};
    if (!config) return std::nullopt;
    PatternOwner request{fc.nameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), {&fc}};
    if (!request) return std::nullopt;
    // Read before the substitution, which adds families to the request and could put another one
    // first.
    std::string wanted = familyKey(firstFamily(fc, request.get()));
    // FcFontMatch expects both substitutions to have been made on the request.
    fc.configSubstitute(config.get(), request.get(), FcMatchPattern);
    fc.defaultSubstitute(request.get());

    FcResult result = FcResultNoMatch;
    PatternOwner match{fc.fontMatch(config.get(), request.get(), &result), {&fc}};
    if (!match || result != FcResultMatch) return std::nullopt;
    // A request without a family, such as ":bold", or with a generic one takes what is offered.
    // "DejaVu Serif" is kept only if the match lists a family with the key "dejavuserif".
    if (sameFamily && !wanted.empty() && !isGenericFamily(wanted) && !hasFamily(fc, match.get(), wanted))
        return std::nullopt;

    FcChar8* file = nullptr;
    if (fc.patternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // The path is copied here because `file` points into the match, which is released on return.
    FaceFile face{reinterpret_cast<const char*>(file), 0};
    int index = 0;
    // Without an index in the match the face stays 0, the first in the file.
    if (fc.patternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    return face;
}

}  // namespace vx
