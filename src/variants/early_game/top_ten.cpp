/*
 * Keeps a level's top ten in step with the server and shows it. Construction asks for the list,
 * only to learn whether the server can be reached and whether the list exists. At the finish
 * `update` downloads it afresh, merges the new time, posts the whole list back and fills the
 * panel's texts. `open` makes the panel visible, once a probe has found the server online.
 */
#include "variants/early_game/top_ten.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/runtime/platform.h"
#include "shell/server/server.h"
#include "shell/state/counts.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::variants::early {
namespace {

Request list_request(const std::string& folder, const std::string& key) {
    return Request::get(folder).segment(key + ".txt").without_headers();
}

// Places count from 1, so the first entry travels as `a1` and `n1` and the last as `a10` and
// `n10`.
Request replace_request(const std::string& folder, const std::string& key, const TopTenList& list) {
    Request request = Request::post(folder + "zap.php?").without_headers().param("l", key);
    for (int place = 1; const TopTenEntry& entry : list) {
        request.param(fmt::format("a{}", place), entry.name).param(fmt::format("n{}", place), entry.time);
        ++place;
    }
    return request;
}

}  // namespace

// Names and times alternate, one to a line. Blank lines are skipped, so they cannot shift a time
// into a name's place. A text that ends after "/nick/" and "12.5" gives one entry and nine empty
// places.
std::optional<TopTenList> parse_top_ten(const std::string& text) {
    TextReader reader(text);
    const auto next_line = [&reader] {
        auto line = reader.read_line();
        while (line && line->empty()) line = reader.read_line();
        return line;
    };
    TopTenList list;
    for (TopTenEntry& entry : list) {
        if (const auto name = next_line()) entry.name = server_text(*name);
        const std::optional<std::string> time_line = next_line();
        // A place that nobody holds may spell its time as the list spells such a name.
        if (!time_line || *time_line == TopTenEntry().name) continue;
        const std::optional<double> time = parse_number(*time_line);
        // One unreadable time rejects the whole list, not just its entry.
        if (!time) return std::nullopt;
        // A time that no ride could give, such as 1e308, is no entry's: it would show in exponent form.
        entry.time = bounded_best(time).value_or(0);
    }
    return list;
}

// Expects the list quickest first, with empty places at the end. With 10 and 12 in it, a time of
// 11 takes the second place and 12 moves to the third. `update` uses the result only for a time
// above 0.
TopTenList merged(TopTenList list, const std::string& nick, double time) {
    if (std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.time == time; })) return list;
    const auto place =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.time == 0 || time < entry.time; });
    if (place == list.end()) return list;
    // The shift pushes the tenth entry out and leaves `place` free to be overwritten.
    std::shift_right(place, list.end(), 1);
    *place = {"/" + nick + "/", time};
    return list;
}

TopTen::TopTen(Run& run)
    : run_(run), folder_(run.setup.is_published() ? "/rec_online/" : "/rec/"), key_(run.setup.title) {
    // The server's key has no blanks: "Level 3" becomes "Level_3".
    std::replace_if(
        key_.begin(), key_.end(), [](unsigned char c) { return std::isspace(c); }, '_');
    const Group& panel = run.panel;
    panel->visible = false;
    panel->add_rect(kScreenCentre, {440, 340})->set_stroke(2, Color::grey(0.502));
    add_text(panel, run.game.language.get_text("Leaderboard"), {400, 102}, 36, kBlack);
    Button(panel->add_image("del.png", {592, 98}, Vec2{40, 40}), [panel] { panel->visible = false; });
    names_ = add_text(panel, "", {215, 265}, 24, kBlack, Align::left);
    times_ = add_text(panel, "", {490, 265}, 24, kBlack, Align::left);

    if (!run.setup.has_top_ten()) return;
    run.game.server.send(run.scene.scope(), list_request(folder_, key_), [this](const HttpReply& reply) {
        // Set only when the server could not be reached; from then on `update` and `open` do
        // nothing for this run.
        failed_ = error_of(reply) == ServerError::transport;
        if (failed_) console::print("Network error!");
        if (error_of(reply) != ServerError::not_found) return;
        run_.game.server.send(Request::post(folder_ + "new.php?").without_headers().param("l", key_));
    });
}

void TopTen::update(double time) {
    if (!run_.setup.has_top_ten() || failed_) return;
    Game& game = run_.game;
    const Lifetime scene = run_.scene.scope();
    // The reply may come after the scene is gone, and this object with it. Hence folder and key
    // are copied, and `this` is used only once `scene` is known to be alive.
    const auto merge = [this, scene, &game, folder = folder_, key = key_, time](const HttpReply& reply) {
        if (reply.status != 200) return;
        const std::optional<TopTenList> downloaded = parse_top_ten(reply.body);
        if (!downloaded) return console::print("The top ten came as no list: the server's is left as it is");
        const TopTenList list = merged(*downloaded, game.gWS.nick, time);
        if (time > 0) game.server.send(replace_request(folder, key, list));
        if (scene.alive()) show(time > 0 ? list : *downloaded);
    };
    game.server.send(game.platform.scope, list_request(folder_, key_), merge);
}

void TopTen::open() {
    if (failed_) return;
    // A second tap during a probe starts no other.
    if (probe_.pending()) return;
    probe_ = run_.game.server.is_online(run_.scene.scope(), [this](bool online) {
        online ? void(run_.panel->visible = true) : run_.game.toast.say("check_network");
    });
}

// Adds to the texts instead of replacing them, so it is meant to run once per panel. Each entry is
// a copy, which lets the slashes go from the name without touching the list.
void TopTen::show(const TopTenList& list) const {
    for (int place = 1; TopTenEntry entry : list) {
        std::erase(entry.name, '/');
        names_->text += fmt::format("{:<4}{:.16}\n", fmt::format("{}.", place++), entry.name);
        times_->text += (entry.time > 0 ? format_number(entry.time) : "-") + '\n';
    }
}

}  // namespace kestrane::variants::early
