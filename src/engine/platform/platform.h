#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sudoku {

class Host;
class HttpTransport;
class PictureCache;
class Typesetter;

/// Time and chance, so that a test can step the one and repeat the other.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double steadySeconds() const = 0;
    /// Seconds since 1970.
    virtual std::int64_t unixTime() const = 0;
    /// A fresh seed for a random generator.
    virtual std::uint64_t randomSeed() = 0;
};

/// Plays short effects. Paths are relative to the resource folder; a missing file or device is silence.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void preload(const std::string& path) = 0;
    virtual void play(const std::string& path) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    /// Stops and unloads everything.
    virtual void shutDown() = 0;
};

/// The system's text input, for the edit box that has the caret.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    /// `caret` is in the visible area's units; an input method shows its window beside it.
    virtual void beginTextInput(const Rect& caret) = 0;
    virtual void endTextInput() = 0;
    virtual std::string clipboardText() = 0;
};

/// Everything the runtime stands on. All of it outlives the runtime.
struct Platform {
    Clock& clock;
    Host& host;
    SoundPlayer& sound;
    HttpTransport& http;
    PictureCache& pictures;
    Typesetter& typesetter;
    Keyboard& keyboard;
    /// Ends the main loop's sleep; called from any thread.
    std::function<void()> wake;
};

} // namespace sudoku
