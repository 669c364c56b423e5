#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace sudoku {

/// Makes `Service` a single instance that is created on first use, by whichever thread asks first, and
/// lives until it is released at shutdown. Nothing of it remains then: the next use creates it afresh.
template <typename Service>
class SingleInstance {
public:
    static Service* getInstance() {
        if (Service* existing = getInstanceNotCreate())
            return existing;
        const std::scoped_lock lock(mutex_);
        if (!instance_)
            instance_ = std::make_unique<Service>().release();
        return instance_;
    }

    /// Null until the first `getInstance`.
    static Service* getInstanceNotCreate() { return instance_; }

    /// No other thread may be using the service. Does nothing when it was never created.
    static void releaseInstance() { const std::unique_ptr<Service> released(instance_.exchange(nullptr)); }

private:
    friend Service;

    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static inline std::mutex mutex_;
    static inline std::atomic<Service*> instance_;
};

} // namespace sudoku
