/*
 * Test levels and a picture are made here in memory, and a client sends them to the server one
 * request at a time. Every request goes through send(), which waits for its reply. Signing up and
 * publishing add retries and throw on refusal, and publishing uses the nick that signing up
 * stored, so sign_up() comes first.
 */
#include "tests/support/server/test_client.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "level_file/level_file.h"
#include "platform/files/base64.h"

namespace kestrane::test {

Level flat_level(int vehicle) {
    return {.start = Vec2{100, 50},
            .finish = Vec2{700, 80},
            .track = {{.start = {-200, 100}, .end = {1500, 100}}},
            .vehicle = vehicle,
            .version = "9.9"};
}

// The first 1000 lines measure the average size of one, and the rest are added by that estimate.
// If they came to 40,000 bytes, each would count as 41, and (2,097,152 - 4096) / 41 = 51,050 lines
// in all. The final loop trims any excess.
Level almost_largest_level() {
    constexpr size_t kLargest = 2 << 20;
    Level level = flat_level();
    const auto add_lines = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // The x repeats after 1000 lines, so the measured lines stand for the later ones.
            const double x = static_cast<double>(level.scenery.size() % 1000);
            level.scenery.push_back({.start = {x, 300}, .end = {x + 5, 305}});
        }
    };
    add_lines(1000);
    const size_t each = format_level(level).size() / level.scenery.size() + 1;
    add_lines((kLargest - 4096) / each - level.scenery.size());
    while (format_level(level).size() > kLargest) level.scenery.resize(level.scenery.size() - 100);
    return level;
}

std::string grey_picture() {
    using namespace std::string_literals;
    const auto segment = [](char marker, const std::string& content) {
        // The length counts its own two bytes but not the marker: a table of 65 bytes gives 67.
        // Its high byte is fixed at 0, so the content must stay within 253 bytes.
        return std::string{'\xFF', marker, '\0', static_cast<char>(content.size() + 2)} + content;
    };
    // Both Huffman tables have one code, the bit 0, so every block of 8 by 8 pixels is two zero bits.
    const std::string one_code = '\1' + std::string(16, '\0');
    // 50 by 30 blocks make 1500, and at two bits each they fill 375 bytes, which is blocks / 4.
    const size_t blocks = 400 / 8 * 240 / 8;
    return "\xFF\xD8" + segment('\xDB', '\0' + std::string(64, '\1')) +
           segment('\xC0', "\x08\x00\xF0\x01\x90\x01\x01\x11\x00"s) + segment('\xC4', '\x00' + one_code) +
           segment('\xC4', '\x10' + one_code) + segment('\xDA', "\x01\x01\x00\x00\x3F\x00"s) +
           std::string(blocks / 4, '\0') + "\xFF\xD9";
}

TestClient::TestClient(std::string base_address)
    : base_address_(std::move(base_address)), transport_(make_http_transport("")) {}

HttpReply TestClient::get(const std::string& path) {
    return send({.method = HttpMethod::get, .url = base_address_ + path});
}

HttpReply TestClient::post(const std::string& path, std::string body) {
    return send({.method = HttpMethod::post, .url = base_address_ + path, .body = std::move(body)});
}

HttpReply TestClient::send(const HttpRequest& request) {
    transport_->start(++last_id_, request);
    transport_->finish_all();
    return transport_->take_reply(last_id_).value();
}

void TestClient::sign_up(const std::string& nick, const std::string& password) {
    post_or_throw(fmt::format("/scr/nick_r.php?n={}&p={}", nick, password));
    post_or_throw(fmt::format("scr/find_nick_pass.php?n={}&p={}", nick, password));
    // Stored after both requests succeed, so a refused sign-up leaves the earlier nick.
    nick_ = nick;
}

LevelKey TestClient::publish(const std::string& name, const Level& level) {
    LevelKey key{name, nick_, level.vehicle.value_or(0)};
    post_or_throw("new_img.php?n=" + name, base64_encode(grey_picture()));
    post_or_throw("new_lev.php?n=" + key.text(), base64_encode(format_level(level)));
    post_or_throw(fmt::format("/scr/new_lev.php?l={}&n={}&v={}&s=0", name, nick_, key.vehicle));
    return key;
}

// Any answer but 503 is returned at once, errors included. Ten attempts have nine pauses of 200
// ms, 1.8 seconds in all, and the last 503 goes to the caller.
HttpReply TestClient::post_until_served(const std::string& path, const std::string& body) {
    constexpr int kAttempts = 10;
    for (int attempt = 1;; ++attempt) {
        HttpReply reply = post(path, body);
        if (reply.status != 503 || attempt == kAttempts) return reply;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

void TestClient::post_or_throw(const std::string& path, std::string body) {
    const HttpReply reply = post_until_served(path, body);
    if (!reply.ok()) throw std::runtime_error(fmt::format("{}: {} {}{}", path, reply.status, reply.body, reply.error));
}

}  // namespace kestrane::test
