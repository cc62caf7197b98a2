/*
 * Turns JSON text into values and values back into one fixed text, with the checks and clean-up
 * needed around storage. Parsing feeds parser events to a builder that places each value directly
 * in the growing tree and stops at the first failure. On the way out one recursive writer makes
 * the canonical text; the size limit for writes and the entity tags are both computed from it, so
 * changing its format changes the tags too. WriteProblem doesn't normalise and Normalise doesn't
 * check, so neither replaces the other.
 */
#include "platform/db/ValueJson.h"

#include "platform/db/Path.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::db {
namespace {

// Builds a Value straight from parser events, stopping as soon as a limit is passed.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Put(Value()); }
    bool boolean(bool b) override { return Put(Value(b)); }
    bool number_integer(number_integer_t i) override { return Put(Value(static_cast<std::int64_t>(i))); }
    bool number_unsigned(number_unsigned_t u) override {
        // 9223372036854775807 stays an integer; 9223372036854775808 doesn't fit int64 and becomes
        // a double.
        if (u <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Put(Value(static_cast<std::int64_t>(u)));
        return Put(Value(static_cast<double>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override {
        if (!std::isfinite(d)) return Fail("number out of range");
        return Put(Value(static_cast<double>(d)));
    }
    bool string(string_t& s) override { return Put(Value(std::move(s))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(Value(Object{})); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value(Array{})); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        if (error_.empty()) error_ = fmt::format("invalid JSON at byte {}: {}", position, ShortReason(e.what()));
        return false;
    }

    Value TakeRoot() { return std::move(root_); }
    const std::string& Error() const { return error_; }

private:
    static std::string ShortReason(std::string_view what) {
        // nlohmann's texts quote the offending input; keep only the reason so outside bytes never
        // reach a log line.
        auto pos = what.find("syntax error");
        // A text such as "syntax error while parsing value - invalid literal; last read: ..."
        // yields "invalid literal", the part between the dash and the semicolon. Without both
        // marks in that order the fixed phrase is used.
        if (pos != std::string_view::npos) {
            auto dash = what.find(" - ", pos);
            auto colon = what.find(';', pos);
            if (dash != std::string_view::npos && colon != std::string_view::npos && colon > dash)
                return std::string(what.substr(dash + 3, colon - dash - 3));
        }
        return "syntax error";
    }

    bool Fail(std::string text) {
        // The first reason is kept, so a later report can't hide it.
        if (error_.empty()) error_ = std::move(text);
        return false;
    }

    // Finds where the next value goes: the root when no container is open, the member named by the
    // latest key event in an object, or a new last element in an array. Each call makes or resets
    // a slot, so call it once per value.
    Value* Slot() {
        if (stack_.empty()) return &root_;
        Value* parent = stack_.back();
        if (auto* o = parent->AsObject()) {
            auto& slot = (*o)[key_];
            slot = Value();  // a repeated member name keeps its last value
            return &slot;
        }
        auto* a = parent->AsArray();
        a->emplace_back();
        return &a->back();
    }

    bool Put(Value v) {
        *Slot() = std::move(v);
        return true;
    }

    bool Open(Value container) {
        // Only containers count towards the depth. With a limit of 2, [[1]] passes and the third
        // bracket of [[[1]]] fails before anything is placed.
        if (static_cast<int>(stack_.size()) >= maxDepth_)
            return Fail(fmt::format("nesting deeper than {}", maxDepth_));
        Value* slot = Slot();
        *slot = std::move(container);
        // The pointer must be to the container in its final place in the tree, not to the
        // parameter, since children are added through it.
        stack_.push_back(slot);
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    int maxDepth_;
    Value root_;
    // The open containers, outermost first, pointing into root_. They stay valid because only the
    // innermost one gains elements: an array can't reallocate while one of its own elements is
    // still open.
    std::vector<Value*> stack_;
    std::string key_;
    std::string error_;
};

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Where char is signed, bytes of 0x80 and above are negative and would pass the control
        // character test below; as unsigned they are copied through, which keeps UTF-8 sequences
        // whole.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendDouble(std::string& out, double d) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    std::string_view text(buffer, ec == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);
    if (text.empty() || !std::isfinite(d)) {
        out += "null";  // never stored: writes refuse non-finite doubles
        return;
    }
    out += text;
    // 3.0 is printed as "3" and needs the suffix to stay a double when read back; 1e+30 already
    // has an exponent and is left as it is.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void AppendCanonical(std::string& out, const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Null: out += "null"; break;
        case ValueKind::Bool: out += *value.AsBool() ? "true" : "false"; break;
        case ValueKind::Int: out += fmt::format("{}", *value.AsInt()); break;
        case ValueKind::Double: AppendDouble(out, std::get<double>(value.Raw())); break;
        case ValueKind::String: AppendString(out, *value.AsString()); break;
        case ValueKind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [k, v] : *value.AsObject()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, k);
                out += ':';
                AppendCanonical(out, v);
            }
            out += '}';
            break;
        }
        case ValueKind::Array: {
            out += '[';
            bool first = true;
            for (const auto& v : *value.AsArray()) {
                if (!first) out += ',';
                first = false;
                AppendCanonical(out, v);
            }
            out += ']';
            break;
        }
    }
}

