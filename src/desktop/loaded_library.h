#pragma once

#include <dlfcn.h>

#include <string>

namespace sudoku {

/// A shared library opened when the game first needs it, whose functions are found by name. Unless it is
/// let go with the object, it stays open for the rest of the run: what it gave may be called until the end.
class LoadedLibrary {
public:
    enum class Keeping { ForTheRun, WhileOwned };

    explicit LoadedLibrary(const std::string& name, Keeping keeping = Keeping::ForTheRun)
        : handle_(::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)), keeping_(keeping) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary() {
        // Whatever it gave, as functions, objects and threads, must be gone by now.
        if (handle_ && keeping_ == Keeping::WhileOwned)
            ::dlclose(handle_);
    }

    bool isOpen() const { return handle_ != nullptr; }

    /// Sets `function` to the library's function of that name; false, and null, when there is none.
    template <class Function>
    bool find(Function& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* handle_;
    Keeping keeping_;
};

} // namespace sudoku
