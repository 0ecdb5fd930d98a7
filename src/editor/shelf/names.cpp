/*
 * Recognises unnamed pieces by an exact match with either template name.
 */
#include "editor/shelf/names.h"

#include "shell/store/documents.h"

namespace kestrane::editor {

bool is_template_name(std::string_view name) {
    return name == kNewLevelFile || name == kNewObjectFile;
}

}  // namespace kestrane::editor
