#pragma once
// An int that lives in memory only in its scrambled text form, so a memory scanner looking for
// the gold or kill count the screen shows finds nothing. The text is replaced, never changed,
// on every change; an empty text reads as 0.
#include <cstddef>
#include <functional>
#include <string>

class CodeInt {
public:
    CodeInt() = default;
    CodeInt(int value);  // NOLINT(google-explicit-constructor): an int converts like the number it holds
    operator int() const { return value(); }  // NOLINT(google-explicit-constructor)

    int value() const;
    void SetValue(int value);

    // Integer arithmetic, wrapping like the int it stands for; / truncates toward zero, and a
    // zero divisor gives 0.
    friend CodeInt operator+(const CodeInt& a, const CodeInt& b);
    friend CodeInt operator-(const CodeInt& a, const CodeInt& b);
    friend CodeInt operator*(const CodeInt& a, const CodeInt& b);
    friend CodeInt operator/(const CodeInt& a, const CodeInt& b);
    CodeInt& operator++();
    CodeInt operator++(int);
    CodeInt& operator--();
    CodeInt operator--(int);
    friend bool operator==(const CodeInt& a, const CodeInt& b) { return a.value() == b.value(); }

    // Decimal digits.
    std::string ToString() const;

private:
    std::string valueSave;
};

template <>
struct std::hash<CodeInt> {
    std::size_t operator()(const CodeInt& v) const noexcept { return std::hash<int>{}(v.value()); }
};
