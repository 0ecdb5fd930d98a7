#include "editor/shelf/names.h"

#include "shell/store/documents.h"

namespace kestrane::editor {
namespace {

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_template_name(std::string_view name) {
    return name == kNewLevelFile || name == kNewObjectFile;
}

std::string clean_name(std::string_view typed) {
    std::string name;
    for (const char c : typed.substr(0, kLongestName)) {
        if (is_letter_or_digit(c)) name += c;
        if (c == ' ') name += '_';
    }
    return name;
}

}  // namespace kestrane::editor
