/*
 * Runs resource scripts through the compiler, in-process with compileFile and as a separate
 * command-line program with runVxrc. The in-process tests write a script into a ScratchDir,
 * compile it, take one resource out with onlyResource and hand it to the matching parser, so
 * compiler and parser have to agree. Scripts that must fail are listed in kBadScripts with the
 * file, line and message to expect. The command-line tests look at exit codes, printed text and
 * the files written.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "accel_table.h"
#include "icon_image.h"
#include "menu_template.h"
#include "res_fixture.h"

namespace vx::res::test {
namespace {

TEST(Compiler, HeadersGiveOnlyTheirDirectivesAndMacrosCombine) {
    ScratchDir dir;
    // The typedef lies outside the #ifndef, so it stays out of the script only if C text in a
    // header is skipped.
    dir.write("ids.h",
              "/* C code that the compiler must skip */\n"
              "#ifndef RC_INVOKED\n"
              "int not_a_resource(void);\n"
              "#endif\n"
              "typedef struct { int x; } ALSO_SKIPPED;\n"
              "#define ID_MENU 3\n"
              "#define BASE 0x100\n"
              "#define SHIFTED (BASE + 2) \\\n"
              "    * 2\n"
              "#define F(x) ((x) + 1)\n");
    const auto script = dir.write("t.rc",
                                  "#include \"ids.h\"\n"
                                  "#define STYLE MIS_TEXT | MIS_BREAK\n"
                                  "#if defined(ID_MENU) && ID_MENU > 2\n"
                                  "MENU ID_MENU { MENUITEM \"a\", SHIFTED, STYLE, MIA_CHECKED | MIA_DISABLED }\n"
                                  "#else\n"
                                  "MENU 99 { }\n"
                                  "#endif\n");
    auto compiled = compileFile(script);
    ASSERT_TRUE(compiled.ok()) << compiled.error().format();
    auto menu = parseMenuTemplate(onlyResource(*compiled, ResourceType::menu, 3));
    ASSERT_TRUE(menu.ok()) << menu.error();
    ASSERT_EQ(menu->items.size(), 1u);
    // SHIFTED is (0x100 + 2) * 2 = 0x204; losing the parentheses would give 0x104.
    EXPECT_EQ(menu->items[0].id, 0x204);
    EXPECT_EQ(menu->items[0].style, 0x0401);
    EXPECT_EQ(menu->items[0].attribute, 0x6000);
    EXPECT_EQ(compiled->dependencies, (std::vector<std::string>{script.string(), (dir.path() / "ids.h").string()}));
}

TEST(Compiler, AcceleratorKeysAndOptions) {
    ScratchDir dir;
    const auto script = dir.write("t.rc",
                                  "ACCELTABLE 1 BEGIN\n"
                                  "  \"q\", 7\n"
                                  "  'Q', 8, CHAR, ALT\n"
                                  "  VK_DELETE, 9, VIRTUALKEY, CONTROL, SHIFT, HELP\n"
                                  "  0x1C, 10, SCANCODE, LONEKEY, SYSCOMMAND\n"
                                  "END\n");
    auto compiled = compileFile(script);
    ASSERT_TRUE(compiled.ok()) << compiled.error().format();
    auto table = parseAccelTable(onlyResource(*compiled, ResourceType::acceleratorTable, 1));
    ASSERT_TRUE(table.ok()) << table.error();
    // The first key names no kind and still gets the CHAR bit 0x0001, as it is quoted. Options add
    // up in the first field: virtual key 0x0002, shift 0x0008, control 0x0010 and help 0x0200 make
    // 0x021A; scan code 0x0004, lone key 0x0040 and system command 0x0100 make 0x0144.
    const std::vector<AccelEntry> expected = {
        {0x0001, 'q', 7}, {0x0021, 'Q', 8}, {0x021A, 0x1B, 9}, {0x0144, 0x1C, 10}};
    EXPECT_EQ(table->entries, expected);
}

TEST(Compiler, IconPictureBecomesMasks) {
    ScratchDir dir;
    // The semicolon line is a comment and the hotspot line is not a row, which leaves two rows
    // with one character for each kind of pixel.
    dir.write("p.txt", "; two rows\nhotspot 0 1\n.#\no~\n");
    auto compiled = compileFile(dir.write("t.rc", "POINTER 4 \"p.txt\"\n"));
    ASSERT_TRUE(compiled.ok()) << compiled.error().format();
    auto icon = parseIcon(onlyResource(*compiled, ResourceType::pointer, 4));
    ASSERT_TRUE(icon.ok()) << icon.error();
    EXPECT_EQ(icon->kind, IconKind::pointer);
    EXPECT_EQ(icon->hotspotY, 1);
    EXPECT_EQ(icon->pixel(0, 0), IconPixel::transparent);
    EXPECT_EQ(icon->pixel(1, 0), IconPixel::black);
    EXPECT_EQ(icon->pixel(0, 1), IconPixel::white);
    EXPECT_EQ(icon->pixel(1, 1), IconPixel::inverted);
}

// One script that must fail. The line counts from 1, and message is a fragment to be found in the
// reported text.
struct BadScript {
    const char* what;
    const char* script;
    const char* file;  // where the error is reported
    int line;
    const char* message;
};

