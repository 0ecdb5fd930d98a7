// The game's texts and lettered buttons, in the language in force.
#pragma once

#include <string>
#include <string_view>

namespace kestrane {

enum class Language { english, russian };

/// Looks the language up at every call, so a screen built after a change of language shows the new one.
class Texts {
public:
    explicit Texts(const Language& in_force) : language_(in_force) {}

    /// The text under a key of `text_table()`. An unknown key is a fault and gives an empty text.
    std::string get_text(std::string_view key) const;
    /// The resource path of a button picture that has lettering on it.
    std::string get_btn(std::string_view file_name) const;

    bool russian() const { return language_ == Language::russian; }

private:
    const Language& language_;
};

}  // namespace kestrane
