/*
 * Holds the one installed text measure for the whole process and gives the fixed-pitch widths.
 */
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

std::shared_ptr<const TextMetrics>& Installed() {
    static std::shared_ptr<const TextMetrics> metrics;
    return metrics;
}

}  // namespace

float FixedPitchMetrics::Advance(char32_t codePoint, float size, bool bold) const {
    float w = codePoint == U' ' ? size * 0.3f : size * 0.6f;
    return bold ? w * 1.1f : w;
}

const TextMetrics& TextMetrics::Current() {
    // The reference is good only while that measure stays installed: Set drops this share of it,
    // which may destroy it.
    if (const auto& m = Installed()) return *m;
    return DefaultTextMetrics();
}

void TextMetrics::Set(std::shared_ptr<const TextMetrics> metrics) { Installed() = std::move(metrics); }

}  // namespace engine::ui
