#pragma once
// Placeholder sound for clips that have no file yet: a short tone whose pitch, timbre and
// rhythm come from the clip's name, so every sound key is audible and tells itself apart.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct ToneRecipe {
    float baseHz = 440.0f;
    int notes = 1;          // 1 to 3 rising notes
    int waveform = 0;       // 0 sine, 1 triangle, 2 square
    float seconds = 0.25f;  // total, never longer than the clip
};

// The recipes form a fixed set of slots (pitch x notes x waveform). A name hashes to a preferred
// slot; the clip registry hands out the next free slot when that one is taken, so the clips of
// one game never share a placeholder while there are fewer of them than slots.
inline constexpr int kToneSlots = 15 * 3 * 3;
int PreferredToneSlot(std::string_view name);
ToneRecipe RecipeForSlot(int slot, float clipLength);
ToneRecipe RecipeForName(std::string_view name, float clipLength);
// Interleaved signed 16-bit samples at `frequency` with `channels` channels, peak below 0.5 of
// full scale so overlapping placeholders do not clip.
std::vector<int16_t> SynthesizeTone(const ToneRecipe& recipe, int frequency, int channels);

}  // namespace engine
