// The file `setting`: the player's switches, one number a line.
#pragma once

#include <optional>

#include "platform/files/folders.h"
#include "shell/text/language.h"

namespace kestrane {

/// The value of `control` that turns the ride's gamepad handling on.
inline constexpr int kGamepadScheme = 5;

/// The themes are numbered from 1; 0 is none.
inline constexpr int kLastTheme = 6;

/// The initial values are those of a new file.
struct SettingFile {
    int control = 1;
    bool inversion = false;
    bool slowmotion = false;
    int theme_n = 0;    ///< 0 to `kLastTheme`.
    double zoom = 0.7;  ///< With which a ride starts.
    bool sounds = true;
    bool music = true;
    bool blood_on = true;
    bool ghost_on = true;
    std::optional<Language> language_set;  ///< Without it the system decides, and the file has nine lines.

    static Path path(const Folders& folders);
    /// A file that ends before its zoom gives zoom 1.
    static SettingFile load(const Folders& folders);
    bool save(const Folders& folders) const;
};

}  // namespace kestrane
