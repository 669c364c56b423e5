#pragma once

#include "desktop/graphics/bitmap.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace sudoku {

/// The PNG files among the resources. A picture's size is read from its header; its pixels are decoded
/// only to be scaled for the screen, and kept while frames draw them at new sizes, as a pinch does, and
/// when decoded ahead, until their first frame.
class PictureFiles : public PictureCache {
public:
    explicit PictureFiles(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}

    const Picture& get(const std::string& path) override;
    void preload(const std::string& path) override;

    /// Any thread.
    std::shared_ptr<const Bitmap> pixelsOf(const std::string& path);
    /// After each frame: lets go of the pixels that it did not ask for.
    void endFrame();
    std::size_t decodedCount();

private:
    struct Decoded {
        std::string path;
        std::shared_ptr<const Bitmap> bitmap;
        /// Decoded ahead, and not asked for since.
        bool isAhead = false;
        bool isAsked = true;
    };

    void decodeQueued(const std::stop_token& stop);
    std::shared_ptr<const Bitmap> decode(const std::string& path, bool isAhead);

    std::string resourceFolder_;
    std::unordered_map<std::string, Picture> pictures_;

    std::mutex mutex_;
    std::condition_variable_any queueFilled_;
    std::deque<std::string> queue_;
    std::list<Decoded> decoded_;
    std::jthread decoder_;
};

} // namespace sudoku
