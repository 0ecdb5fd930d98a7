#include "levels/builder.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

#include "level_file/level_file.h"
#include "levels/pen.h"
#include "levels/scenery.h"

namespace kestrane::levels {
namespace {

constexpr double kPi = std::numbers::pi;
/// Above the ground line: where a start or a finish stands, for the Monster and for every other vehicle.
constexpr double kStartHeight = 41, kMonsterStartHeight = 66;
constexpr int kMonster = 9, kSled = 4;
/// How far the sled's run-up falls over its length.
constexpr double kSledRunUpFall = 90;
/// The flat ground before the start and after the finish, and the walls that close them.
constexpr double kRunUp = 260, kRunOut = 500, kEndWall = 160;
/// How much further back the Monster's wall stands.
constexpr double kMonsterWallSpace = 60;
/// How far a gap's pit reaches below the lower of its edges, unless the recipe says.
constexpr double kPitDepth = 300;
/// Between the zones of a gravity wall: less than a zone's size and a rider's height together.
constexpr double kWallSpacing = 40;

constexpr Slack kSlack[] = {{1.35, 1.7, 2.3}, {1.15, 1.4, 1.8}, {1.15, 1.4, 1.8}};
/// A trick level's gold is this share of the proof's points.
constexpr Slack kTrickSlack{0.85, 0.65, 0.45};
constexpr double kTrickGoldFloor = 1500;

/// Where an object sits above the pen when the recipe gives no height: on the ground, or where a rider meets it.
const std::map<std::string, double> kRestingHeight{
    {"bomb", 22},  {"mine", 14},    {"saw", 30},     {"star", 45},    {"checkpoint", 45},
    {"boost", 40}, {"lowgrav", 60}, {"gravity", 60}, {"changer", 60},
};

const std::set<std::string> kColourSettings{"sky", "ground", "rock", "paint", "accent"};
const std::set<std::string> kLeadingSettings{"sky",     "ground", "rock",  "paint", "accent",
                                             "vehicle", "trick",  "rider", "slack"};

Color color_of(const Command& c, std::size_t first = 0) {
    return {c.number(first), c.number(first + 1), c.number(first + 2)};
}

class Builder {
public:
    Builder(const WorldRecipe& world, const LevelRecipe& recipe) : world_(world), recipe_(recipe), pen_(level_, {}) {}

    BuiltLevel build() {
        level_.mode = LevelMode::race;
        level_.countdown = 60;
        level_.vehicle = 1;
        for (const Command& command : world_.defaults) run(command);
        take_the_levels_colours();
        run_up();
        run_block(recipe_.commands, 0, recipe_.commands.size());
        for (const Deferred& placing : deferred_) {
            placing.place({placing.x, pen_.ground_at(placing.x, placing.near) - placing.up});
        }
        level_.start->y -= start_height();
        if (!level_.finish) place_finish(150);
        run_out();
        level_.background = pen_.look().sky;
        level_.view = LevelView{{200, 200}, {1, 1}};
        level_.version = "9.9";
        return {recipe_.title, world_.tier, level_, gold_slack_};
    }

private:
    [[noreturn]] void fail(const Command& command, const std::string& what) const {
        throw RecipeError(world_.file, command.line, what);
    }

    void run_block(const std::vector<Command>& commands, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Command& command = commands[i];
            if (command.word == "repeat") {
                const std::size_t end = matching_end(commands, i);
                const int times = static_cast<int>(command.number(0));
                for (int n = 0; n < times; ++n) run_block(commands, i + 1, end);
                i = end;
            } else if (command.word == "end") {
                fail(command, "end without repeat");
            } else {
                run(command);
            }
        }
    }

    std::size_t matching_end(const std::vector<Command>& commands, std::size_t at) const {
        int depth = 0;
        for (std::size_t i = at + 1; i < commands.size(); ++i) {
            if (commands[i].word == "repeat") ++depth;
            if (commands[i].word == "end" && depth-- == 0) return i;
        }
        fail(commands[at], "repeat without end");
    }

    void run(const Command& command) {
        try {
            if (run_setting(command) || run_piece(command) || run_object(command) || run_picture(command)) return;
        } catch (const std::invalid_argument& error) {
            fail(command, error.what());
        }
        fail(command, "unknown word " + command.word);
    }

