#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace sudoku {

/// Base of objects that are held through Ref. The count is not atomic: they belong to the main thread.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ref;

    void hold() const { ++holders_; }
    void drop() const;

    // Starts at one for make(), so a constructor may already hand out references to its object.
    mutable int holders_ = 1;
};

/// An owning pointer. A plain pointer to a counted object never owns, and converts to a Ref at any time.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_)
            object_->hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    T* object_ = nullptr;
};

/// The one way to create a counted object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> ref;
    ref.object_ = new T(std::forward<Args>(args)...);
    return ref;
}

} // namespace sudoku
