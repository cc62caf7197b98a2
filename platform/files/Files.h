#pragma once
// The game's own files, kept below files/ in the data folder. Every step is opened relative to
// the descriptor of the step before it and never follows a symbolic link, so a link planted in
// the folder can't send a read or a write anywhere else.
#include "platform/app/DataFolder.h"
#include "platform/files/FileName.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    explicit Files(const DataFolder& folder) : root_(folder.Path()) {}

    // Atomic: the old content or the new one is there after a crash, never a part. Creates the
    // name's folder when missing.
    bool Write(const FileName& name, std::string_view bytes);
    // None for a missing file, one over maxBytes, anything but a regular file, or any error.
    std::optional<std::string> Read(const FileName& name, std::size_t maxBytes) const;
    bool Remove(const FileName& name);
    bool Exists(const FileName& name) const;

private:
    // A descriptor of the name's folder, or -1; `create` makes missing folders.
    int OpenFolder(const FileName& name, bool create) const;

    std::filesystem::path root_;
};

}  // namespace platform
