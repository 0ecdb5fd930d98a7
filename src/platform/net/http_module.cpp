#include "platform/net/http_module.h"

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "platform/core/console.h"
#include "platform/core/result.h"
#include "platform/files/files.h"

namespace kestrane {
namespace {

/// Beside the program in the build folder, and where the installation puts it.
Result<const HttpModule*> load() {
    std::error_code error;
    const Path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const Path& file : {programs / KESTRANE_HTTP_MODULE, programs / KESTRANE_INSTALLED_HTTP_MODULE}) {
        if (!file_exists(file)) continue;
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) return Failure{dlerror()};
        const auto entry = reinterpret_cast<HttpModuleEntry>(dlsym(module, kHttpModuleEntry));
        if (!entry) return Failure{file.string() + " is not the network module"};
        return entry();
    }
    return Failure{"it is not beside the program"};
}

/// For the whole program, as the network library's own set-up is: the module is loaded once and never unloaded.
struct Loading {
    std::mutex mutex;
    std::condition_variable started;
    bool held = false;
    std::thread::id holder;
    std::shared_future<const HttpModule*> module;

    /// With the mutex locked.
    void start() {
        if (module.valid()) return;
        module = std::async(std::launch::async, [] {
                     const auto loaded = load();
                     if (!loaded) {
                         console::print("There is no network: its module cannot be loaded: " + loaded.error().message);
                     }
                     return loaded ? *loaded : nullptr;
                 }).share();
        started.notify_all();
    }

    std::shared_future<const HttpModule*> once_started() {
        std::unique_lock lock(mutex);
        // The thread that holds it back, which would wait for itself, has it now.
        if (!held || std::this_thread::get_id() == holder) start();
        started.wait(lock, [this] { return module.valid(); });
        return module;
    }
};

Loading& loading() {
    static Loading loading;
    return loading;
}

}  // namespace

void hold_http_module() {
    const std::scoped_lock lock(loading().mutex);
    loading().held = true;
    loading().holder = std::this_thread::get_id();
}

void load_http_module() {
    const std::scoped_lock lock(loading().mutex);
    loading().held = false;
    loading().start();
}

void want_http_module() {
    const std::scoped_lock lock(loading().mutex);
    if (!loading().held) loading().start();
}

bool http_module_ready() {
    const std::scoped_lock lock(loading().mutex);
    const auto& module = loading().module;
    return module.valid() && module.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const HttpModule* http_module() {
    return loading().once_started().get();
}

std::optional<Endpoint> endpoint_of(const std::string& address) {
    // Read as the network library reads it, so that what is checked is where a request goes.
    const HttpModule* module = http_module();
    return module ? module->endpoint_of(address) : std::nullopt;
}

}  // namespace kestrane
