/*
 * Starts a ride in the running game without going through its menus, and reports how the rider is
 * doing. Both ways in fill the game's state with the level to ride, then share enter(), which
 * leaves a ride in progress, clears the memory of the last run and changes scene.
 */
#include "drive/riding.h"

#include <stdexcept>

#include "drive/driver.h"
#include "platform/files/files.h"
#include "ride/ride.h"
#include "shell/career_hand_over.h"
#include "shell/state/career_table.h"
#include "shell/store/documents.h"

namespace kestrane {
namespace {

void enter(Driver& driver) {
    if (!file_exists(driver.gWS().pathLevel)) throw std::invalid_argument("the level has no file");
    // Leaving a level tells the ride's listeners to forget it.
    if (ride::Ride* running = ride::Ride::current(driver.game())) running->leaving.emit(ride::Exit::level);
    // Only the RunMemory part of the state returns to its defaults. The callers have set the level
    // by now, so a level field moved into that part would be lost here.
    static_cast<RunMemory&>(driver.gWS()) = {};
    driver.gWS().Challenge = false;
    driver.scene(ride::kGameScene);
}

}  // namespace

void ride_career_level(Driver& driver, std::string_view title) {
    const CareerWorld* world = career_world_with_level(title);
    if (!world) throw std::invalid_argument("no such career level");
    // Levels count from 1, so the third title gives 3. The loop has no bound of its own and relies
    // on the world found above holding this title.
    int number = 1;
    while (world->levels[number - 1].title != title) ++number;
    hand_over_career_level(driver.game(), *world, number);
    enter(driver);
}

void ride_own_level(Driver& driver, std::string_view name) {
    const std::optional<Path> file = document_in(driver.game().folders, folder::kOwnLevels, name);
    // A usable name without a file gets past this test and is refused in enter(), when the state
    // already names the new level.
    if (!file) throw std::invalid_argument("not a level's name");
    GameState& gWS = driver.gWS();
    gWS.perexod = Perexod::userlevels;
    gWS.pathLevel = *file;
    gWS.NomerLevel = gWS.kolvoLevel = 1;
    gWS.NameLev[1] = gWS.nLevel = name;
    enter(driver);
}

Json describe_rider(Driver& driver) {
    const ride::Ride* running = ride::Ride::current(driver.game());
    if (!running) throw std::invalid_argument("no ride is running");
    const ride::Simulation& run = running->simulation;
    const physics::Body& body = run.has_vehicle() ? run.rig().chassis.frameBox : run.rig().rider[ride::Part::torsoA];
    const bool finished = run.state().outcome == ride::Outcome::finished;
    // To three decimals: 12.34567 becomes 12.346.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return Json::Object{{"x", rounded(body.position().x)},
                        {"y", rounded(body.position().y)},
                        {"rotation", rounded(body.rotation())},
                        {"vx", rounded(body.velocity().x)},
                        {"vy", rounded(body.velocity().y)},
                        {"seated", run.rig().seated()},
                        {"dead", run.state().isDead},
                        {"finished", finished},
                        {"result", finished ? Json(run.result()) : Json()}};
}

}  // namespace kestrane
