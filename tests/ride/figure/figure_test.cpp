/*
 * Puts a rider and vehicle on a bare stage, from looks saved in a temporary folder, and checks
 * which shapes and pictures show, how they are stacked and how the rider sits. Looks are saved
 * before the figure is shown, because each figure is built from what the folder holds at that
 * moment. Stacking is judged by a picture's place among the children of the figure's group, and
 * the sitting pose is held against one taken from a real simulation.
 */
#include <gtest/gtest.h>

#include "platform/core/console.h"
#include "platform/display/stage.h"
#include "ride/figure/load_hel.h"
#include "ride/simulation/simulation.h"
#include "shell/store/vehicle_look.h"
#include "tests/ride/tracks.h"
#include "tests/support/temp_folders.h"

namespace kestrane::ride {
namespace {

class Preview : public testing::Test {
protected:
    Figure show(int vehicle, load_hel::Options options = {}) {
        return load_hel::show(folders_, stage_.root(), {100, 200}, vehicle, options);
    }

    /// From the bottom up, counted from 0; -1 when it is not shown.
    int place_of(const Figure& figure, std::string_view picture) {
        // The search runs from the top down, so a picture used twice gives its upper place.
        // Children that are not images, and hidden images, are passed over.
        const std::vector<Node>& children = figure.group()->children();
        for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
            const Image image = children[i].as<ImageNode>();
            if (image && image->is_shown() && image->picture == stage_.pictures().get(picture)) return i;
        }
        return -1;
    }

    test::TempFolders folders_;
    Stage stage_{folders_.resources};
};

TEST_F(Preview, ShowsTheSavedLookOrTheOneTriedOn) {
    RiderLook{.colors = RiderColors::two_tone({1, 0, 0}, {0, 1, 0}), .custom = {.head = "30"}}.save(folders_);
    RiderLook{.skin = 3}.save(folders_, LookCopy::try_on);

    // The plain call reads the saved copy and the other the copy tried on, so neither save may
    // overwrite the other.
    const Figure saved = show(1), tried = show(1, {.copy = LookCopy::try_on});
    EXPECT_EQ(saved.primitive(Part::leftLegB)->color, (Color{0, 1, 0}));
    EXPECT_TRUE(saved.primitive(Part::torsoA)->is_shown());
    EXPECT_FALSE(saved.primitive(Part::head)->is_shown());
    EXPECT_FALSE(tried.primitive(Part::torsoA)->is_shown());
    EXPECT_GE(place_of(tried, "customize/torso_s3.png"), 0);
}

TEST_F(Preview, StacksTheVehicleAsItsSkinAsks) {
    const Figure plain = show(6);
    // A greater place is nearer the top: the wheel covers the body in the first skin and goes
    // under it in the third.
    EXPECT_GT(place_of(plain, "wheel6_s1.png"), place_of(plain, "v6_s1.png"));
    VehicleLook{.vehicle = 6, .skin = 3}.save(folders_);
    const Figure covered = show(6);
    EXPECT_LT(place_of(covered, "wheel6_s3.png"), place_of(covered, "v6_s3.png"));

    const Figure alone = show(9, {.rider_alone = true});
    EXPECT_EQ(place_of(alone, "v9_s1.png"), -1);
    EXPECT_GE(place_of(alone, "customize/torso_1.png"), 0);
}

TEST_F(Preview, SitsAsTheRiderOfARideDoes) {
    const int faults = console::fault_count();
    for (int vehicle = 1; vehicle <= 9; ++vehicle) {
        Simulation run(flat_level(vehicle_numbered(vehicle)));
        run.start();
        // Two seconds without any input let the rider settle on the vehicle before his pose is
        // taken.
        for (int i = 0; i < 120; ++i) run.step();
        const Pose ridden = run.rig().pose();
        const Figure figure = show(vehicle);
        for (const Part part : kParts) {
            // The offset from the preview's frame is carried onto the ridden frame, wherever that
            // has rolled or tilted, so only the pose itself is compared. Each part may be up to 14
            // points off.
            const Vec2 still = figure.primitive(part)->position - figure.par().frame_position({100, 200});
            EXPECT_LT(distance(ridden.on_frame(still), ridden.parts[part].position), 14) << vehicle << " " << int(part);
        }
    }
    EXPECT_EQ(console::fault_count(), faults) << "a picture is missing";
}

}  // namespace
}  // namespace kestrane::ride
