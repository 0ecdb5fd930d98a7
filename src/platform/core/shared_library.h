#pragma once

#include <mutex>
#include <string>

namespace kestrane {

/// A library that the program opens itself when it first needs it, rather than have it loaded before `main`: one
/// whose own dependencies take long to load, such as the network's, then loads beside the first frame instead of
/// before it. Opening it is safe from any thread; a library or function that is missing ends the program, as the
/// loader would have at launch.
class SharedLibrary {
public:
    explicit SharedLibrary(std::string file) : file_(std::move(file)) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Opens the library, unless it is open already, and finds the function of that name in it.
    void* find(const char* name);

    template <typename Function>
    Function* find(const char* name) {
        return reinterpret_cast<Function*>(find(name));
    }

private:
    void* open();

    std::string file_;
    std::once_flag opened_;
    void* handle_ = nullptr;
};

}  // namespace kestrane