// An unclosed menu is reported where the text ends, an #if without #endif where it opened, a
// duplicate at its second statement. Errors inside an included header or a picture name that file,
// not t.rc. The #error case also shows that 1 | 0 counts as true in an #if.
const BadScript kBadScripts[] = {
    {"unknown statement", "MENU 1 { }\n\nSTRINGTABLE { }\n", "t.rc", 3, "does not start a resource statement"},
    {"missing comma", "MENU 1\nBEGIN\n  MENUITEM \"a\" 5\nEND\n", "t.rc", 3, "',' expected"},
    {"undefined name", "MENU 1 {\n MENUITEM \"a\", IDM_NOWHERE\n}\n", "t.rc", 2, "'IDM_NOWHERE' is not defined"},
    {"unclosed menu", "MENU 1 {\n MENUITEM \"a\", 1\n", "t.rc", 2, "END of the menu expected"},
    {"text on separator", "MENU 1 {\n\n MENUITEM \"a\", 1, MIS_SEPARATOR\n}\n", "t.rc", 3, "stores no text"},
    {"id beyond 16 bits", "MENU 1 { MENUITEM \"a\", 0x10000 }\n", "t.rc", 1, "does not fit in 16 bits"},
    {"twice", "DLGINCLUDE 1 \"A.H\"\nDLGINCLUDE 1 \"B.H\"\n", "t.rc", 2, "defined twice"},
    {"numeric key without kind", "ACCELTABLE 1 {\n 65, 1, SHIFT\n}\n", "t.rc", 2, "needs CHAR, VIRTUALKEY or SCANCODE"},
    {"quoted virtual key", "ACCELTABLE 1 { \"a\", 1, VIRTUALKEY }\n", "t.rc", 1, "not a VIRTUALKEY"},
    {"two key kinds", "ACCELTABLE 1 { 65, 1, CHAR, VIRTUALKEY }\n", "t.rc", 1, "one of CHAR, VIRTUALKEY"},
    {"if without endif", "#ifdef X\nMENU 1 { }\n", "t.rc", 1, "#if has no #endif"},
    {"error directive", "#if 1 | 0\n#error stop here\n#endif\n", "t.rc", 2, "#error stop"},
    {"missing include", "\n#include \"gone.h\"\n", "t.rc", 2, "cannot find include file gone.h"},
    {"error inside header", "#include \"bad.h\"\n", "bad.h", 3, "#else after #else"},
    {"bad picture row", "ICON 1 \"bad.txt\"\n", "bad.txt", 3, "row of 3 pixels"},
    {"bad picture char", "ICON 1 \"badchar.txt\"\n", "badchar.txt", 1, "'x' is none of"},
    {"unterminated string", "MENU 1 {\n MENUITEM \"a, 1\n}\n", "t.rc", 2, "no closing quote"},
    {"dialog class", "DLGTEMPLATE 5 { DIALOG \"\", 5, 0, 0, 9, 9, 0 {\n CONTROL \"\", 1, 0, 0, 1, 1, 7, 0 } }\n",
     "t.rc", 2, "class must be"},
    {"function-like macro used", "#define F(x) x\nMENU F(1) { }\n", "t.rc", 2, "takes arguments"},
};

TEST(Compiler, ErrorsNameFileAndLine) {
    for (const BadScript& bad : kBadScripts) {
        SCOPED_TRACE(bad.what);
        // Each pass gets the same path, named after the test, so the object has to end with the
        // pass and clear the folder for the next.
        ScratchDir dir;
        dir.write("bad.h", "#if 0\n#else\n#else\n#endif\n");
        dir.write("bad.txt", "..\n..\n...\n");
        dir.write("badchar.txt", ".x\n");
        auto compiled = compileFile(dir.write("t.rc", bad.script));
        // Fatal because error() below needs a failed result. It ends the whole test, so scripts
        // listed after one that compiles are not tried.
        ASSERT_FALSE(compiled.ok());
        const rc::Diagnostic& d = compiled.error();
        EXPECT_EQ(std::filesystem::path(d.file).filename(), bad.file);
        EXPECT_EQ(d.line, bad.line);
        EXPECT_NE(d.message.find(bad.message), std::string::npos) << d.message;
    }
}

// An exit code of -1 stands for a pipe that did not open or a command that did not end by exiting.
struct ToolRun {
    int exitCode;
    std::string output;
};

ToolRun runVxrc(const std::string& arguments) {
    ToolRun run{-1, {}};
    // The pipe carries standard output only, so 2>&1 folds the error messages into it. The shell
    // splits the arguments at spaces.
    std::FILE* pipe = ::popen((std::string(VXRC_PATH) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // pclose waits for the command and returns a wait status, which has to be decoded before it
    // can be compared as an exit code.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CompilerProgram, ReportsErrorsAndWritesNothing) {
    ScratchDir dir;
    const auto script = dir.write("bad.rc", "MENU 1\n{ MENUITEM \"a\", NOPE }\n");
    const auto out = dir.path() / "out.res";
    const ToolRun run = runVxrc("-o " + out.string() + " " + script.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, script.string() + ":2: error: 'NOPE' is not defined\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CompilerProgram, WritesResourcesEmbeddingAndDependencies) {
    ScratchDir dir;
    const auto out = dir.path() / "v.res";
    const auto script = sourceDir() / "src/res/vexolan.rc";
    const ToolRun run = runVxrc("-o " + out.string() + " --embed " + (dir.path() / "v.cpp").string() + " --depfile " +
                            (dir.path() / "v.d").string() + " " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Only the length is compared here; the ModuleResources test compares the bytes with a fresh
    // compile.
    EXPECT_EQ(std::filesystem::file_size(out), moduleResources().size());
    std::ifstream depfile(dir.path() / "v.d");
    const std::string deps((std::istreambuf_iterator<char>(depfile)), std::istreambuf_iterator<char>());
    for (const char* name : {"vexolan.rc", "vexolan.h", "vexolan_icon.txt"})
        EXPECT_NE(deps.find(name), std::string::npos) << name;

    // A missing option value gives exit code 2, apart from the 1 for a faulty script.
    EXPECT_EQ(runVxrc("-o").exitCode, 2);
}

}  // namespace
}  // namespace vx::res::test
