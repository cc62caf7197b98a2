#pragma once
// A checked name for a file below the data folder's files/ area. Files accepts nothing else, so
// text from outside (a downloaded list, a player's record) can never name a path elsewhere.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileName {
public:
    // Each part is [A-Za-z0-9_][A-Za-z0-9_.-]{0,63}, doesn't end in '.' and holds no "..".
    // An empty folder means the top of files/; there is at most one folder level.
    static std::optional<FileName> Make(std::string_view folder, std::string_view name);
    static std::optional<FileName> Make(std::string_view name) { return Make({}, name); }

    static bool IsValidPart(std::string_view part);

    const std::string& Folder() const { return folder_; }
    const std::string& Name() const { return name_; }
    // "folder/name" or "name", for log lines.
    std::string Text() const { return folder_.empty() ? name_ : folder_ + "/" + name_; }

    bool operator==(const FileName&) const = default;

private:
    FileName(std::string folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}
    std::string folder_;
    std::string name_;
};

}  // namespace platform
