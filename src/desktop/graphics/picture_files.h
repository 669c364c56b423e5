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
/// only to be scaled for the screen, and just the most recent ones are kept.
class PictureFiles : public PictureCache {
public:
    explicit PictureFiles(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}

    const Picture& get(const std::string& path) override;
    void preload(const std::string& path) override;

    /// Any thread.
    std::shared_ptr<const Bitmap> pixelsOf(const std::string& path);

private:
    void decodeQueued(const std::stop_token& stop);

    std::string resourceFolder_;
    std::unordered_map<std::string, Picture> pictures_;

    std::mutex mutex_;
    std::condition_variable_any queueFilled_;
    std::deque<std::string> queue_;
    /// The most recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Bitmap>>> decoded_;
    std::size_t decodedBytes_ = 0;
    std::jthread decoder_;
};

} // namespace sudoku