    bool run_setting(const Command& c) {
        Look& look = pen_.look();
        if (c.word == "sky") {
            look.sky = color_of(c);
        } else if (c.word == "ground") {
            look.ground = color_of(c);
            look.thickness = c.number(3, look.thickness);
        } else if (c.word == "rock") {
            look.rock = color_of(c);
        } else if (c.word == "paint") {
            look.paint = color_of(c);
        } else if (c.word == "accent") {
            look.accent = color_of(c);
        } else if (c.word == "vehicle") {
            level_.vehicle = static_cast<int>(c.number(0));
        } else if (c.word == "trick") {
            level_.mode = LevelMode::trick;
            level_.countdown = static_cast<int>(c.number(0));
        } else if (c.word == "rider") {
            level_.mode = LevelMode::no_vehicle;
        } else if (c.word == "slack") {
            gold_slack_ = c.number(0);
        } else {
            return false;
        }
        return true;
    }

    double start_height() const { return level_.vehicle == kMonster ? kMonsterStartHeight : kStartHeight; }

    /// The vehicle that the level will have, before its lines are run.
    int coming_vehicle() const {
        int vehicle = level_.vehicle.value_or(1);
        for (const Command& command : recipe_.commands) {
            if (command.word == "vehicle") vehicle = static_cast<int>(command.number(0));
        }
        return vehicle;
    }

    /// The run-up wears the colours that the level's first lines set, but keeps the world's stroke, on which the
    /// start's height rests.
    void take_the_levels_colours() {
        const double thickness = pen_.look().thickness;
        for (const Command& command : recipe_.commands) {
            if (!kLeadingSettings.contains(command.word)) break;
            if (kColourSettings.contains(command.word)) run_setting(command);
        }
        pen_.look().thickness = thickness;
    }

    /// A sled, which only the slope moves, starts on a slope.
    void run_up() {
        const double top = coming_vehicle() == kSled ? kSledRunUpFall : 0;
        // The Monster is longer than the others: its wall stands further back, clear of its tail.
        const double wall = coming_vehicle() == kMonster ? -kRunUp - kMonsterWallSpace : -kRunUp;
        pen_.solid({wall, -top - kEndWall}, {wall, -top});
        pen_.jump_to({wall, -top});
        pen_.ground_to({0, 0});
        const double x = -kRunUp + 110;
        level_.start = Vec2{x, -top * (-x / kRunUp)};
    }

    void run_out() {
        pen_.open();
        pen_.ground_to(pen_.spot(kRunOut, 0));
        pen_.solid(pen_.at(), pen_.spot(0, kEndWall));
    }

    void place_finish(double ahead) {
        pen_.ground_to(pen_.spot(ahead, 0));
        level_.finish = pen_.spot(0, start_height());
    }

    // The ground. Lengths run forward, heights up.
    bool run_piece(const Command& c) {
        const auto piece = pieces().find(c.word);
        if (piece == pieces().end()) return false;
        piece->second(*this, c);
        return true;
    }

    using Piece = std::function<void(Builder&, const Command&)>;

