/*
 * Reads and writes the settings as bare numbers, one to a line, so a value is known only by its
 * position. `load` and `save` must therefore keep the same order. Values that are missing or out
 * of range are replaced one by one, without giving up the rest of the file.
 */
#include "shell/store/setting_file.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

constexpr double kZoomWhenAbsent = 1;
// A little beyond the camera button's steps, so that only a damaged value is touched.
constexpr double kLeastZoom = 0.1, kMostZoom = 2;

// A missing number leaves the default that is already in `value`; any number but 0 means on.
void read_switch(TextReader& reader, bool& value) {
    if (const auto number = reader.read_number()) value = *number != 0;
}

// Anything but 0 or 1, or no number at all, means that no language has been chosen.
std::optional<Language> language_numbered(std::optional<double> number) {
    if (number == 0.0) return Language::english;
    if (number == 1.0) return Language::russian;
    return std::nullopt;
}

constexpr double flag(bool on) {
    return on ? 1 : 0;
}

}  // namespace

Path SettingFile::path(const Folders& folders) {
    return folders.documents / "setting";
}

SettingFile SettingFile::load(const Folders& folders) {
    SettingFile file;
    const std::optional<std::string> text = read_file(path(folders), kLargestStateFile);
    // Without a file the defaults are returned untouched. Going on would set the zoom to
    // `kZoomWhenAbsent`.
    if (!text) return file;

    TextReader reader(*text);
    file.control = whole_number(reader.read_number()).value_or(file.control);
    read_switch(reader, file.inversion);
    read_switch(reader, file.slowmotion);
    // A theme that has no pictures is a damaged one: the older screens would ask for pictures that are not there.
    const int theme = whole_number(reader.read_number()).value_or(0);
    file.theme_n = theme >= 0 && theme <= kLastTheme ? theme : 0;
    const double zoom = reader.read_number().value_or(kZoomWhenAbsent);
    // A zoom of 5 is ignored and the default stays, whereas a missing zoom has already become 1
    // and passes.
    if (zoom >= kLeastZoom && zoom <= kMostZoom) file.zoom = zoom;
    read_switch(reader, file.sounds);
    read_switch(reader, file.music);
    read_switch(reader, file.blood_on);
    read_switch(reader, file.ghost_on);
    file.language_set = language_numbered(reader.read_number());
    return file;
}

bool SettingFile::save(const Folders& folders) const {
    // A new setting cannot go in the middle, or the numbers after it would be read from the wrong
    // lines of existing files.
    std::string text =
        number_lines({static_cast<double>(control), flag(inversion), flag(slowmotion), static_cast<double>(theme_n),
                      zoom, flag(sounds), flag(music), flag(blood_on), flag(ghost_on)});
    // The language comes last, so leaving it out shifts no other line, and the next load again
    // finds none chosen.
    if (language_set) text += number_lines({flag(*language_set == Language::russian)});
    return write_file(path(folders), text);
}

}  // namespace kestrane
