/*
 * Fetches a list of pictures and links, downloads the pictures one after another and slides them
 * past a window in an endless loop. load_image_inet() places each picture as it arrives and then
 * asks for the next; the timer that calls step() starts only once the whole list is placed.
 * `gWS.load` records that a list has come, and a later show_news() then builds the strip from the
 * files in the temporary folder. Requests and carousel have separate scopes, of which cancel()
 * renews only the carousel's.
 */
#include "variants/side_screens/news.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/core/console.h"
#include "platform/display/bitmap.h"
#include "platform/display/picture.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/server/request.h"
#include "shell/ui/layout.h"

namespace kestrane::variants {
namespace {

/// One picture's step, and the window that shows one.
constexpr double kStep = 365;
constexpr Vec2 kWindow{kStep, 2000};
constexpr double kWindowX = 194, kSquarishWindowX = 214;
constexpr double kSlideEveryMs = 3000, kSlideMs = 665;
/// Of a picture's name, within what a file system takes.
constexpr std::size_t kLongestPictureName = 200;

bool is_ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Where picture `index` (from 0) waits in the strip: the first fills the window.
double home_of(std::size_t index) {
    // A left edge, measured from the window's centre: picture 0 starts at -182.5, the window's own
    // left edge, and picture 1 at 182.5, just outside on the right.
    return kStep * static_cast<double>(index + 1) - 1.5 * kStep;
}

}  // namespace

std::vector<NewsItem> parse_news_list(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // Two words make an item, so reading stops at 32 words however long the reply is.
        if (words.size() == 2 * kMostNews) break;
        // The cast matters: std::isspace is undefined for a negative char, which bytes beyond
        // ASCII can be.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word.push_back(c);
        }
    }
    // The last word has no space after it when the text ends there, so the loop has not stored it.
    if (!word.empty() && words.size() < 2 * kMostNews) words.push_back(word);
    std::vector<NewsItem> items;
    // An odd number of words leaves the last item without a link: "a b c" gives a with link b, and
    // c with an empty link.
    for (std::size_t i = 0; i < words.size(); i += 2)
        items.push_back({words[i], i + 1 < words.size() ? words[i + 1] : ""});
    return items;
}

bool is_safe_picture_name(std::string_view name) {
    // The name becomes a file's name. The characters allowed below include no path separator, and
    // refusing a leading dot rules out "..".
    if (name.empty() || name.size() > kLongestPictureName || name.front() == '.') return false;
    return std::ranges::all_of(name, [](char c) { return is_ascii_alnum(c) || c == '_' || c == '-' || c == '.'; });
}

