#pragma once
// Operator-only writes, on the model of a hosted service's rules: nodes provisioned through the
// seed that clients may read but not write.
#include "platform/db/Path.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dbserver {

class WriteRules {
public:
    // {"operatorOnly": [patterns], "writable": [patterns]}; a pattern is segments joined by '/',
    // where "$name" matches any one segment. None, with `error` set, for a malformed file.
    static std::optional<WriteRules> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<WriteRules> Parse(std::string_view json, std::string& error);

    // A write at `path` is refused when it lies inside an operator-only subtree and not inside a
    // writable one, or when it is an ancestor of an operator-only pattern (writing there would
    // replace protected nodes).
    bool Allows(const platform::db::Path& path) const;

private:
    using Pattern = std::vector<std::string>;
    std::vector<Pattern> operatorOnly_;
    std::vector<Pattern> writable_;
};

}  // namespace dbserver
