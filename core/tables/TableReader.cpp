/*
 * Looks fields up in one JSON object and remembers each name that was found, so that WarnUnread,
 * called after all reads, can report the rest. Nested records get readers of their own, with their
 * own memory and a longer path for messages.
 */
#include "core/tables/TableReader.h"

#include "engine/log/Log.h"

// Keeps only a reference, so the JSON must outlive the reader.
TableReader::TableReader(const engine::Json& object, std::string where) : object_(object), where_(std::move(where)) {}

// Does not mark the field as read.
bool TableReader::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

const engine::Json* TableReader::Find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    const auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    // Marked before conversion, so an unreadable field gets one warning, not two.
    read_.emplace(key);
    return &*it;
}

void TableReader::Unreadable(std::string_view key) const {
    engine::LogWarning("table {}: field \"{}\" does not read as its kind of value; it keeps its default", where_, key);
}

// Item 2 of "levels" in "heroes/Andor" is named "heroes/Andor.levels[2]".
TableReader TableReader::Item(const engine::Json& list, std::string_view key, std::size_t index) const {
    return TableReader(list[index], where_ + "." + std::string(key) + "[" + std::to_string(index) + "]");
}

void TableReader::Read(std::string_view key, CodeInt& out) const {
    int value = out.value();
    const bool present = Find(key) != nullptr;
    Read(key, value);
    if (present) out.SetValue(value);
}

void TableReader::Read(std::string_view key, CodeFloat& out) const {
    float value = out.value();
    const bool present = Find(key) != nullptr;
    Read(key, value);
    if (present) out.SetValue(value);
}

void TableReader::Read(std::string_view key, NamedTemplate& out) const {
    std::string name = out.name();
    Read(key, name);
    out = NamedTemplate(std::move(name));
}

void TableReader::Read(std::string_view key, std::vector<NamedTemplate>& out) const {
    const engine::Json* value = Find(key);
    if (!value) return;
    // Converted whole before the old list is cleared, so a bad entry leaves the default list
    // intact.
    auto names = engine::FromJsonValue<std::vector<std::string>>(*value);
    if (!names) {
        Unreadable(key);
        return;
    }
    out.clear();
    for (std::string& name : *names) out.emplace_back(std::move(name));
}

void TableReader::WarnUnread() const {
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
        // TableAssets::Read takes "kind" straight from the JSON, so it is never marked.
        if (key != "kind" && !read_.count(key)) {
            engine::LogWarning("table {}: field \"{}\" is not a field of this table; it is ignored", where_, key);
        }
    }
}
