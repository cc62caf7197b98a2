/*
 * Keeps a float as encoded text, decoding it for each read and encoding it again for each write.
 * Arithmetic and comparison therefore work on decoded numbers, not on the text.
 */
#include "core/state/CodeFloat.h"

#include "core/state/EncodingData.h"
#include "engine/text/NumberText.h"

CodeFloat::CodeFloat(float value) { SetValue(value); }

// A default-constructed value has no text yet and reads as 0.
float CodeFloat::value() const { return valueSave.empty() ? 0.0f : EncodingData::Decode(valueSave); }

void CodeFloat::SetValue(float value) { valueSave = EncodingData::Encode(value); }

CodeFloat& CodeFloat::operator++() {
    SetValue(value() + 1.0f);
    return *this;
}
CodeFloat CodeFloat::operator++(int) {
    CodeFloat before = *this;
    ++*this;
    return before;
}
CodeFloat& CodeFloat::operator--() {
    SetValue(value() - 1.0f);
    return *this;
}
CodeFloat CodeFloat::operator--(int) {
    CodeFloat before = *this;
    --*this;
    return before;
}

std::string CodeFloat::ToString() const { return engine::ToText(value()); }
