// The built resources, with empty documents and temporary folders that are removed afterwards.
#pragma once

#include "platform/files/scratch_folder.h"

namespace kestrane::test {

class TempFolders : public Folders {
public:
    TempFolders();

private:
    ScratchFolder root_;
};

}  // namespace kestrane::test
