#pragma once
// Reads one table file's fields into a table. Each field is read by the name the table gives it;
// a field the file leaves out keeps the table's default, and a field that does not read (a text
// where a number belongs, a fraction in a count) keeps it too, with a warning naming the file and
// the field, so a designer's slip shows in the log instead of as a zero in play. Fields the file
// has that no table asked for are reported by WarnUnread: they are usually misspelt names.
#include "core/state/CodeFloat.h"
#include "core/state/CodeInt.h"
#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "engine/json/Json.h"

#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TableReader {
public:
    // `where` names the file in messages.
    TableReader(const engine::Json& object, std::string where);

    const std::string& where() const { return where_; }
    bool Has(std::string_view key) const;

    // Numbers, bools, texts and lists of them; enums by the value's name ("hero3") or number.
    template <typename T>
    void Read(std::string_view key, T& out) const {
        const engine::Json* value = Find(key);
        if (!value) return;
        if constexpr (std::is_enum_v<T>) {
            if (value->is_string()) {
                if (!EnumByName(value->template get<std::string>(), out)) Unreadable(key);
                return;
            }
        }
        if (auto read = engine::FromJsonValue<T>(*value)) {
            out = std::move(*read);
        } else {
            Unreadable(key);
        }
    }
    void Read(std::string_view key, CodeInt& out) const;
    void Read(std::string_view key, CodeFloat& out) const;
    void Read(std::string_view key, NamedTemplate& out) const;
    void Read(std::string_view key, std::vector<NamedTemplate>& out) const;

    // A list of records, each read by its own ReadFields.
    template <typename Record>
    void ReadRecords(std::string_view key, std::vector<Record>& out) const {
        const engine::Json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) {
            Unreadable(key);
            return;
        }
        std::vector<Record> list;
        for (std::size_t i = 0; i < value->size(); ++i) {
            Record record{};
            const TableReader item = Item(*value, key, i);
            record.ReadFields(item);
            item.WarnUnread();
            list.push_back(std::move(record));
        }
        out = std::move(list);
    }
    // One record nested under the key.
    template <typename Record>
    void ReadRecord(std::string_view key, Record& out) const {
        const engine::Json* value = Find(key);
        if (!value) return;
        if (!value->is_object()) {
            Unreadable(key);
            return;
        }
        const TableReader nested(*value, where_ + "." + std::string(key));
        out.ReadFields(nested);
        nested.WarnUnread();
    }

    // Logs every field of the file that no Read asked for; `kind` is never reported.
    void WarnUnread() const;

private:
    // The game's enums run from -1 to a few dozen; their names come from ToName.
    template <typename T>
    static bool EnumByName(const std::string& name, T& out) {
        for (int number = -1; number < 128; ++number) {
            if (ToName(static_cast<T>(number)) == name) {
                out = static_cast<T>(number);
                return true;
            }
        }
        return false;
    }
    const engine::Json* Find(std::string_view key) const;
    void Unreadable(std::string_view key) const;
    TableReader Item(const engine::Json& list, std::string_view key, std::size_t index) const;

    const engine::Json& object_;
    std::string where_;
    mutable std::set<std::string, std::less<>> read_;
};
