#include "platform/core/shared_library.h"

#include <dlfcn.h>

#include <cstdlib>

#include "platform/core/console.h"

namespace kestrane {
namespace {

[[noreturn]] void cannot_start(const std::string& what) {
    const char* reason = dlerror();
    console::print("Kestrane cannot go on. " + what + (reason ? std::string(": ") + reason : std::string()) + ".");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void* SharedLibrary::open() {
    // The first caller opens it; any other waits for that. It stays open to the end, as a linked library would.
    std::call_once(opened_, [this] {
        handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) cannot_start("The library " + file_ + " cannot be loaded");
    });
    return handle_;
}

void* SharedLibrary::find(const char* name) {
    void* function = dlsym(open(), name);
    if (!function) cannot_start("The library " + file_ + " has no " + name);
    return function;
}

}  // namespace kestrane
