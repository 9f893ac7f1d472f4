/*
 * Loads the text picture that an icon or pointer statement names, parses it and adds the built
 * icon under the statement's id. The picture's path is noted in filesRead_, from which
 * compileScript completes its dependency list. The file is read whole before parsing.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "icon_picture.h"
#include "script_parser.h"

namespace vx::rc {

bool ScriptParser::iconStatement(res::IconKind kind) {
    std::uint16_t id = 0;
    SourceLocation where;
    std::string name;
    if (!resourceId(id, where) || !string(name, "picture file")) return false;

    // Relative to the script that names it, so that builds work from any folder.
    const std::filesystem::path path = std::filesystem::path(where.fileName()).parent_path() / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail(where, "cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    filesRead_.push_back(path.lexically_normal().string());

    auto picture = parseIconPicture(text.str(), path.lexically_normal().string(), kind);
    if (!picture) {
        // The picture's error already names its own file and line, so it is passed on unchanged.
        error_ = picture.error();
        return false;
    }
    return addResource(res::ResourceType::pointer, id, where, res::buildIcon(*picture));
}

}  // namespace vx::rc