    static const std::map<std::string, Piece>& pieces() {
        static const std::map<std::string, Piece> table{
            {"flat", [](Builder& b, const Command& c) { b.pen_.ground_to(b.pen_.spot(c.number(0), 0)); }},
            {"slope", [](Builder& b, const Command& c) { b.slope(c.number(0), c.number(1)); }},
            {"curve",
             [](Builder& b, const Command& c) {
                 const double rise = c.number(1);
                 b.pen_.ground_along(c.number(0), [rise](double t) { return rise * (1 - std::cos(kPi * t)) / 2; });
             }},
            {"hill", [](Builder& b, const Command& c) { b.hill(c.number(0), c.number(1)); }},
            {"valley", [](Builder& b, const Command& c) { b.hill(c.number(0), -c.number(1)); }},
            {"bumps",
             [](Builder& b, const Command& c) {
                 for (int i = 0; i < c.number(0); ++i) b.hill(c.number(1), c.number(2));
             }},
            {"waves",
             [](Builder& b, const Command& c) {
                 const int count = static_cast<int>(c.number(0));
                 const double height = c.number(2);
                 b.pen_.ground_along(c.number(1) * count,
                                     [=](double t) { return height * std::sin(2 * kPi * count * t); });
             }},
            {"kicker",
             [](Builder& b, const Command& c) {
                 const double rise = c.number(1);
                 b.pen_.ground_along(
                     c.number(0), [rise](double t) { return rise * t * t; }, 25);
             }},
            {"landing",
             [](Builder& b, const Command& c) {
                 const double fall = c.number(1);
                 b.pen_.ground_along(
                     c.number(0), [fall](double t) { return -fall * (1 - (1 - t) * (1 - t)); }, 30);
             }},
            {"gap", [](Builder& b, const Command& c) { b.gap(c.number(0), c.number(1, 0), c.number(2, kPitDepth)); }},
            {"drop", [](Builder& b, const Command& c) { b.pen_.jump_to(b.pen_.spot(c.number(1, 0), -c.number(0))); }},
            {"step",
             [](Builder& b, const Command& c) { b.pen_.ground_to(b.pen_.spot(c.number(0) * 0.2, c.number(0))); }},
            {"wall", [](Builder& b, const Command& c) { b.pen_.ground_to(b.pen_.spot(0.5, c.number(0))); }},
            {"stairs",
             [](Builder& b, const Command& c) {
                 for (int i = 0; i < c.number(0); ++i) b.stair(c.number(1), c.number(2));
             }},
            {"pit", [](Builder& b, const Command& c) { b.pit(c.number(0), c.number(1)); }},
            {"zigzag",
             [](Builder& b, const Command& c) {
                 for (int i = 0; i < c.number(0); ++i) {
                     b.slope(c.number(1), c.number(2));
                     b.pen_.jump_to(b.pen_.spot(0, -c.number(2)));
                 }
             }},
            {"switchback",
             [](Builder& b, const Command& c) {
                 for (int i = 0; i < c.number(0); ++i) {
                     b.slope(c.number(1), -c.number(2));
                     b.slope(c.number(1) / 4, c.number(2) / 4);
                 }
             }},
            {"roof", [](Builder& b, const Command& c) { b.pen_.roof(c.number(0)); }},
            {"open", [](Builder& b, const Command&) { b.pen_.open(); }},
            {"tunnel",
             [](Builder& b, const Command& c) {
                 b.pen_.roof(c.number(1));
                 b.pen_.ground_to(b.pen_.spot(c.number(0), 0));
                 b.pen_.open();
             }},
            {"pipe",
             [](Builder& b, const Command& c) {
                 const double rise = c.number(1);
                 b.pen_.roof(c.number(2, 130));
                 b.pen_.ground_along(c.number(0), [rise](double t) { return rise * (1 - std::cos(kPi * t)) / 2; });
                 b.pen_.open();
             }},
            {"shaft", [](Builder& b, const Command& c) { b.shaft(c.number(0), c.number(1, 260)); }},
            {"bridge", [](Builder& b, const Command& c) { b.bridge(c.number(0), c.number(1, 30)); }},
            {"loop", [](Builder& b, const Command& c) { b.loop(c.number(0)); }},
            {"plank",
             [](Builder& b, const Command& c) {
                 const Vec2 from = b.pen_.spot(c.number(0), c.number(1));
                 b.pen_.solid(from, from + Vec2{c.number(2), -c.number(3, 0)});
             }},
            {"block",
             [](Builder& b, const Command& c) {
                 const Vec2 corner = b.pen_.spot(c.number(0), 0);
                 const double w = c.number(1), h = c.number(2);
                 b.pen_.solid(corner, corner + Vec2{0, -h});
                 b.pen_.solid(corner + Vec2{0, -h}, corner + Vec2{w, -h});
                 b.pen_.solid(corner + Vec2{w, -h}, corner + Vec2{w, 0});
             }},
            {"finish", [](Builder& b, const Command& c) { b.place_finish(c.number(0, 150)); }},
        };
        return table;
    }

    void slope(double length, double rise) { pen_.ground_to(pen_.spot(length, rise)); }

    void hill(double length, double height) {
        pen_.ground_along(length, [height](double t) { return height * (1 - std::cos(2 * kPi * t)) / 2; });
    }

    void stair(double tread, double rise) {
        if (rise > 0) {
            pen_.ground_to(pen_.spot(std::min(rise * 1.2, tread / 2), rise));
            pen_.ground_to(pen_.spot(tread, 0));
        } else {
            pen_.ground_to(pen_.spot(tread, 0));
            pen_.jump_to(pen_.spot(0, rise));
        }
    }

    /// Smooth sides, so that the rider rolls in and out rather than hitting a corner.
    void pit(double width, double depth) {
        const auto side = [&](double rise) {
            pen_.ground_along(width * 0.35, [rise](double t) { return rise * (1 - std::cos(kPi * t)) / 2; });
        };
        side(-depth);
        pen_.ground_to(pen_.spot(width * 0.3, 0));
        side(depth);
    }

