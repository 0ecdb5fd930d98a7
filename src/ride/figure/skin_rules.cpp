/*
 * Holds the exceptions to how heads and frame skins are drawn, as small tables of id and value.
 * Each query searches one table and falls back to a default, so an id needs an entry only where it
 * differs.
 */
#include "ride/figure/skin_rules.h"

#include <span>
#include <utility>

namespace kestrane::ride {
namespace {

template <class T>
using Rule = std::pair<std::string_view, T>;

constexpr Vec2 kMiddle{0.5, 0.5};

// Fields left out keep the defaults of `HeadFit`: "s3" only moves the anchor, so its turn is 0 and
// its circle stays. "44" spells out the 0 to reach the third field.
constexpr Rule<HeadFit> kHeads[] = {
    {"s3", {{0.28, 0.45}}},
    {"s21", {{0.5, 0.45}}},
    {"8", {{0.53, 0.58}, 46}},
    {"12", {{0.45, 0.6}}},
    {"13", {{0.5, 0.75}}},
    {"14", {kMiddle, -9}},
    {"15", {{0.35, 0.52}, -12}},
    {"29", {kMiddle, -12}},
    {"30", {{0.5, 0.46}, -12, true}},
    {"35", {{0.5, 0.46}, -12, true}},
    {"41", {kMiddle, -12}},
    {"44", {kMiddle, 0, true}},
    {"49", {kMiddle, -12}},
    {"53", {kMiddle, -12, true}},
    {"54", {kMiddle, -12, true}},
    {"57", {{0.5, 0.54}, -12}},
    {"58", {kMiddle, -12}},
    {"59", {{0.5, 0.68}, -12}},
    {"60", {kMiddle, -15}},
    {"64", {{0.5, 0.52}, -12}},
    {"72", {kMiddle, -14}},
    {"76", {kMiddle, -14}},
};

constexpr Rule<Color> kPedalBars[] = {
    {"s3", {0.003, 0.592, 1}},     {"s6", {0.952, 0.792, 0}},  {"s8", {0.266, 0.305, 0}},
    {"s10", {0.98, 0.705, 0.09}},  {"s13", {1, 0, 0}},         {"s16", Color::grey(0.2)},
    {"s17", {0.211, 0.69, 0.615}}, {"s18", {0.701, 0, 0.113}}, {"s23", kTransparent},
};

constexpr Rule<Color> kBicycleForks[] = {
    {"s3", {0, 0.243, 0.403}},  {"s6", {0.952, 0.792, 0}},      {"s10", {0.98, 0.705, 0.09}}, {"s16", Color::grey(0.2)},
    {"s18", {0.701, 0, 0.113}}, {"s19", {0.329, 0.372, 0.435}}, {"s23", kTransparent},
};

constexpr Rule<Color> kMotorcycleForks[] = {{"s10", Color::grey(0.305)}, {"s11", {0.286, 0.247, 0.125}}};

// Compares whole ids, so "3" does not find "s3", and the first match wins. Callers name `T`
// because it cannot be deduced from a plain array.
template <class T>
T look_up(std::span<const Rule<T>> rules, std::string_view id, T fallback) {
    for (const auto& [name, value] : rules) {
        if (name == id) return value;
    }
    return fallback;
}

}  // namespace

HeadFit head_custom_par(std::string_view head) {
    return look_up<HeadFit>(kHeads, head, {});
}

Color vehicle_pedal(std::string_view frame_style) {
    return look_up<Color>(kPedalBars, frame_style, kBlack);
}

// The same id can mean different colours: "s10" is orange on a bicycle and dark grey on a
// motorcycle. All other vehicles get black.
Color vehicle_podves(Vehicle vehicle, std::string_view frame_style) {
    if (vehicle == Vehicle::bicycle) return look_up<Color>(kBicycleForks, frame_style, kBlack);
    if (vehicle == Vehicle::motorcycle) return look_up<Color>(kMotorcycleForks, frame_style, kBlack);
    return kBlack;
}

}  // namespace kestrane::ride
