// The older garage: skin, colour preset and head of the rider in fixed sequences, and one of three vehicles. Colours
// and heads open with gold medals; each choice is stored at once.
#pragma once

#include "shell/scene.h"
#include "variants/older_garage/rider_stand.h"
#include "variants/older_garage/unlocks.h"
#include "variants/older_look/older_look.h"

namespace kestrane::variants {

class OlderGarage : public Scene {
public:
    explicit OlderGarage(Game& game);

    const OlderLook& look() const { return look_; }
    const RiderStand& stand() const { return stand_; }

private:
    struct LockMarks {
        Image lock, medal;
        Text label;
        void show(bool locked, std::optional<int> gold);
    };

    Group add_selector(const std::string& label, double y, const std::function<void(int step)>& arrow);
    void add_vehicle_selector();
    void add_back();
    void apply();
    void leave();

    OlderLook look_;
    Browse color_, head_;
    const int gold_;
    Group selectors_;
    RiderStand stand_;
    Image skin_picture_, head_picture_, vehicle_picture_;
    Shape color_square_, bare_head_;
    LockMarks color_lock_, head_lock_;
    Text challenge_text_;
};

}  // namespace kestrane::variants