    /// A hole between two edges, with a floor far below that it is no use landing on.
    void gap(double width, double rise, double depth) {
        const Vec2 take_off = pen_.at(), landing = pen_.spot(width, rise);
        const double floor = std::max(take_off.y, landing.y) + depth;
        const Color wall = pen_.look().rock;
        pen_.solid(take_off + Vec2{0, 10}, {take_off.x, floor}, wall);
        pen_.solid({take_off.x, floor}, {landing.x, floor}, wall);
        pen_.solid({landing.x, floor}, landing + Vec2{0, 10}, wall);
        pen_.jump_to(landing);
    }

    /// Down a narrow well: the far wall stands until a rider's height above the bottom.
    void shaft(double depth, double width) {
        const Vec2 top = pen_.at();
        const Color wall = pen_.look().rock;
        pen_.solid({top.x + width, top.y - 220}, {top.x + width, top.y + depth - 190}, wall);
        pen_.jump_to({top.x, top.y + depth});
        pen_.ground_to(pen_.spot(width + 400, 0));
        pen_.solid({top.x, top.y + 10}, {top.x, top.y + depth}, wall);
    }

    void bridge(double length, double sag) {
        const Look saved = pen_.look();
        // The deck is solid, and so takes the colour that the world's solid lines are made to stand out in.
        pen_.look().ground = pen_.look().rock;
        pen_.look().thickness = 6;
        const Vec2 from = pen_.at();
        pen_.ground_along(
            length, [sag](double t) { return -sag * 4 * t * (1 - t); }, 30);
        pen_.look() = saved;
        for (const double x : {from.x, from.x + length}) {
            pen_.scenery({x, from.y + 80}, {x, from.y - 70}, saved.accent, 8);
        }
        for (int i = 0; i < 6; ++i) {
            const double a = i / 6.0, b = (i + 1) / 6.0;
            const auto rope = [&](double t) { return Vec2{from.x + length * t, from.y - 70 + sag * 3 * t * (1 - t)}; };
            pen_.scenery(rope(a), rope(b), saved.accent, 3);
        }
    }

    /// A ring ridden on its inside. It is open low on the entry side, where a pair of small portals takes the
    /// rider who comes round out beyond the ring.
    void loop(double radius) {
        const Vec2 bottom = pen_.at();
        const Vec2 centre = bottom - Vec2{0, radius};
        const Color ring = pen_.look().rock;
        constexpr int kPieces = 36;
        // From the bottom round the far side, over the top and down the near side, to the near side's low third.
        Vec2 previous = bottom;
        for (int i = 1; i <= kPieces * 29 / 36; ++i) {
            const double a = kPi / 2 - 2 * kPi * i / kPieces;  // y down: the bottom is at +90 degrees
            const Vec2 next = centre + Vec2{std::cos(a), std::sin(a)} * radius;
            pen_.solid(previous, next, ring);
            previous = next;
        }
        // Out of the portal the rider flies on to the right, nose down, over a slope that falls away beneath him.
        pen_.ground_to(pen_.spot(radius + 160, 0));
        const Vec2 exit = pen_.spot(40, 130);
        pen_.ground_along(
            600, [](double t) { return -150 * (1 - (1 - t) * (1 - t)); }, 30);
        const Vec2 entry = centre + Vec2{-radius + 45, 30};
        level_.portals.push_back({{entry, 180}, {exit, 0}, true});
    }

    // Objects, `ahead` of the pen and `up` above its height.
    bool run_object(const Command& c) {
        const std::string& kind = c.word;
        const bool known = kRestingHeight.contains(kind) || kind == "portal" || kind == "shuttle" || kind == "way" ||
                           kind == "gravitywall";
        if (!known) return false;
        if (kind == "portal") {
            level_.portals.push_back({{pen_.spot(c.number(0), c.number(1)), c.number(4, 0)},
                                      {pen_.spot(c.number(2), c.number(3)), c.number(5, 0)},
                                      c.has(6) && c.args[6] == "small"});
            return true;
        }
        if (kind == "shuttle") {
            shuttle(c);
            return true;
        }
        if (kind == "gravitywall") {
            // A column of zones that a weightless rider cannot sail past, at whatever height he comes.
            const double top = c.number(1);
            on_ground(c.number(0), 0, [this, top](Vec2 foot) {
                for (double up = 30; up <= top; up += kWallSpacing) level_.normal_gravity.push_back(foot - Vec2{0, up});
            });
            return true;
        }
        if (kind == "way") {
            const int type = static_cast<int>(c.number(3, 0));
            level_.ways.push_back({pen_.spot(c.number(0), c.number(1)), c.number(2, 0), static_cast<WayType>(type)});
            return true;
        }
        const double turn = c.number(2, kind == "boost" ? 90 : 0);
        on_ground(c.number(0, 0), c.number(1, kRestingHeight.at(kind)),
                  [this, kind, turn](Vec2 at) { place(kind, at, turn); });
        return true;
    }

