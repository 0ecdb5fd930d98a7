// Any request to the game server's handlers: it is answered or refused, never crashes the server. The input is
// lines: the method ("GET" or "POST"), the path, then "key=value" query lines, an empty line, and the body. A
// method line that ends in "+" sends the cookie of a signed-in player, "fuzz".
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/api/call.h"
#include "server/api/routes.h"
#include "server/api/service.h"

namespace {

using namespace kestrane::backend;

Service& service() {
    static const std::unique_ptr<Service> kService = [] {
        const auto root = std::filesystem::temp_directory_path() / ("server-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "starter");
        return std::make_unique<Service>(Config{.data_folder = root,
                                                .starter_folder = root / "starter",
                                                .removal_password = "fuzz",
                                                .hash_cost = kLowestHashCost,
                                                .clock = [] { return UnixTime{1'800'014'400}; }});
    }();
    return *kService;
}

/// The cookie of the player "fuzz", who signs up and in before the first input.
const std::string& signed_in_token() {
    static const std::string kToken = [] {
        const Parameters account{{"n", "fuzz"}, {"p", "secret"}};
        (void)route(service(), Request{.method = Method::post,
                                       .path = std::string(kBasePath) + "scr/nick_r.php",
                                       .query = account,
                                       .client = "127.0.0.1"});
        const Response signed_in = route(service(), Request{.method = Method::post,
                                                            .path = std::string(kBasePath) + "scr/find_nick_pass.php",
                                                            .query = account,
                                                            .client = "127.0.0.1"});
        const std::string_view cookie = signed_in.cookie;
        const std::size_t start = cookie.find('=') + 1;
        return std::string(cookie.substr(start, cookie.find(';') - start));
    }();
    return kToken;
}

/// The next line of `text`, which loses it.
std::string next_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)signed_in_token();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Request request{.client = "127.0.0.1"};
    std::string method = next_line(text);
    if (method.ends_with('+')) {
        method.pop_back();
        request.cookies[std::string(kCookieName)] = signed_in_token();
    }
    request.method = method == "GET" ? Method::get : method == "POST" ? Method::post : Method::other;
    request.path = std::string(kBasePath) + next_line(text);
    for (std::string line = next_line(text); !line.empty(); line = next_line(text)) {
        const std::size_t equals = line.find('=');
        request.query[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    request.body = std::string(text);
    try {
        (void)route(service(), request);
    } catch (const Refusal&) {
    }
    return 0;
}
