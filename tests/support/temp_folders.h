// The built resources, with empty documents and temporary folders that are removed afterwards.
#pragma once

#include "platform/files/folders.h"

namespace kestrane::test {

class TempFolders : public Folders {
public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

private:
    Path root_;
};

}  // namespace kestrane::test