// Returns the first problem found, depth first. The depth is the number of containers around the
// value, so the outermost one is checked at 0 and with a limit of 32 the 33rd nested container is
// refused, even if empty.
std::string StructureProblem(const Value& value, int depth, const WriteLimits& limits) {
    switch (value.Kind()) {
        case ValueKind::Double:
            if (!std::isfinite(std::get<double>(value.Raw()))) return "non-finite number";
            return {};
        case ValueKind::String:
            if (!IsValidUtf8(*value.AsString())) return "invalid UTF-8 in a string";
            return {};
        case ValueKind::Object:
        case ValueKind::Array:
            if (depth >= limits.maxDepth) return fmt::format("value nested deeper than {} levels", limits.maxDepth);
            break;
        default: return {};
    }
    if (auto* o = value.AsObject()) {
        for (const auto& [k, v] : *o) {
            if (auto problem = KeyProblem(k); !problem.empty()) return fmt::format("bad key in value: {}", problem);
            if (auto p = StructureProblem(v, depth + 1, limits); !p.empty()) return p;
        }
    } else {
        // Scalars have all returned from the switch, so what isn't an object here is an array and
        // the pointer can't be null.
        for (const auto& v : *value.AsArray())
            if (auto p = StructureProblem(v, depth + 1, limits); !p.empty()) return p;
    }
    return {};
}

}  // namespace

ParseOutcome ParseJson(std::string_view text, const ParseLimits& limits) {
    ParseOutcome outcome;
    if (text.size() > limits.maxBytes) {
        outcome.error = fmt::format("JSON text of {} bytes is over the {} byte limit", text.size(), limits.maxBytes);
        return outcome;
    }
    ValueBuilder builder(limits.maxDepth);
    bool ok = false;
    try {
        // The last argument makes the parser demand the end of the text after the value, so "1 2"
        // fails. A callback returning false also ends the parse with false.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // The builder has no reason of its own when an exception ended the parse, hence the
        // general text. The partly built tree is dropped with the builder.
        outcome.error = builder.Error().empty() ? "invalid JSON" : builder.Error();
        return outcome;
    }
    // The text "null" succeeds with a value that holds null, which differs from the empty optional
    // of a failure.
    outcome.value = builder.TakeRoot();
    return outcome;
}

std::string CanonicalJson(const Value& value) {
    std::string out;
    AppendCanonical(out, value);
    return out;
}

// Works from the leaves up, so emptiness spreads: in {"a":{"b":null}} the inner object loses its
// only member, becomes null, is dropped in turn, and the whole value ends as null. Scalars,
// including empty strings, are returned unchanged.
Value Normalise(const Value& value) {
    if (auto* o = value.AsObject()) {
        Object kept;
        for (const auto& [k, v] : *o) {
            Value n = Normalise(v);
            if (!n.IsNull()) kept.emplace(k, std::move(n));
        }
        if (kept.empty()) return Value();
        return Value(std::move(kept));
    }
    if (auto* a = value.AsArray()) {
        std::vector<std::pair<std::size_t, Value>> kept;
        for (std::size_t i = 0; i < a->size(); ++i) {
            Value n = Normalise((*a)[i]);
            if (!n.IsNull()) kept.emplace_back(i, std::move(n));
        }
        if (kept.empty()) return Value();
        // Kept indexes rise, so the last one plus 1 equals the count only when there is no gap.
        // [1,2,null] keeps 0 and 1 and stays an array; [1,null,3] keeps 0 and 2, and 3 is not 2,
        // so it becomes {"0":1,"2":3}.
        if (kept.back().first + 1 == kept.size()) {
            Array dense;
            dense.reserve(kept.size());
            for (auto& [i, v] : kept) dense.push_back(std::move(v));
            return Value(std::move(dense));
        }
        Object sparse;
        for (auto& [i, v] : kept) sparse.emplace(std::to_string(i), std::move(v));
        return Value(std::move(sparse));
    }
    return value;
}

std::string WriteProblem(const Value& value, const WriteLimits& limits) {
    // Structure goes first: the writer would turn a non-finite double into "null", and its
    // recursion is then bounded by the depth limit.
    if (auto p = StructureProblem(value, 0, limits); !p.empty()) return p;
    // The size is that of the value as passed in, so null members that normalising would drop
    // still count.
    const auto size = CanonicalJson(value).size();
    if (size > limits.maxBytes) return fmt::format("value of {} bytes is over the {} byte limit", size, limits.maxBytes);
    return {};
}

std::string EntityTagOfCanonical(std::string_view canonical) {
    // Only a null value has this text; the string "null" carries its quotes in canonical form and
    // is hashed.
    if (canonical == "null") return std::string(kNullEtag);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The loop below reads 16 digest bytes, so a failed or shorter digest must return before it.
    // The text given instead isn't hex and can't equal a hashed tag.
    if (EVP_Digest(canonical.data(), canonical.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16)
        return "unavailable_etag";
    std::string out;
    for (int i = 0; i < 16; ++i) out += fmt::format("{:02x}", digest[i]);
    return out;
}

std::string EntityTag(const Value& value) { return EntityTagOfCanonical(CanonicalJson(value)); }

}  // namespace platform::db
