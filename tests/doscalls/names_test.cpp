/*
 * Checks how host file names become 8.3 DOS names: names that fit are upper-cased, and the others
 * get an alias made from a few letters, '~' and hex digits. Most tests hand lists of names
 * straight to vx::assignDosNames and look results up by host name, so the order of the entries
 * does not matter. A slow, simple naming routine serves as the yardstick for the real one. The
 * last test goes through the kernel with real files and uses the names as paths.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "dos_names.h"
#include "dosio.h"
#include "folder_listing.h"
#include "kernel_fixture.h"

namespace {

// Only hostName is filled in; assignDosNames writes each dosName into the same entries.
std::vector<vx::FolderEntry> entriesNamed(std::vector<std::string> hostNames) {
    std::vector<vx::FolderEntry> entries;
    for (std::string& n : hostNames) {
        entries.emplace_back();
        entries.back().hostName = std::move(n);
    }
    vx::assignDosNames(entries);
    return entries;
}

// How aliases were given before families could fill up: every salt in turn, in host order.
std::vector<vx::FolderEntry> entriesNamedOneByOne(std::vector<std::string> hostNames) {
    // Byte order puts capitals before small letters, so "A.TXT" comes ahead of "a.txt" and claims
    // the name both would fit.
    std::sort(hostNames.begin(), hostNames.end());
    std::set<std::string> taken;
    std::vector<vx::FolderEntry> entries;
    for (const std::string& n : hostNames) {
        entries.emplace_back();
        entries.back().hostName = n;
        std::optional<std::string> fit = vx::fittingDosName(n);
        // All fitting names are claimed in this first pass, before any alias is tried. An alias
        // can then never take the name of a file that already has a DOS name of its own.
        if (fit && taken.insert(*fit).second) entries.back().dosName = *fit;
    }
    // Each name left over tries salts 0, 1, 2 and so on until an alias is free. The bound of
    // 262,144 salts keeps a full family from looping forever; the name would then stay empty.
    for (vx::FolderEntry& e : entries)
        for (unsigned salt = 0; e.dosName.empty() && salt < (1u << 18); ++salt)
            if (taken.insert(vx::aliasFor(e.hostName, salt)).second) e.dosName = vx::aliasFor(e.hostName, salt);
    return entries;
}

std::string dosNameOf(const std::vector<vx::FolderEntry>& entries, const std::string& host) {
    for (const auto& e : entries)
        if (e.hostName == host) return e.dosName;
    return "<none>";
}

}  // namespace

TEST(DosNames, HostNamesThatFitKeepThemInUpperCase) {
    // The refusals cover a base or extension that is too long, a second dot, an empty base, an
    // empty extension, and characters DOS or the code page lacks. A '~' is allowed, so a host name
    // may look just like an alias.
    struct Case {
        const char* host;
        const char* dos;  // empty: needs an alias
    } cases[] = {
        {"report.vxn", "REPORT.VXN"}, {"Data", "DATA"},       {"A1_$~!.X", "A1_$~!.X"},
        {"caf\xC3\xA9.txt", "CAF\x90.TXT"},  // é is upper-cased to code page 850's É
        {"longername.txt", ""},          {"name.html", ""},   {"two.dots.x", ""},
        {".profile", ""},                {"trail.", ""},      {"with space", ""},
        {"a+b.c", ""},                   {"\xE6\x97\xA5.txt", ""},  // no such character in code page 850
        {"bad\xFF.txt", ""},                                         // not UTF-8
    };
    for (const Case& c : cases) {
        std::optional<std::string> dos = vx::fittingDosName(c.host);
        if (*c.dos)
            EXPECT_EQ(dos.value_or("<none>"), c.dos) << c.host;
        else
            EXPECT_FALSE(dos) << c.host;
    }
}

TEST(DosNames, AliasesAreShortValidAndDerivedFromTheName) {
    std::string alias = vx::aliasFor("longername.txt", 0);
    // Three letters, the '~' and four hex digits fill the eight places of the base. The salt
    // changes the result but the same name and salt repeat it.
    EXPECT_TRUE(std::regex_match(alias, std::regex("LON~[0-9A-F]{4}\\.TXT"))) << alias;
    EXPECT_TRUE(vx::isValidDosName(alias));
    EXPECT_EQ(vx::aliasFor("longername.txt", 0), alias);
    EXPECT_NE(vx::aliasFor("longername.txt", 1), alias);
    EXPECT_NE(vx::aliasFor("longername2.txt", 0), alias);

    for (const char* host : {".profile", "\xE6\x97\xA5\xE6\x9C\xAC", "a b c.d e f g", "x.y.zzzz", "bad\xFF"}) {
        std::string a = vx::aliasFor(host, 0);
        EXPECT_TRUE(vx::isValidDosName(a)) << a;
    }
    EXPECT_EQ(vx::aliasFor(".profile", 0).substr(0, 4), "PRO~");
}

TEST(DosNames, NamesDoNotDependOnListingOrderAndNeverCollide) {
    // The first three names all fit as A.TXT, which only one can have, so the other two need
    // aliases although they are short enough. "LON~0000.TXT" has the form of an alias but fits,
    // and must keep its name.
    std::vector<std::string> hosts = {"a.txt", "A.TXT", "A.txt", "longername.txt", "longername2.txt",
                                      "LON~0000.TXT", ".hidden", "Report.VXN"};
    for (int i = 0; i < 200; ++i) hosts.push_back("longname_" + std::to_string(i) + ".txt");
    std::vector<vx::FolderEntry> first = entriesNamed(hosts);
    ASSERT_EQ(first.size(), hosts.size());

    std::set<std::string> unique;
    for (const auto& e : first) {
        EXPECT_TRUE(vx::isValidDosName(e.dosName)) << e.dosName;
        unique.insert(e.dosName);
    }
    EXPECT_EQ(unique.size(), hosts.size());
    EXPECT_EQ(dosNameOf(first, "A.TXT"), "A.TXT");  // the exact upper-case spelling wins
    EXPECT_EQ(dosNameOf(first, "LON~0000.TXT"), "LON~0000.TXT");
    EXPECT_EQ(dosNameOf(first, "Report.VXN"), "REPORT.VXN");

    std::reverse(hosts.begin(), hosts.end());
    // After the reversal, starting at the 78th name gives an order that is neither the first one
    // nor its mirror image.
    std::rotate(hosts.begin(), hosts.begin() + 77, hosts.end());
    std::vector<vx::FolderEntry> second = entriesNamed(hosts);
    for (const auto& e : first) EXPECT_EQ(dosNameOf(second, e.hostName), e.dosName) << e.hostName;

    // Adding an unrelated file changes no other name.
    hosts.push_back("another long name.txt");
    std::vector<vx::FolderEntry> third = entriesNamed(hosts);
    for (const auto& e : first) EXPECT_EQ(dosNameOf(third, e.hostName), e.dosName) << e.hostName;
}

TEST(DosNames, AliasesStayWhatTheyWereWhereFamiliesHaveRoom) {
    std::vector<std::string> hosts = {"LON~0000.VXN", "longsettings.vxn", "Long Settings.vxn", "short.vxn"};
    // These names share the family LON~xxxx.VXN, whose four hex digits allow 65,536 aliases. There
    // is ample room, yet enough names that some are likely to clash and need a further salt, where
    // the two routines could come to differ.
    for (int i = 0; i < 3000; ++i) hosts.push_back("long settings " + std::to_string(i) + ".vxn");
    std::vector<vx::FolderEntry> before = entriesNamedOneByOne(hosts);
    std::vector<vx::FolderEntry> now = entriesNamed(hosts);
    ASSERT_EQ(now.size(), hosts.size());
    for (const auto& e : before) EXPECT_EQ(dosNameOf(now, e.hostName), e.dosName) << e.hostName;
}

// More names than one family of aliases holds: every name still gets one of its own.
TEST(DosNames, AFullFamilyOfAliasesLosesNoName) {
    std::vector<std::string> hosts;
    for (int i = 0; i < 70000; ++i) hosts.push_back("settings file " + std::to_string(i) + ".vxn");
    hosts.push_back("SET~0000.VXN");
    // 70,001 names compete for the 65,536 places of SET~xxxx.VXN. "SET~0000.VXN" fills one place
    // itself, so 70,001 - 65,536 = 4,465 names must move to the wider form.
    std::vector<vx::FolderEntry> named = entriesNamed(hosts);
    ASSERT_EQ(named.size(), hosts.size());
    std::set<std::string> unique;
    size_t wide = 0;
    for (const auto& e : named) {
        EXPECT_TRUE(vx::isValidDosName(e.dosName)) << e.dosName;
        unique.insert(e.dosName);
        // Both forms are 12 characters long, so the start tells them apart: giving up the third
        // letter makes room for a fifth hex digit.
        if (e.dosName.size() == 12 && e.dosName.compare(0, 3, "SE~") == 0) ++wide;  // "SE~1A2B3.VXN"
    }
    EXPECT_EQ(unique.size(), hosts.size());
    EXPECT_EQ(dosNameOf(named, "SET~0000.VXN"), "SET~0000.VXN");
    EXPECT_EQ(wide, hosts.size() - 65536u);  // the rest of the family holds them
}

TEST_F(KernelTest, AliasesAndTranscodedNamesWorkAsPaths) {
    fs::create_directory(c() / "My Documents");
    writeHostFile(c() / "My Documents" / "caf\xC3\xA9.txt", "coffee\n");
    std::vector<Found> top = findAll("*.*", FILE_DIRECTORY);
    ASSERT_EQ(top.size(), 1u);
    std::string dirAlias = top[0].name;
    // The space is dropped before the first three letters are taken, which gives MYD and not "MY
    // ".
    EXPECT_EQ(dirAlias.substr(0, 4), "MYD~");

    ASSERT_EQ(DosChDir(dirAlias.c_str(), 0), 0);
    // An alias is found in lower case too.
    std::string lower = dirAlias;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    ASSERT_EQ(DosChDir(("\\" + lower).c_str(), 0), 0);
    // The current folder is reported in the alias's own capitals although it was entered in small
    // letters.
    EXPECT_EQ(currentDir(), dirAlias);
    EXPECT_EQ(namesOf(findAll("*.*", 0)), std::vector<std::string>{"CAF\x90.TXT"});

    // Lower-case é in code page 850 (0x82) finds the same file.
    DOSFILE* f = dos_fopen("caf\x82.txt", "r");
    // The path's 0x82 is upper-cased to 0x90 by the rules of the code page, which matches the name
    // listed above; ASCII case folding alone would miss it.
    ASSERT_NE(f, nullptr);
    char line[20];
    EXPECT_STREQ(dos_fgets(line, sizeof line, f), "coffee\n");
    dos_fclose(f);

    // A long host name is reachable only through its alias, never as typed.
    EXPECT_NE(DosChDir("\\My Documents", 0), 0);
}