bool is_openable_link(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

News::News(Game& game) : game_(game), requests_(game.platform.clock), carousel_(game.platform.clock) {}

void News::show_news(const Group& parent, Vec2 size, double top) {
    GameState& gWS = game_.gWS;
    // The old timer and slide must end before the strip is replaced, or they would go on to move
    // the new one.
    cancel();
    gWS.pos_new = steps_ = 0;
    size_ = size;
    top_ = top;
    const Layout layout(game_);
    const double x = layout.origin.x + (gWS.aspectRatio ? kSquarishWindowX : kWindowX);
    // The window is placed by its centre; moving the strip up by half the window's height makes y
    // in the strip equal y in `parent`.
    strip_ = parent->add_container({x, kWindow.y / 2}, kWindow)->add_group({0, -kWindow.y / 2});
    pictures_.clear();
    if (!gWS.load) return fetch_list();

    const int shown_step = gWS.pos_new;
    // Stops at the first missing file, so that `pictures_` matches the start of `items_` without
    // gaps.
    for (std::size_t index = 0; index < items_.size() && file_exists(file_of(index)); ++index) place(index);
    for (int done = 0; done <= shown_step; ++done) step(false);
    start_when_complete();
}

void News::fetch_list() {
    const bool android = game_.platform.system.device.is_android();
    Request request = Request::get(android ? "news/news_andr_p.txt?" : "news/news_ios_p.txt?").without_headers();
    const auto built =
        request.param("f", game_.platform.system.unix_time()).build(game_.platform.settings.news_server, {});
    if (!built) return;
    game_.platform.network.send(requests_, *built, [this](const HttpReply& reply) {
        if (reply.transport_error()) return console::print("The news did not come: " + reply.error);
        if (!reply.ok()) return;
        items_ = parse_news_list(reply.body);
        if (items_.empty()) return;
        load_image_inet(0);
        // Set only after a list with at least one item, so that after a failed or empty reply the
        // next show_news() asks again.
        game_.gWS.load = true;
    });
}

void News::load_image_inet(std::size_t index) {
    const std::string& name = items_[index].picture;
    if (!is_safe_picture_name(name)) return console::print("A news picture has a name that cannot be a file's");
    Request request = Request::get("news/").without_headers();
    const auto built = request.segment(name)
                           .param("f", game_.platform.system.unix_time())
                           .build(game_.platform.settings.news_server, {});
    if (!built) return;
    // Only a picture that the decoder takes replaces the one shown since the last time.
    game_.platform.network.download(requests_, *built, file_of(index), may_decode,
                                    [this, index](const HttpReply& reply) {
                                        if (!reply.ok()) return console::print("A news picture did not come");
                                        place(index);
                                        // The next picture is asked for only when this one is
                                        // placed, which keeps the strip in the list's order. A
                                        // failure ends the chain, and the timer is not started.
                                        if (index + 1 < items_.size()) return load_image_inet(index + 1);
                                        start_when_complete();
                                    });
}

void News::place(std::size_t index) {
    const Image picture = strip_->add_image(Picture(), {}, size_);
    game_.platform.decoder.show_later(carousel_, file_of(index), picture, 1 / game_.platform.stage.points_per_pixel());
    // home_of() gives a left edge, while the picture is placed by its centre.
    picture->position = {home_of(index) + size_.x / 2, top_ + size_.y / 2};
    const std::string link = items_[index].link;
    picture->on_touch([this, link](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended && is_openable_link(link)) game_.platform.system.open_link(link);
        return true;
    });
    pictures_.push_back(picture);
}

void News::start_when_complete() {
    if (pictures_.empty() || pictures_.size() < items_.size()) return;
    carousel_.every(kSlideEveryMs, [this] { step(true); });
}

// Moves the strip one picture to the left. With three pictures it goes from 0 to -365, -730 and
// -1095. After the first step the first picture is moved behind the last, to a left edge of 912.5,
// so at -1095 it fills the window again. The next call puts picture and strip back at their
// starting places, which looks the same, and the loop goes on without a visible jump.
void News::step(bool animated) {
    if (pictures_.empty()) return;
    const double count = static_cast<double>(pictures_.size());
    if (steps_ == 0) {
        pictures_.front()->position.x = home_of(0) + size_.x / 2;
        strip_->position.x = 0;
    }
    // A copy for settle(), because `steps_` may already be back at 0 when the slide completes.
    const int step = ++steps_;
    const auto settle = [this, step, count] {
        game_.gWS.pos_new = step;
        // The first picture follows the last, so that the strip shows it again after them.
        if (step == 1) pictures_.front()->position.x = kStep * (count - 1) + kStep / 2 + size_.x / 2;
    };
    const double target = strip_->position.x - kStep;
    if (animated) {
        carousel_.tween(strip_, {.time = kSlideMs, .x = target, .easing = Easing::in_out_sine, .on_complete = settle});
    } else {
        strip_->position.x = target;
        settle();
    }
    if (steps_ >= static_cast<int>(pictures_.size())) steps_ = 0;
}

Path News::file_of(std::size_t index) const {
    return game_.folders.temporary / items_[index].picture;
}

}  // namespace kestrane::variants
