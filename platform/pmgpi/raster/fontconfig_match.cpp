/*
 * Asks fontconfig which installed font file best suits a pattern and returns the file with its
 * face index. The requested family is noted first, then the pattern is completed from the
 * configuration and matched. With sameFamily set, a substitute from another family counts as no
 * match, unless the pattern names no family or a generic one. The configuration is loaded anew for
 * each call and released on return.
 */
#include "fontconfig_match.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include <fontconfig/fontconfig.h>

namespace vx {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so failed fontconfig calls need no
// check here.
struct ConfigRelease {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternRelease {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using ConfigOwner = std::unique_ptr<FcConfig, ConfigRelease>;
using PatternOwner = std::unique_ptr<FcPattern, PatternRelease>;

// Fontconfig compares families without regard to case or blanks; so do we.
std::string familyKey(std::string_view name) {
    // "DejaVu Sans" becomes "dejavusans". The cast to unsigned char is needed because tolower is
    // undefined for negative values, which bytes of UTF-8 names can be.
    std::string key;
    for (char c : name)
        if (c != ' ') key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Names that stand for the system's choice rather than one family.
bool isGenericFamily(const std::string& key) {
    // Entries must be in the form familyKey produces, lower case without blanks; hyphens are kept.
    static constexpr std::string_view kGeneric[] = {"sans-serif", "sans", "serif",  "monospace",
                                                    "mono",       "system-ui", "cursive", "fantasy"};
    return std::find(std::begin(kGeneric), std::end(kGeneric), key) != std::end(kGeneric);
}

// The string fontconfig hands out belongs to the pattern, so it is returned as a copy. A pattern
// without a family gives an empty string.
std::string firstFamily(FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || !family) return {};
    return reinterpret_cast<const char*>(family);
}

// A font can carry several family names, for instance in different languages, so they are tried in
// turn until fontconfig reports no more.
bool hasFamily(FcPattern* pattern, const std::string& key) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (family && familyKey(reinterpret_cast<const char*>(family)) == key) return true;
    return false;
}

}  // namespace

std::optional<FaceFile> fontconfigMatch(const std::string& pattern, bool sameFamily) {
    ConfigOwner config{FcInitLoadConfigAndFonts()};
    if (!config) return std::nullopt;
    PatternOwner request{FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))};
    if (!request) return std::nullopt;
    // Must be read before the substitutions, which can put other families into the request.
    std::string wanted = familyKey(firstFamily(request.get()));
    FcConfigSubstitute(config.get(), request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());

    FcResult result = FcResultNoMatch;
    PatternOwner match{FcFontMatch(config.get(), request.get(), &result)};
    if (!match || result != FcResultMatch) return std::nullopt;
    // Fontconfig answers with the nearest font it has, not necessarily the one asked for. A
    // request for a missing family is therefore refused here, while "monospace" accepts whatever
    // was chosen.
    if (sameFamily && !wanted.empty() && !isGenericFamily(wanted) && !hasFamily(match.get(), wanted))
        return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FaceFile face{reinterpret_cast<const char*>(file), 0};
    // Stays 0, the first face of the file, when the match carries no index.
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    return face;
}

}  // namespace vx
