// vxrc, the resource compiler:
//   vxrc [-I dir]... [-D name[=value]]... -o out.res [--embed out.cpp] [--depfile out.d] script.rc
// Errors go to stderr as "file:line: error: message"; the exit code is 1 for a script error,
// 2 for a usage error.
#include <cstdio>
#include <string>
#include <string_view>

#include "build_outputs.h"
#include "compiler.h"
#include "output_file.h"

namespace {

// The command line once parsed. An empty embed or depfile means that this output was not asked
// for.
struct Arguments {
    vx::rc::CompileOptions compile;
    std::string output, embed, depfile;
};

int usage(const char* message) {
    std::fprintf(stderr, "vxrc: %s\n", message);
    std::fprintf(stderr,
                 "usage: vxrc [-I dir]... [-D name[=value]]... -o out.res [--embed out.cpp] "
                 "[--depfile out.d] script.rc\n");
    return 2;
}

// Both "-I dir" and "-Idir".
bool optionValue(int argc, char** argv, int& i, std::string_view flag, std::string& value) {
    const std::string_view arg = argv[i];
    if (arg == flag) {
        // A flag with nothing after it counts as no match, so parseArguments runs on to its test
        // for a leading '-' and reports a usage error.
        if (i + 1 >= argc) return false;
        // Moves the caller's index too, so that its loop does not take the value for the script
        // name.
        value = argv[++i];
        return true;
    }
    // Only two-character flags may have the value attached; "--embed" needs it as a separate
    // argument.
    if (flag.size() == 2 && arg.size() > 2 && arg.substr(0, 2) == flag) {
        value = std::string(arg.substr(2));
        return true;
    }
    return false;
}

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (optionValue(argc, argv, i, "-I", value)) {
            args.compile.includeDirs.emplace_back(value);
        } else if (optionValue(argc, argv, i, "-D", value)) {
            // Split at the first '=': "A=b=c" defines A as "b=c", "A=" defines it as empty and a
            // plain "A" as 1.
            const std::size_t eq = value.find('=');
            args.compile.defines.emplace_back(value.substr(0, eq), eq == std::string::npos ? "1" : value.substr(eq + 1));
        } else if (optionValue(argc, argv, i, "-o", value)) {
            args.output = value;
        } else if (optionValue(argc, argv, i, "--embed", value)) {
            args.embed = value;
        } else if (optionValue(argc, argv, i, "--depfile", value)) {
            args.depfile = value;
        } else if (argv[i][0] == '-' || !args.compile.script.empty()) {
            // Reached by unknown options and by a second script name alike.
            return false;
        } else {
            args.compile.script = argv[i];
        }
    }
    return !args.compile.script.empty() && !args.output.empty();
}

// Reports the failure itself, so main only has to turn false into an exit code.
bool write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (vx::rc::writeOutputFile(path, bytes, error)) return true;
    std::fprintf(stderr, "vxrc: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) return usage("needs one script and -o");

    auto compiled = vx::rc::compileScript(args.compile);
    if (!compiled) {
        std::fprintf(stderr, "%s\n", compiled.error().format().c_str());
        return 1;
    }
    const std::vector<std::uint8_t>& bytes = compiled->resourceFile;
    // The resource file goes first and each failure ends the run, so the embedded source and the
    // depfile are written only once the output they go with is in place. A failed write exits with
    // 1, as a script error does.
    if (!write(args.output, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) return 1;
    if (!args.embed.empty() && !write(args.embed, vx::rc::embeddedResourcesSource(bytes))) return 1;
    if (!args.depfile.empty() && !write(args.depfile, vx::rc::dependencyFile(args.output, compiled->dependencies)))
        return 1;
    return 0;
}
