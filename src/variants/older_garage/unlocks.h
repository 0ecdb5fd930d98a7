// What gold medals open in the older garage, and how its arrows step through locked and open entries.
#pragma once

#include <optional>
#include <string>

#include "platform/files/folders.h"

namespace kestrane::variants {

/// The gold medals of the five worlds whose medal files the older garage reads.
int older_gold_count(const Folders& folders);

int highest_open_color(int gold);
/// Never above 12: the thirteenth head is the challenge's.
int highest_open_head(int gold);

/// The gold that opens a colour or a head; nothing for the first and for the challenge head.
std::optional<int> gold_for_color(int color);
std::optional<int> gold_for_head(int head);

/// An entry that the arrows run over: the one shown, and the chosen one that follows it over open entries only.
struct Browse {
    int chosen = 1, viewed = 1;

    void left();
    void right(int highest_open, int last);
};

}  // namespace kestrane::variants
