/*
 * Checks the path from clip table to playable sound: parsing keeps usable entries, a missing file
 * still leaves a clip with a length, and the game's own table gives each clip a distinct tone.
 * Parsing is tested on text alone, playback needs a Runtime to step, and the tone test reads the
 * real table and synthesizes samples from it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Sets the content root on each call, so no test depends on another having done so. An unreadable
// file becomes empty text.
std::string ReadContent(const std::string& relative) {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return Resources::ReadContentFile(relative).value_or("");
}

TEST(AudioContentTest, ClipTableKeepsGoodEntriesOnly) {
    LogCapture log;
    auto clips = ParseClipTable(
        R"({"clips": [{"name": "a", "length": 1.5, "file": "a.ogg"}, {"name": "b"}, {"name": "c", "length": -1},
                      {"length": 2}, {"name": "d", "length": 0.2, "file": "/abs/d.wav"}]})",
        "test", "/content/audio");
    // Only a and d survive. The entry b has no length, c has a negative one and the fourth has no
    // name, which accounts for the three warnings.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "a");
    EXPECT_FLOAT_EQ(clips[0].length, 1.5f);
    // A relative file is joined to the given folder, while an absolute path stays as written.
    EXPECT_EQ(clips[0].file, "/content/audio/a.ogg");
    EXPECT_EQ(clips[1].file, "/abs/d.wav");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(ParseClipTable("nope", "bad", "").empty());
}

TEST(AudioContentTest, AClipWhoseFileIsMissingKeepsItsLengthWithAWarning) {
    Runtime rt;
    LogCapture log;
    AudioClips::LoadTable(R"({"clips": [{"name": "test_missing_file", "length": 0.5, "file": "nowhere/x.ogg"}]})",
                          "test", "/nonexistent");
    EXPECT_TRUE(log.Contains("test_missing_file"));
    auto& src = GameObject::Create("speaker").AddComponent<AudioSource>({.clip = "test_missing_file"});
    EXPECT_TRUE(src.isPlaying());
    // 30 frames are 0.5 s, the length from the table, which times the clip even without its file.
    rt.Step(30);
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioContentTest, EveryContentClipHasItsOwnPlaceholderTone) {
    auto clips = ParseClipTable(ReadContent("audio/clips.json"), "clips.json", "");
    std::map<std::string, float> lengths;
    for (const AudioClip& c : clips) lengths[c.name] = c.length;
    for (const char* name : {"gold", "click", "hit", "explosion", "menu", "gameplay"}) {
        // Indexing the map with an absent name inserts 0, so a missing clip fails here as well.
        EXPECT_GT(lengths[name], 0.0f) << name;
    }
    std::map<std::tuple<int, int, int>, std::string> seen;
    for (const AudioClip& c : clips) {
        const AudioClip* registered = AudioClips::Find(c.name);
        ASSERT_NE(registered, nullptr) << c.name;
        ToneRecipe r = RecipeForSlot(registered->toneSlot, c.length);
        EXPECT_LE(r.seconds, c.length);
        // The pitch is cut to whole hertz, so 440.2 and 440.9 would count as the same tone if
        // notes and waveform also match.
        auto key = std::make_tuple(static_cast<int>(r.baseHz), r.notes, r.waveform);
        // Emplace refuses a key already present, and the message then names the clip that took it
        // first.
        EXPECT_TRUE(seen.emplace(key, c.name).second) << c.name << " sounds like " << seen[key];
        std::vector<int16_t> samples = SynthesizeTone(r, 22050, 2);
        ASSERT_FALSE(samples.empty());
        int16_t peak = 0;
        for (int16_t s : samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        EXPECT_GT(peak, 1000) << c.name;
        // The peak has to be audible yet stay below 16384, half of the 16-bit range.
        EXPECT_LT(peak, 16384) << c.name;
    }
}

}  // namespace
