#pragma once
// A float that lives in memory only in its scrambled text form; see CodeInt.
#include <cstddef>
#include <functional>
#include <string>

class CodeFloat {
public:
    CodeFloat() = default;
    CodeFloat(float value);  // NOLINT(google-explicit-constructor): a float converts like the number it holds
    operator float() const { return value(); }  // NOLINT(google-explicit-constructor)

    float value() const;
    void SetValue(float value);

    friend CodeFloat operator+(const CodeFloat& a, const CodeFloat& b) { return a.value() + b.value(); }
    friend CodeFloat operator-(const CodeFloat& a, const CodeFloat& b) { return a.value() - b.value(); }
    friend CodeFloat operator*(const CodeFloat& a, const CodeFloat& b) { return a.value() * b.value(); }
    friend CodeFloat operator/(const CodeFloat& a, const CodeFloat& b) { return a.value() / b.value(); }
    CodeFloat& operator++();
    CodeFloat operator++(int);
    CodeFloat& operator--();
    CodeFloat operator--(int);
    friend bool operator==(const CodeFloat& a, const CodeFloat& b) { return a.value() == b.value(); }

    // The general form with up to seven significant digits.
    std::string ToString() const;

private:
    std::string valueSave;
};

template <>
struct std::hash<CodeFloat> {
    std::size_t operator()(const CodeFloat& v) const noexcept { return std::hash<float>{}(v.value()); }
};
