/*
 * Checks the container that holds several resources: a sample is built, read back and damaged in
 * single places, and the program's embedded copy is compared with a fresh compile of its script.
 */
#include <gtest/gtest.h>

#include "res_fixture.h"

namespace vx::res::test {
namespace {

std::vector<std::uint8_t> sampleFile() {
    // Not the stored order: sorting gives pointer 9, menu 2, menu 7.
    return *buildResourceFile({
        {ResourceType::menu, 7, {1, 2, 3}},
        {ResourceType::pointer, 9, {4}},
        {ResourceType::menu, 2, {}},
    });
}

TEST(ResourceFile, FindsEachResourceByTypeAndId) {
    const auto bytes = sampleFile();
    auto file = ResourceFile::parse(bytes);
    ASSERT_TRUE(file.ok()) << file.error();
    ASSERT_EQ(file->entries().size(), 3u);
    EXPECT_EQ(file->entries()[0].type, ResourceType::pointer);  // sorted by type, then id
    EXPECT_EQ(file->entries()[1].id, 2);

    auto menu7 = file->find(ResourceType::menu, 7);
    ASSERT_TRUE(menu7);
    EXPECT_EQ(std::vector<std::uint8_t>(menu7->begin(), menu7->end()), (std::vector<std::uint8_t>{1, 2, 3}));
    auto menu2 = file->find(ResourceType::menu, 2);
    ASSERT_TRUE(menu2);
    // An empty resource is found and has no bytes, which differs from a missing one.
    EXPECT_TRUE(menu2->empty());
    // Id 9 exists as a pointer and 7 as a menu, so type and id both have to match.
    EXPECT_FALSE(file->find(ResourceType::menu, 9));
    EXPECT_FALSE(file->find(ResourceType::dialog, 7));
}

TEST(ResourceFile, DuplicatesAreRefusedWhenBuilding) {
    // Type and id alone make a duplicate; the contents differ here.
    EXPECT_FALSE(buildResourceFile({{ResourceType::menu, 1, {}}, {ResourceType::menu, 1, {5}}}).ok());
}

TEST(ResourceFile, DamagedFilesAreRefused) {
    const auto good = sampleFile();
    auto changed = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The header takes 8 bytes and each directory entry 12, so 200 entries would need 2400 bytes
    // of directory. An id of 9 in the second entry passes the third's 7 and breaks the sorting.
    const Case cases[] = {
        {"empty", {}},
        {"magic", changed(0, 'X')},
        {"version", changed(4, 2)},
        {"directory past the end", changed(6, 200)},
        {"data past the end", changed(8 + 8, 0xF0)},    // first entry's size
        {"out of order", changed(8 + 12 + 2, 9)},       // second entry's id above the third's
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(ResourceFile::parse(c.bytes).ok()) << c.what;
}

TEST(ModuleResources, EmbeddedBytesAreTheCompiledScript) {
    auto compiled = compileFile(sourceDir() / "src/res/vexolan.rc");
    ASSERT_TRUE(compiled.ok()) << compiled.error().format();
    const auto embedded = moduleResources();
    // Compares the contents byte for byte, so a script edited without being embedded again fails
    // here.
    EXPECT_EQ(std::vector<std::uint8_t>(embedded.begin(), embedded.end()), compiled->resourceFile);
    EXPECT_EQ(programResources().entries().size(), 6u);  // icon, menu, two dialogs, accelerators, include
}

}  // namespace
}  // namespace vx::res::test
