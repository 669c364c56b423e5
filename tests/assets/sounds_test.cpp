/*
 * Loads the sound effects through SDL_mixer and checks their samples for length, loudness and
 * quiet ends. The fixture opens a mono float device before each test, and samplesOf relies on
 * that: the mixer converts what it loads to the device's format, so the decoded bytes can be read
 * as floats and their number gives the duration.
 */
#include "assets/resources.h"
#include "services/audio_helper.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace sudoku {
namespace {

constexpr int sampleRate = 44100;

/// Decodes the effects with the mixer that plays them, on a sound device that needs no hardware.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the device is opened. The override priority makes it win over a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The last 0 allows no change of format, so the device takes mono floats at this rate or
        // the test stops.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<float> samplesOf(const std::string& effect) {
        const std::string path = builtResource(AudioHelper::getSoundPath(effect));
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk)
            return {};
        std::vector<float> samples(chunk->alen / sizeof(float));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
        return samples;
    }
};

// The largest swing to either side of zero: samples from -0.3 to 0.2 give 0.3. The span must not
// be empty, as both iterators are dereferenced.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*lowest, *highest);
}

TEST_F(Sounds, AreShortAudibleAndFreeOfClippingAndClicks) {
    // 44100 / 200 = 220 samples, or 5 ms at each end.
    constexpr std::size_t edge = sampleRate / 200;
    constexpr float silence = 0.002F;
    for (const std::string effect : {"select", "btn", "erase", "hint", "input", "invalid", "win"}) {
        SCOPED_TRACE(effect);
        const std::vector<float> samples = samplesOf(effect);
        // An effect that did not load is empty and stops the test here, before first and last
        // could reach past the data.
        ASSERT_GT(samples.size(), 2 * edge);
        EXPECT_LT(static_cast<double>(samples.size()) / sampleRate, effect == "win" ? 2.5 : 0.7);
        EXPECT_GT(peakOf(samples), 0.1F);
        // Half of full scale leaves room for two effects at once.
        EXPECT_LT(peakOf(samples), 0.5F);
        EXPECT_LT(peakOf(std::span(samples).first(edge)), silence);
        EXPECT_LT(peakOf(std::span(samples).last(edge)), silence);
    }
}

} // namespace
} // namespace sudoku
