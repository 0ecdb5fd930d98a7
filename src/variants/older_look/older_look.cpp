/*
 * Reads and writes the three look numbers in one fixed order, colour, head and skin, and turns the
 * colour number into a pair of colours. A file that cannot be read counts as empty text, so each
 * number falls back to 1.
 */
#include "variants/older_look/older_look.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane::variants {
namespace {

constexpr std::string_view kFileName = "customize";

constexpr RiderColors kPresets[OlderLook::kColors] = {
    {kBlack, Color::grey(0.502)},           {{0, 0, 1}, {0.502, 0.502, 1}},     {{1, 0, 0}, {1, 0.502, 0.502}},
    {{0.122, 0.706, 0}, {0.239, 0.863, 0}}, {{1, 0.647, 0}, {1, 0.824, 0.502}}, {{0, 0.871, 1}, {0.502, 0.933, 1}},
    {{1, 0.843, 0}, {1, 0.922, 0.502}},
};

}  // namespace

OlderLook OlderLook::load(const Folders& folders) {
    TextReader reader(read_file(folders.documents / kFileName, kLargestStateFile).value_or(""));
    const auto read_choice = [&reader](int most) {
        const int choice = whole_number(reader.read_number()).value_or(1);
        return choice >= 1 && choice <= most ? choice : 1;
    };
    // Braces evaluate from left to right, so the reads follow the order in which save writes the
    // lines.
    return {read_choice(kColors), read_choice(kHeads), read_choice(kSkins)};
}

bool OlderLook::save(const Folders& folders) const {
    return write_file(folders.documents / kFileName, fmt::format("{}\n{}\n{}\n", load_color, load_head, load_man));
}

RiderColors OlderLook::colors(bool inverted) const {
    // Numbers count from 1 and the table from 0. Code that sets load_color itself must stay within
    // 1 to kColors.
    RiderColors preset = kPresets[load_color - 1];
    if (inverted && preset.front == kBlack) preset.front = kWhite;
    return preset;
}

}  // namespace kestrane::variants
