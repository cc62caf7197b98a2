/*
 * Turns a clip name into a short generated tone. The name is hashed to a slot, the slot number is
 * split into pitch, note count and waveform, and the resulting recipe is rendered to 16-bit
 * samples. Nothing here keeps state, so the same name and clip length give the same recipe on each
 * run.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}
}  // namespace

int PreferredToneSlot(std::string_view name) { return static_cast<int>(Fnv1a(name) % static_cast<uint32_t>(kToneSlots)); }

ToneRecipe RecipeForSlot(int slot, float clipLength) {
    // A pentatonic scale over three octaves keeps any pair of placeholders consonant.
    static constexpr int kSteps[] = {0, 2, 4, 7, 9};
    // The double modulo wraps negative slots too: -1 becomes 134, the last slot.
    const int s = ((slot % kToneSlots) + kToneSlots) % kToneSlots;
    ToneRecipe r;
    // Splits s like a mixed-radix number: pitch turns fastest, then note count, then waveform.
    // Slot 52 gives degree 7, 1 note and waveform 1.
    const int degree = s % 15;
    const int semitones = kSteps[degree % 5] + 12 * (degree / 5) - 9;  // from C4 upward
    r.baseHz = 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
    r.notes = 1 + (s / 15) % 3;
    r.waveform = s / 45;
    float wanted = 0.18f + 0.06f * static_cast<float>(r.notes);
    r.seconds = std::max(0.01f, std::min(wanted, clipLength));
    return r;
}

ToneRecipe RecipeForName(std::string_view name, float clipLength) {
    return RecipeForSlot(PreferredToneSlot(name), clipLength);
}

std::vector<int16_t> SynthesizeTone(const ToneRecipe& recipe, int frequency, int channels) {
    const int ch = std::clamp(channels, 1, 2);
    const int rate = std::max(frequency, 8000);
    const int frames = std::max(1, static_cast<int>(recipe.seconds * static_cast<float>(rate)));
    const int notes = std::clamp(recipe.notes, 1, 3);
    // When the frames do not divide evenly, the clamp on note in the loop gives the remainder to
    // the last note.
    const int perNote = std::max(1, frames / notes);
    std::vector<int16_t> out(static_cast<size_t>(frames) * ch);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        int note = std::min(i / perNote, notes - 1);
        // Each note rises a fourth or a fifth, like a pickup chime.
        double hz = recipe.baseHz * std::pow(2.0, (note * (note == 1 ? 5.0 : 7.0)) / 12.0);
        phase += hz / rate;
        // Keeping only the fraction carries the wave on without a jump when the frequency changes
        // between notes.
        phase -= std::floor(phase);
        double wave = recipe.waveform == 0   ? std::sin(phase * 6.283185307179586)
                      : recipe.waveform == 1 ? 4.0 * std::fabs(phase - 0.5) - 1.0
                                             : (phase < 0.5 ? 0.6 : -0.6);
        int inNote = i - note * perNote;
        double attack = std::min(1.0, inNote / (0.005 * rate));
        // Falls to about 2% by the end of each note, since exp(-4) is 0.018.
        double decay = std::exp(-4.0 * inNote / static_cast<double>(perNote));
        double fadeOut = std::min(1.0, (frames - i) / (0.005 * rate));
        auto sample = static_cast<int16_t>(wave * attack * decay * fadeOut * 0.45 * 32767.0);
        for (int c = 0; c < ch; ++c) out[static_cast<size_t>(i) * ch + c] = sample;
    }
    return out;
}

}  // namespace engine
