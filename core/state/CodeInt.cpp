/*
 * Keeps an int as encoded text, passing it through the float encoder on the way in and back
 * through ToInt on the way out. Sums, differences and products are computed on unsigned bits, so
 * overflow wraps instead of being undefined. The step operators build on those, so they wrap too.
 */
#include "core/state/CodeInt.h"

#include "core/state/EncodingData.h"

#include <cstdint>

namespace {

// Two's-complement wrap without signed overflow.
int Wrap(std::uint32_t bits) { return static_cast<int>(bits); }
// Bits(-1) is 4294967295; adding Bits(3) wraps to 2, the same as -1 + 3.
std::uint32_t Bits(int v) { return static_cast<std::uint32_t>(v); }

}  // namespace

CodeInt::CodeInt(int value) { SetValue(value); }

int CodeInt::value() const {
    // Empty text is the default-constructed state and means 0; it never reaches the decoder.
    if (valueSave.empty()) return 0;
    return EncodingData::ToInt(EncodingData::Decode(valueSave));
}

void CodeInt::SetValue(int value) { valueSave = EncodingData::Encode(static_cast<float>(value)); }

CodeInt operator+(const CodeInt& a, const CodeInt& b) { return Wrap(Bits(a.value()) + Bits(b.value())); }
CodeInt operator-(const CodeInt& a, const CodeInt& b) { return Wrap(Bits(a.value()) - Bits(b.value())); }
CodeInt operator*(const CodeInt& a, const CodeInt& b) { return Wrap(Bits(a.value()) * Bits(b.value())); }

CodeInt operator/(const CodeInt& a, const CodeInt& b) {
    const int divisor = b.value();
    // Dividing by zero gives 0 here, where plain int division would be undefined.
    if (divisor == 0) return 0;
    const int dividend = a.value();
    // The one quotient outside the int range wraps back to the dividend.
    if (divisor == -1) return Wrap(0u - Bits(dividend));
    // Truncates toward zero as int division does: -7 / 2 gives -3.
    return dividend / divisor;
}

CodeInt& CodeInt::operator++() {
    *this = *this + CodeInt(1);
    return *this;
}
CodeInt CodeInt::operator++(int) {
    // The copy carries the old encoded text, so the caller gets the value from before the step.
    CodeInt before = *this;
    ++*this;
    return before;
}
CodeInt& CodeInt::operator--() {
    *this = *this - CodeInt(1);
    return *this;
}
CodeInt CodeInt::operator--(int) {
    CodeInt before = *this;
    --*this;
    return before;
}

std::string CodeInt::ToString() const { return std::to_string(value()); }
