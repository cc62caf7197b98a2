/*
 * Keeps the content root and reads whole files beneath it.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::string& Root() {
    static std::string root = "content";
    return root;
}

}  // namespace

void Resources::SetContentRoot(std::string path) { Root() = std::move(path); }

const std::string& Resources::contentRoot() { return Root(); }

std::optional<std::string> Resources::ReadContentFile(const std::string& relativePath) {
    // Content names are relative paths inside the content folder; nothing may climb out of it.
    if (relativePath.empty() || relativePath.front() == '/' || relativePath.find("..") != std::string::npos) {
        LogWarningOnce("content-path:" + relativePath, "content path '{}' is not a plain relative path", relativePath);
        return std::nullopt;
    }
    std::ifstream in(Root() + "/" + relativePath, std::ios::binary);
    if (!in) {
        LogWarningOnce("content-file:" + relativePath, "content file '{}' not found under '{}'", relativePath, Root());
        return std::nullopt;
    }
    // An empty file gives an empty string, which callers can tell from the nullopt of a missing
    // one.
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
