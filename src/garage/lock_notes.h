// The two ways in which the garage tells why an item is locked.
#pragma once

#include <string>

#include "collection/catalogue/unlock.h"
#include "platform/display/handle.h"

namespace kestrane {
class Texts;
}

namespace kestrane::garage {

/// A sentence for the toast.
std::string lock_notice(const Texts& language, const collection::Unlock& lock);

/// Replaces what `panel` holds with a short line about a level or cup lock, centred on the group's origin.
void show_lock_info(const Group& panel, const collection::Unlock& lock);

}  // namespace kestrane::garage
