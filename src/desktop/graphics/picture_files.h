#pragma once

#include "desktop/graphics/bitmap.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace sudoku {

/// The PNG files among the resources. A picture's size is read from its header; its pixels are decoded
/// only to be scaled for the screen, and kept while frames draw them at new sizes, as a pinch does, and
/// when decoded ahead, until their first frame, or until a page that came after them has settled. The
/// picture library is opened for the first picture, on the thread that decodes it, and let go once a page
/// has settled with nothing left to decode.
class PictureFiles : public PictureCache {
public:
    explicit PictureFiles(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}

    const Picture& get(const std::string& path) override;
    void preload(const std::string& path) override;

    /// Any thread. Throws StartError without the picture library.
    std::shared_ptr<const Bitmap> pixelsOf(const std::string& path);
    /// After each frame: lets go of the pixels that it did not ask for.
    void endFrame();
    /// The page in front has settled: lets go of the pixels decoded ahead, before it came, that no frame has
    /// drawn, as the pressed looks of its buttons. They are decoded again when a frame draws them.
    void settle();
    std::size_t decodedCount();
    bool isLibraryOpen();

private:
    struct Decoded {
        std::string path;
        std::shared_ptr<const Bitmap> bitmap;
        /// Decoded ahead, and not asked for since.
        bool isAhead = false;
        bool isAsked = true;
        /// The settled pages before it was asked for.
        int settled = 0;
    };

    void decodeQueued(const std::stop_token& stop);
    std::shared_ptr<const Bitmap> decode(const std::string& path, bool isAhead, int settled);
    /// Under the lock. Null without it.
    const PictureLibrary* library();

    std::string resourceFolder_;
    std::unordered_map<std::string, Picture> pictures_;

    std::mutex mutex_;
    std::condition_variable_any queueFilled_;
    std::deque<std::pair<std::string, int>> queue_;
    int settled_ = 0;
    std::list<Decoded> decoded_;
    std::unique_ptr<PictureLibrary> library_;
    bool isLibraryMissing_ = false;
    std::jthread decoder_;
};

} // namespace sudoku
