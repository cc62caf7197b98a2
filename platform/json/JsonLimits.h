#pragma once
// Parsing of JSON that comes from outside the program (downloads, database bodies, settings
// files, restored records). The limits are enforced while the text is read, by a SAX handler
// that stops at the first violation, so a deeply nested value is never built: walking or
// destroying one would recurse once per level.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

struct Limits {
    std::size_t maxBytes = std::size_t{16} << 20;
    int maxDepth = 64;
};

namespace detail {

template <typename Json>
class LimitedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    explicit LimitedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) {
        // Only values that fit int64 stay integers; larger ones are doubles like any other number.
        if (v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Put(Json(static_cast<number_integer_t>(v)));
        }
        return Put(Json(static_cast<number_float_t>(v)));
    }
    bool number_float(number_float_t v, const string_t&) { return Put(Json(v)); }
    bool string(string_t& v) { return Put(Json(std::move(v))); }
    bool binary(binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        return Fail("malformed JSON near byte " + std::to_string(position));
    }

    std::optional<Json> Take() {
        if (!error_.empty() || !done_) return std::nullopt;
        return std::move(root_);
    }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    Json* Insert(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            done_ = true;
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated member name keeps its last value.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            return Fail("JSON nested deeper than " + std::to_string(maxDepth_) + " levels");
        }
        Json* at = Insert(std::move(container));
        done_ = false;
        stack_.push_back(at);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        if (stack_.empty()) done_ = true;
        return true;
    }

    int maxDepth_;
    Json root_;
    std::vector<Json*> stack_;
    string_t key_;
    std::string error_;
    bool done_ = false;
};

}  // namespace detail

// The parsed value, or none with the reason in `error`. Never throws. Text over the size cap is
// refused before parsing; `NaN`, `Infinity`, comments and trailing text are not JSON.
template <typename Json = nlohmann::json>
std::optional<Json> ParseLimited(std::string_view text, const Limits& limits = {}, std::string* error = nullptr) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes) {
        return fail("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(limits.maxBytes));
    }
    detail::LimitedBuilder<Json> builder(limits.maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& e) {
        // The SAX reader reports through parse_error; anything else (allocation) lands here.
        return fail(std::string("JSON could not be read: ") + e.what());
    }
    auto value = builder.Take();
    if (!ok || !value) return fail(builder.Error().empty() ? "malformed JSON" : builder.Error());
    if (error) error->clear();
    return value;
}

}  // namespace platform::json
