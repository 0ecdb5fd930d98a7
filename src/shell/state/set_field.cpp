/*
 * Writes text into a game state field chosen by name. `set_field` finds the name in `kFields`,
 * whose entry points to a setter, and the setter hands the text to the `parse` overload that fits
 * the member's type. A refused value leaves the field as it was and comes back as false. To offer
 * another field, add a row to `kFields`; a member of a new type also needs a `parse` overload.
 */
#include "shell/state/set_field.h"

#include <algorithm>
#include <span>

#include "platform/files/number_text.h"
#include "shell/state/game_state.h"

namespace kestrane {
namespace {

// Each list is in the order of its enumeration.
constexpr std::string_view kPerexodNames[] = {
    "",       "playlevels",  "userlevels", "editor", "editor_obj",      "online",      "my", "favorites", "multiplayer",
    "career", "selectworld", "challenge",  "store",  "selectCommunity", "selectOnline"};
constexpr std::string_view kSortByNames[] = {"top",    "newest", "featured", "own",
                                             "author", "search", "followed", "favorites"};
constexpr std::string_view kPeriodNames[] = {"today", "week", "month", "all_time"};

template <class T>
bool assign(T& field, const std::optional<T>& value) {
    if (value) field = *value;
    return value.has_value();
}

// The position in the list is cast to the enumeration, so list and enumeration must agree entry by
// entry: "week" is found at 1, which is `Period::week`.
template <class Choice>
std::optional<Choice> choice_named(std::span<const std::string_view> names, std::string_view text) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<Choice>(found - names.begin());
}

// A number within the list is taken as the position, so "2" gives `SortBy::featured`. Text that is
// no whole number becomes -1 and, like a number out of range such as "8", goes on to the name
// search, where it fails unless it is a name.
template <class Choice>
std::optional<Choice> choice_named_or_numbered(std::span<const std::string_view> names, std::string_view text) {
    const int number = whole_number(parse_number(text)).value_or(-1);
    if (number >= 0 && number < std::ssize(names)) return static_cast<Choice>(number);
    return choice_named<Choice>(names, text);
}

bool parse(int& field, std::string_view text) {
    return assign(field, whole_number(parse_number(text)));
}

bool parse(double& field, std::string_view text) {
    return assign(field, parse_number(text));
}

bool parse(bool& field, std::string_view text) {
    const bool on = text == "1" || text == "true";
    if (!on && text != "0" && text != "false") return false;
    field = on;
    return true;
}

bool parse(std::string& field, std::string_view text) {
    field = text;
    return true;
}

bool parse(Path& field, std::string_view text) {
    field = text;
    return true;
}

// A null value counts as a failure, so the text `null` is refused too.
bool parse(Json& field, std::string_view text) {
    const Json value = Json::parse(text);
    if (!value.is_null()) field = value;
    return !value.is_null();
}

bool parse(Perexod& field, std::string_view text) {
    return assign(field, choice_named<Perexod>(kPerexodNames, text));
}

bool parse(SortBy& field, std::string_view text) {
    return assign(field, choice_named_or_numbered<SortBy>(kSortByNames, text));
}

bool parse(Period& field, std::string_view text) {
    return assign(field, choice_named_or_numbered<Period>(kPeriodNames, text));
}

// The member pointer is a template argument, so each field gets a plain function of its own that
// fits `Field::set`, and the member's type picks the `parse` overload at compile time.
template <auto member>
bool set_member(GameState& gWS, std::string_view text) {
    return parse(gWS.*member, text);
}

// `NomerLevel` must be set first, as it is the key; the entry is created when the list has none.
bool set_level_title(GameState& gWS, std::string_view text) {
    return parse(gWS.NameLev[gWS.NomerLevel], text);
}

struct Field {
    std::string_view name;
    bool (*set)(GameState&, std::string_view);
};

constexpr Field kFields[] = {
    {"perexod", set_member<&GameState::perexod>},
    {"pathLevel", set_member<&GameState::pathLevel>},
    {"lev_dat", set_member<&GameState::lev_dat>},
    {"nLevel", set_member<&GameState::nLevel>},
    {"NomerLevel", set_member<&GameState::NomerLevel>},
    {"kolvoLevel", set_member<&GameState::kolvoLevel>},
    {"NameWorld", set_member<&GameState::NameWorld>},
    {"NomerWorld", set_member<&GameState::NomerWorld>},
    {"rate", set_member<&GameState::rate>},
    {"user_nick", set_member<&GameState::user_nick>},
    {"Challenge", set_member<&GameState::Challenge>},
    {"Challenge_dif", set_member<&GameState::Challenge_dif>},
    {"life", set_member<&GameState::life>},
    {"data_lev", set_member<&GameState::data_lev>},
    {"perexod_obj", set_member<&GameState::perexod_obj>},
    {"sort_by", set_member<&GameState::sort_by>},
    {"uploaded", set_member<&GameState::uploaded>},
    {"find", set_member<&GameState::find>},
    {"sdv", set_member<&GameState::sdv>},
    {"selectSlideX", set_member<&GameState::selectSlideX>},
    {"veh", set_member<&GameState::veh>},
    {"new_custom", set_member<&GameState::new_custom>},
    {"nick", set_member<&GameState::nick>},
    {"login", set_member<&GameState::login>},
    {"money", set_member<&GameState::money>},
    {"gamepad", set_member<&GameState::gamepad>},
    {"NameLev", set_level_title},
};

}  // namespace

bool set_field(GameState& gWS, std::string_view field, std::string_view value) {
    for (const Field& known : kFields) {
        // Names match exactly, case included.
        if (known.name == field) return known.set(gWS, value);
    }
    return false;
}

}  // namespace kestrane
