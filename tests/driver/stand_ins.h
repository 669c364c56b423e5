/*
 * Replaces the clock, host, sound and keyboard of the game with versions a test can steer and read
 * back. Time moves only through step(), and random seeds follow from the seed given at the start,
 * so runs can be repeated. The host and sound player write calls into public lists, and the
 * keyboard reads its clipboard from the host, so a copied text can be pasted again.
 */
#pragma once

#include "engine/platform/host.h"
#include "engine/platform/platform.h"

#include <atomic>
#include <mutex>
#include <random>
#include <vector>

namespace sudoku {

/// Stands still until it is stepped.
class SteppedClock : public Clock {
public:
    SteppedClock(std::int64_t unixTime, std::uint64_t seed) : start_(unixTime), seeds_(seed) {}

    // A separate load and store, so only one thread may step the clock, while others may read it.
    void step(double seconds) { elapsed_ = elapsed_ + seconds; }

    double steadySeconds() const override { return elapsed_; }
    // Whole seconds only: with a start of 1000 and 1.9 seconds elapsed this gives 1001, while
    // steadySeconds gives 1.9.
    std::int64_t unixTime() const override { return start_ + static_cast<std::int64_t>(elapsed_); }
    std::uint64_t randomSeed() override {
        const std::scoped_lock lock(mutex_);
        return seeds_();
    }
    /// What randomSeed will give next.
    std::uint64_t nextRandomSeed() {
        const std::scoped_lock lock(mutex_);
        // Draws from a copy of the generator, so peeking does not use up the seed.
        return std::mt19937_64(seeds_)();
    }

private:
    std::int64_t start_;
    std::atomic<double> elapsed_ = 0;
    std::mutex mutex_;
    std::mt19937_64 seeds_;
};

/// A host that has everything, and notes each call as "showFullAds(1)" or "hideAds()".
class RecordingHost : public Host {
public:
    std::vector<std::string> calls;
    std::string clipboard;
    std::string code = "en";
    std::optional<std::string> languageName;
    std::optional<int> bannerHeight = 0;

    void showAds() override { note("showAds"); }
    void hideAds() override { note("hideAds"); }
    // This and the other getters answer without a note, so the list of calls holds only actions.
    std::optional<int> getAdvPixelHeight() override { return bannerHeight; }
    void showFullAds(int flag) override { note("showFullAds", std::to_string(flag)); }
    void showRewardAds(int flag) override { note("showRewardAds", std::to_string(flag)); }
    void openRatingPage() override { note("openRatingPage"); }
    void moreAppRecommend(const std::string& appId) override { note("moreAppRecommend", appId); }
    void moveAppToBackground() override { note("moveAppToBackground"); }
    // The assignment stores the text for HostKeyboard and passes it on to the note.
    void copyString(const std::string& text) override { note("copyString", clipboard = text); }
    std::optional<std::string> getAppVersionName() override { return "1.2.3"; }
    std::string languageCode() override { return code; }
    std::optional<std::string> getLanguageName() override { return languageName; }

private:
    void note(const std::string& method, const std::string& argument = {}) {
        calls.push_back(method + '(' + argument + ')');
    }
};

/// Notes effects by their bare names, as in "btn".
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> preloaded;
    std::vector<std::string> played;
    bool isPaused = false;

    void preload(const std::string& path) override { preloaded.push_back(nameOf(path)); }
    void play(const std::string& path) override { played.push_back(nameOf(path)); }
    void pauseAll() override { isPaused = true; }
    void resumeAll() override { isPaused = false; }
    void shutDown() override { isPaused = false; }

private:
    static std::string nameOf(const std::string& path) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the name starts at the
        // front. For "sound/btn.mp3" the start is 6 and the dot is at 9, which leaves the three
        // letters "btn".
        const std::size_t start = path.rfind('/') + 1;
        return path.substr(start, path.rfind('.') - start);
    }
};

/// Pastes what the host was last given to copy.
class HostKeyboard : public Keyboard {
public:
    explicit HostKeyboard(const RecordingHost& host) : host_(host) {}

    void beginTextInput(const Rect&) override {}
    void endTextInput() override {}
    std::string clipboardText() override { return host_.clipboard; }

private:
    // Only a reference, so the host must outlive the keyboard.
    const RecordingHost& host_;
};

} // namespace sudoku
