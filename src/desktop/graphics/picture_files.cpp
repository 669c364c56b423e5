/*
 * Reads a picture's size from its PNG header on the calling thread, and decodes its pixels apart
 * from that, ahead on a background thread or when a frame asks. Both ways end in decode, which
 * keeps the results in one list under one mutex. endFrame and settle then thin that list.
 */
#include "desktop/graphics/picture_files.h"

#include "desktop/options.h"
#include "engine/data/log.h"

#include <array>
#include <fstream>

namespace sudoku {
namespace {

// The IHDR mark lies at byte 12, the width at 16 and the height at 20. A file that cannot be
// opened leaves the buffer zeroed, which fails the check and gives an empty size.
Size sizeInPngHeader(const std::string& path) {
    std::array<char, 24> bytes{};
    std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size());
    const std::string_view header(bytes.data(), bytes.size());
    if (!header.starts_with("\x89PNG") || header.substr(12, 4) != "IHDR")
        return {};
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        // Big-endian on any host: the bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast keeps
        // bytes above 127 from turning negative.
        for (const char byte : header.substr(offset, 4))
            number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    };
    return {numberAt(16), numberAt(20)};
}

} // namespace

const Picture& PictureFiles::get(const std::string& path) {
    const auto [entry, isNew] = pictures_.try_emplace(path);
    // A missing picture is entered too, with an empty size, so it is logged once and its file is
    // not read again.
    if (isNew) {
        entry->second = {path, sizeInPngHeader(resourceFolder_ + path)};
        if (entry->second.size == Size())
            logLine(LogLevel::Error, "resources", "missing picture " + path);
    }
    return entry->second;
}

void PictureFiles::preload(const std::string& path) {
    if (get(path).size == Size())
        return;
    if (!decoder_.joinable())
        decoder_ = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
    const std::scoped_lock lock(mutex_);
    // The count is taken when queueing, not when decoding, so a page that settles in between still
    // makes this picture the older one.
    queue_.emplace_back(path, settled_);
    queueFilled_.notify_one();
}

void PictureFiles::decodeQueued(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!queueFilled_.wait(lock, stop, [this] { return !queue_.empty(); }))
            return;
        const auto [path, settled] = std::move(queue_.front());
        queue_.pop_front();
        // decode locks the same mutex, which one thread cannot hold twice.
        lock.unlock();
        decode(path, true, settled);
    }
}

std::shared_ptr<const Bitmap> PictureFiles::pixelsOf(const std::string& path) {
    std::shared_ptr<const Bitmap> bitmap = decode(path, false, 0);
    const std::scoped_lock lock(mutex_);
    if (isLibraryMissing_)
        throw StartError("the picture library is missing or damaged: libSDL2_image-2.0.so.0");
    return bitmap;
}

// A failed opening is not tried again, but after settle has let the library go, the next decoding
// opens it anew.
const PictureLibrary* PictureFiles::library() {
    if (!library_ && !isLibraryMissing_) {
        library_ = std::make_unique<PictureLibrary>();
        if (!library_->isOpen()) {
            library_.reset();
            isLibraryMissing_ = true;
        }
    }
    return library_.get();
}

std::shared_ptr<const Bitmap> PictureFiles::decode(const std::string& path, bool isAhead, int settled) {
    // Held while decoding too: the picture library sets itself up at its first use, unguarded.
    const std::scoped_lock lock(mutex_);
    auto found = std::ranges::find(decoded_, path, &Decoded::path);
    if (found == decoded_.end()) {
        const PictureLibrary* const pictures = library();
        found = decoded_.insert(decoded_.end(),
                                {.path = path,
                                 .bitmap = std::make_shared<const Bitmap>(
                                     pictures ? pictures->load(resourceFolder_ + path) : Bitmap()),
                                 .isAhead = isAhead,
                                 .settled = settled});
    } else if (!isAhead)
        found->isAhead = false;
    found->isAsked = found->isAsked || !isAhead;
    return found->bitmap;
}

void PictureFiles::endFrame() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(decoded_, [](const Decoded& entry) { return !entry.isAhead && !entry.isAsked; });
    for (Decoded& entry : decoded_)
        entry.isAsked = false;
}

void PictureFiles::settle() {
    const std::scoped_lock lock(mutex_);
    // A picture queued while settled_ is 4 outlives the next settling, as 4 < 4 is false, and goes
    // at the one after, when 4 < 5, unless a frame has asked for it.
    std::erase_if(decoded_,
                  [this](const Decoded& entry) { return entry.isAhead && entry.settled < settled_; });
    ++settled_;
    // With the page's pictures decoded, the library and the seven that it brings wait for the next page.
    if (queue_.empty())
        library_.reset();
}

bool PictureFiles::isLibraryOpen() {
    const std::scoped_lock lock(mutex_);
    return library_ != nullptr;
}

std::size_t PictureFiles::decodedCount() {
    const std::scoped_lock lock(mutex_);
    return decoded_.size();
}

} // namespace sudoku
