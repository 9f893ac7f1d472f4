#pragma once
// Small questions about host paths that the kernel asks again and again.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace vx {

// The canonical host path (symbolic links resolved), or nothing when it does not exist.
std::optional<std::string> realPath(const std::string& path);

// True when `path` (canonical) is `root` (canonical) or lies below it.
bool insideRoot(std::string_view path, std::string_view root);

std::string joinHost(const std::string& dir, std::string_view name);

// Whether a host name is one a save gives its temporary file: ".vx-save-", the saving
// process's id, "-" and six letters or digits. Listings leave such files out.
bool isSaveTemporary(std::string_view hostName);
inline constexpr std::string_view kSaveTemporaryPrefix = ".vx-save-";

// Whether we may change the file. Root may write anything, so for root a file without any
// write permission counts as read-only, as it does for everyone else.
bool hostWritable(const std::string& path, const struct stat& info);

}  // namespace vx
