// A new, private folder among the system's temporary files, removed again with all that it holds.
#pragma once

#include "platform/files/folders.h"

namespace kestrane {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    /// If the folder could not be made, writing into it fails like any other write.
    const Path& path() const { return path_; }

private:
    Path path_;
    bool made_ = false;
};

}  // namespace kestrane
