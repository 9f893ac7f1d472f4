#pragma once
// Where a token came from, and a compile error reported at such a place.
#include <memory>
#include <string>

namespace vx::rc {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string fileName() const { return file ? *file : std::string("<command line>"); }
};

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: error: message", the form editors and build tools jump to.
    std::string format() const { return file + ":" + std::to_string(line) + ": error: " + message; }
};

inline Diagnostic diagnosticAt(const SourceLocation& where, std::string message) {
    return {where.fileName(), where.line, std::move(message)};
}

}  // namespace vx::rc
