#pragma once
// The database's value model: what a node holds once it has been read or is about to be written.
//
// Null means absent. Integers (JSON numbers without fraction or exponent that fit int64) stay
// apart from doubles, so a stored 3 reads back as 3 and a stored 3.0 as 3.0 on every backend.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::db {

class Value;
using Object = std::map<std::string, Value, std::less<>>;  // keys in byte order
using Array = std::vector<Value>;
struct Null {
    friend bool operator==(Null, Null) { return true; }
};

enum class ValueKind { Null, Bool, Int, Double, String, Object, Array };

class Value {
public:
    using Variant = std::variant<Null, bool, std::int64_t, double, std::string, Object, Array>;

    Value() = default;
    Value(Null) {}
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(long i) : v_(static_cast<std::int64_t>(i)) {}
    Value(long long i) : v_(static_cast<std::int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Object o) : v_(std::move(o)) {}
    Value(Array a) : v_(std::move(a)) {}

    ValueKind Kind() const { return static_cast<ValueKind>(v_.index()); }
    bool IsNull() const { return Kind() == ValueKind::Null; }
    bool IsBool() const { return Kind() == ValueKind::Bool; }
    bool IsInt() const { return Kind() == ValueKind::Int; }
    bool IsDouble() const { return Kind() == ValueKind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return Kind() == ValueKind::String; }
    bool IsObject() const { return Kind() == ValueKind::Object; }
    bool IsArray() const { return Kind() == ValueKind::Array; }

    // Typed reads give none for another kind; a double reader also accepts an integer.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInt() const;
    std::optional<double> AsDouble() const;
    const std::string* AsString() const { return std::get_if<std::string>(&v_); }
    const Object* AsObject() const { return std::get_if<Object>(&v_); }
    const Array* AsArray() const { return std::get_if<Array>(&v_); }
    Object* AsObject() { return std::get_if<Object>(&v_); }
    Array* AsArray() { return std::get_if<Array>(&v_); }

    // A member of an object (an array is indexed by decimal text); null when there is none.
    const Value& operator[](std::string_view key) const;

    const Variant& Raw() const { return v_; }
    Variant& Raw() { return v_; }

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    Variant v_;
};

}  // namespace platform::db
