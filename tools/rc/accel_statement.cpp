/*
 * Turns an accelerator table block of a script into a resource. The statement reads the id and the
 * block start, then takes entries one at a time until END, and builds the table only when all of
 * them have parsed. A method that returns false has stopped at the first error, so a half-read
 * table is not added.
 */
#include "script_parser.h"

namespace vx::rc {

namespace {

struct AccelOption {
    const char* keyword;
    std::uint16_t flag;
};

constexpr std::uint16_t kAfChar = 0x0001;
constexpr std::uint16_t kAfVirtualKey = 0x0002;
constexpr std::uint16_t kAfScanCode = 0x0004;
constexpr std::uint16_t kKeyKinds = kAfChar | kAfVirtualKey | kAfScanCode;

constexpr AccelOption kOptions[] = {
    {"CHAR", kAfChar},      {"VIRTUALKEY", kAfVirtualKey}, {"SCANCODE", kAfScanCode},
    {"SHIFT", 0x0008},      {"CONTROL", 0x0010},           {"ALT", 0x0020},
    {"LONEKEY", 0x0040},    {"SYSCOMMAND", 0x0100},        {"HELP", 0x0200},
};

}  // namespace

bool ScriptParser::acceleratorStatement() {
    std::uint16_t id = 0;
    SourceLocation where;
    res::AccelTableData table;
    if (!resourceId(id, where) || !blockStart()) return false;
    while (!blockEnd()) {
        if (in_.atEnd()) return fail(in_.where(), "END of the accelerator table expected");
        res::AccelEntry entry;
        if (!acceleratorEntry(entry)) return false;
        table.entries.push_back(entry);
    }
    return addResource(res::ResourceType::acceleratorTable, id, where, res::buildAccelTable(table));
}

// The caller has checked that a token is left, since the result of peek() is dereferenced here at
// once.
bool ScriptParser::acceleratorEntry(res::AccelEntry& entry) {
    const SourceLocation where = in_.where();
    const bool characterKey = in_.peek()->kind == TokenKind::string;
    if (characterKey) {
        const std::string key = in_.next().text;
        if (key.size() != 1) return fail(where, "a key in quotes is one character");
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended: 0xE9 gives
        // key 0x00E9, not 0xFFE9.
        entry.key = static_cast<unsigned char>(key[0]);
    } else if (!word(entry.key, "key")) {
        return false;
    }
    if (!comma() || !word(entry.command, "command")) return false;

    while (in_.take(in_.nextIsPunct(","))) {
        const SourceLocation at = in_.where();
        const AccelOption* option = nullptr;
        for (const AccelOption& candidate : kOptions)
            if (in_.nextIsWord(candidate.keyword)) option = &candidate;
        if (!option) return fail(at, "accelerator option expected (VIRTUALKEY, CHAR, SHIFT, CONTROL, ...)");
        in_.next();
        // A second key kind is refused even when it repeats the first. SHIFT and the like lie
        // outside kKeyKinds and simply add up.
        if ((option->flag & kKeyKinds) && (entry.flags & kKeyKinds))
            return fail(at, "a key is one of CHAR, VIRTUALKEY or SCANCODE");
        entry.flags |= option->flag;
    }
    if (!(entry.flags & kKeyKinds)) {
        if (!characterKey) return fail(where, "a key given as a number needs CHAR, VIRTUALKEY or SCANCODE");
        // A quoted key may leave its kind out: "a", 5, SHIFT has flags 0x0008 here and leaves with
        // 0x0009.
        entry.flags |= kAfChar;
    } else if (characterKey && !(entry.flags & kAfChar)) {
        return fail(where, "a key in quotes is a character, not a VIRTUALKEY or SCANCODE");
    }
    return true;
}

}  // namespace vx::rc