    void place(const std::string& kind, Vec2 at, double turn) {
        if (kind == "bomb") level_.bombs.push_back(at);
        if (kind == "mine") level_.mines.push_back({at, turn});
        if (kind == "saw") level_.saws.push_back({at, turn});
        if (kind == "star") level_.stars.push_back(at);
        if (kind == "checkpoint") level_.checkpoints.push_back(at);
        if (kind == "boost") level_.boosts.push_back({at, turn});
        if (kind == "lowgrav") level_.low_gravity.push_back(at);
        if (kind == "gravity") level_.normal_gravity.push_back(at);
        if (kind == "changer") level_.gravity_changers.push_back({at, turn});
    }

    /// `shuttle KIND AHEAD UP DISTANCE [TURN]`: goes to and fro between its place and DISTANCE along TURN.
    void shuttle(const Command& c) {
        const std::string& kind = c.args.at(0);
        if (kind != "saw" && kind != "mine" && kind != "bomb")
            throw std::invalid_argument("only saws, mines and bombs shuttle");
        Command object{kind, {c.args.begin() + 1, c.args.end()}, c.line};
        const double turn = object.number(3, 0), distance = object.number(2);
        on_ground(object.number(0), object.number(1), [this, kind, turn, distance](Vec2 at) {
            place(kind, at, 0);
            level_.ways.push_back({at, turn, WayType::go});
            level_.ways.push_back({at + pointing(turn) * distance, 0, WayType::back});
        });
    }

    static Vec2 pointing(double rotation) { return Vec2{0, -1}.rotated(rotation); }

    /// `KIND [AHEAD] [UP] [SIZE]`: things of the sky float 260 points up unless the recipe says.
    bool run_picture(const Command& c) {
        static const std::set<std::string> kAloft{"cloud", "sun", "moon", "ufo", "twinkle"};
        if (!is_scenery(c.word)) return false;
        const double up = c.number(1, kAloft.contains(c.word) ? 260 : 0), size = c.number(2, 1);
        on_ground(c.number(0, 0), up, [this, kind = c.word, size](Vec2 at) { draw_scenery(pen_, kind, at, size); });
        return true;
    }

    /// Objects and pictures ahead of the pen stand on the ground that is drawn there later, so they are placed
    /// once the whole track is down; over a gap they keep the pen's height.
    struct Deferred {
        double x, near, up;
        std::function<void(Vec2)> place;
    };

    void on_ground(double ahead, double up, std::function<void(Vec2)> place) {
        deferred_.push_back({pen_.at().x + ahead, pen_.at().y, up, std::move(place)});
    }

    const WorldRecipe& world_;
    const LevelRecipe& recipe_;
    Level level_;
    Pen pen_;
    double gold_slack_ = 0;
    std::vector<Deferred> deferred_;
};

}  // namespace

BuiltLevel build_level(const WorldRecipe& world, const LevelRecipe& recipe) {
    BuiltLevel built = Builder(world, recipe).build();
    // The game rides the level as its file has it, to a tenth of a point: so must every proof.
    built.level = parse_level(format_level(built.level, LevelForm::career), LevelForm::career);
    built.level.thresholds.reset();
    return built;
}

Thresholds thresholds_for(const BuiltLevel& built, double proof_result) {
    if (built.level.mode == LevelMode::trick) {
        const double gold = std::floor(proof_result * (built.gold_slack > 0 ? built.gold_slack : kTrickSlack.gold));
        if (gold <= kTrickGoldFloor)
            throw std::runtime_error(built.title + ": the proof scores too few points for a trick level");
        return {gold, std::floor(gold * kTrickSlack.silver / kTrickSlack.gold),
                std::floor(gold * kTrickSlack.bronze / kTrickSlack.gold)};
    }
    const Slack& slack = kSlack[std::clamp(built.tier, 1, 3) - 1];
    const double factor = built.gold_slack > 0 ? built.gold_slack : slack.gold;
    const auto tenth = [](double seconds) { return std::ceil(seconds * 10) / 10; };
    const double gold = tenth(proof_result * factor);
    return {gold, tenth(gold * slack.silver / slack.gold), tenth(gold * slack.bronze / slack.gold)};
}

}  // namespace kestrane::levels
