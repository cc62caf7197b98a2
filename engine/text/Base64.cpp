/*
 * Turns bytes into Base64 text and back, and packs a float into four bytes, lowest byte first.
 * Encoding cuts 24 bits at a time into four 6-bit indexes into the alphabet. Decoding gathers
 * sextets in an accumulator and emits whole bytes through a writer that checks the output's
 * bounds. Base64Decode only sizes and trims a buffer around Base64DecodeInto, which holds the
 * parsing rules.
 */
#include "engine/text/Base64.h"

#include <bit>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Each started group of three bytes costs four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The one or two leftover bytes sit at the top of the 24 bits, so the missing low bits
        // read as zero. The single byte 77 gives sextets 19 and 16, hence "TQ==".
        std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= std::uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::size_t> Base64DecodeInto(std::string_view text, std::span<std::uint8_t> out) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The size is a non-zero multiple of four here, so size - 2 is a valid index. Any further "="
    // stays in the body and fails in SextetOf.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);
    std::size_t length = 0;
    const auto put = [&](std::uint32_t byte) {
        // The cast keeps the low eight bits, so callers pass the shifted accumulator without
        // masking it.
        if (length < out.size()) out[length] = static_cast<std::uint8_t>(byte);
        ++length;
    };
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : body) {
        const int sextet = SextetOf(c);
        // Bytes of earlier groups may already be in `out` when this fails.
        if (sextet < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
        if (++count == 4) {
            put(bits >> 16);
            put(bits >> 8);
            put(bits);
            bits = 0;
            count = 0;
        }
    }
    // Two sextets hold 12 bits, the low 4 being filler; three hold 18 with 2 of filler. The shifts
    // drop the filler unchecked.
    if (count == 2) {
        put(bits >> 4);
    } else if (count == 3) {
        put(bits >> 10);
        put(bits >> 2);
    }
    return length;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Three bytes per four characters is the upper bound, so no byte is dropped and the resize
    // below only shrinks.
    Bytes out(text.size() / 4 * 3);
    std::optional<std::size_t> length = Base64DecodeInto(text, out);
    if (!length) return std::nullopt;
    out.resize(*length);
    return out;
}

std::array<std::uint8_t, 4> FloatToBytes(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 24)};
}

std::optional<float> FloatFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const std::uint32_t bits = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
                               (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
    return std::bit_cast<float>(bits);
}

}  // namespace engine
