/*
 * Carries out one line of text as a call on the driver. The line's first word is looked up in two
 * tables: questions return JSON and take no words, while actions read their own arguments from the
 * shared Words, left to right, and return nothing. Words left over afterwards are an error, so
 * each action must use up exactly what belongs to it.
 */
#include "drive/script.h"

#include <stdexcept>

#include "drive/driver.h"
#include "drive/riding.h"
#include "drive/words.h"
#include "platform/files/json.h"
#include "platform/files/number_text.h"
#include "platform/window/known_keys.h"
#include "shell/state/set_field.h"

namespace kestrane {
namespace {

void touch(Driver& driver, Words& words) {
    // The id and the phase are read in statements of their own, because C++ leaves the order in
    // which a call's arguments are evaluated open.
    const int id = words.count();
    const std::string_view phase = words.word();
    if (phase != "down" && phase != "move" && phase != "up") throw std::invalid_argument("down, move or up is needed");
    driver.touch(id,
                 phase == "down"   ? TouchPhase::began
                 : phase == "move" ? TouchPhase::moved
                                   : TouchPhase::ended,
                 words.point());
}

void mouse(Driver& driver, Words& words) {
    const Vec2 position = words.point();
    // Takes the whole remainder, so at most one button can be named. With none, both count as
    // released.
    const std::string_view button = words.rest();
    if (!button.empty() && button != "left" && button != "right")
        throw std::invalid_argument("left or right is needed");
    driver.mouse(position, button == "left", button == "right");
}

void drag(Driver& driver, Words& words) {
    // Read ahead of the call: with two words.point() in one argument list, the start and the end
    // could change places.
    const Vec2 from = words.point();
    driver.drag(from, words.point());
}

void set(Driver& driver, Words& words) {
    const std::string_view field = words.word();
    // The value is all that follows the field, so it may contain blanks, and it is empty when
    // nothing follows.
    if (!set_field(driver.gWS(), field, words.rest())) throw std::invalid_argument("no such field, or a bad value");
}

void enter_ride(Driver& driver, Words& words) {
    const std::string_view kind = words.word();
    if (kind != "career" && kind != "own") throw std::invalid_argument("career or own is needed");
    (kind == "career" ? ride_career_level : ride_own_level)(driver, words.rest());
}

Json texts(Driver& driver) {
    // To two decimals: 10.456 becomes 10.46.
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    Json::Array list;
    for (const auto& [text, centre, size] : driver.texts()) {
        list.emplace_back(Json::Object{{"text", text},
                                       {"x", rounded(centre.x)},
                                       {"y", rounded(centre.y)},
                                       {"w", rounded(size.x)},
                                       {"h", rounded(size.y)}});
    }
    return list;
}

struct Action {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(Driver&, Words&);
};

/// The next word, which must name a key.
std::string key_word(Words& words) {
    std::string name(words.word());
    if (!is_key_name(name)) throw std::invalid_argument("no such key: " + name);
    return name;
}

struct Question {
    std::string_view name;
    Json (*answer)(Driver&);
};

constexpr Action kActions[] = {
    {"frames", [](Driver& driver, Words& words) { driver.frames(words.count()); }},
    {"wait", [](Driver& driver, Words& words) { driver.wait(words.count()); }},
    {"keydown", [](Driver& driver, Words& words) { driver.key_down(key_word(words)); }},
    {"keyup", [](Driver& driver, Words& words) { driver.key_up(key_word(words)); }},
    {"touch", touch},
    {"mouse", mouse},
    {"wheel", [](Driver& driver, Words& words) { driver.wheel(words.number()); }},
    {"key", [](Driver& driver, Words& words) { driver.key(key_word(words)); }},
    {"type", [](Driver& driver, Words& words) { driver.type(words.rest()); }},
    {"tap", [](Driver& driver, Words& words) { driver.tap(words.point()); }},
    {"drag", drag},
    {"set", set},
    // Some older scenes have blanks in their names.
    {"scene", [](Driver& driver, Words& words) { driver.scene(words.rest()); }},
    {"ride", enter_ride},
    {"shot", [](Driver& driver, Words& words) { driver.shot(words.rest()); }},
    {"resize",
     [](Driver& driver, Words& words) {
         // Braces evaluate from left to right, so the first number is the width.
         driver.resize({words.count(), words.count()});
     }},
};

// Searched before the actions: an action that shared a name with one of these would not be
// reached.
constexpr Question kQuestions[] = {
    {"where", [](Driver& driver) { return Json(driver.where()); }},
    {"texts", texts},
    {"rider", describe_rider},
};

std::string dispatch(Driver& driver, Words& words) {
    const std::string_view name = words.word();
    for (const Question& question : kQuestions) {
        if (question.name == name) return question.answer(driver).dump();
    }
    for (const Action& action : kActions) {
        if (action.name != name) continue;
        action.run(driver, words);
        // The empty string stands for "no answer", and run_lines prints nothing for it.
        return {};
    }
    throw std::invalid_argument("no such command");
}

}  // namespace

std::string run_command(Driver& driver, std::string_view line) {
    Words words(line);
    // A blank line, or one with only a comment, is no error.
    if (words.empty()) return {};
    std::string answer = dispatch(driver, words);
    // Only the command knows how many words it takes, so this test comes after it has run: "frames
    // 2 3" runs two frames and then throws.
    if (!words.empty()) throw std::invalid_argument("too many words");
    return answer;
}

void run_script(Driver& driver, std::string_view script) {
    // The braces matter: with round brackets this line would declare a function.
    TextReader reader{std::string(script)};
    // Quitting is tested after each read, so a line read once the game has quit is dropped. A bad
    // command's exception ends the script and passes to the caller.
    for (auto line = reader.read_line(); line && !driver.has_quit(); line = reader.read_line())
        run_command(driver, *line);
}

}  // namespace kestrane
