// kestrane-levels: makes the career's levels from their recipes, and finds the proofs that they can be won.
// See docs/levels.md.

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "levels/clear_start.h"
#include "levels/contrast.h"
#include "levels/making.h"
#include "levels/solver.h"
#include "levels/thumbnail.h"
#include "platform/display/bitmap.h"

namespace kestrane::levels {
namespace {

// Also the text of the exception that a verb throws when it gets the wrong number of arguments.
constexpr const char* kUsage =
    "usage: kestrane-levels make RECIPE RESOURCES PROOFS [DEPFILE OUTPUT]\n"
    "       kestrane-levels solve RECIPE PROOFS [--all] [--budget SECONDS] [--seed N] [TITLE...]\n"
    "       kestrane-levels check RECIPE PROOFS\n"
    "       kestrane-levels sheet RECIPE PICTURE.png [RESOURCES [PROOFS]]\n";

void write_bytes(const Path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A file that could not be opened is caught here too, because its stream stays failed and the
    // write does nothing.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::optional<std::string> read_text(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unreadable file gives nullopt, which callers can tell from an empty file's empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int make(const std::vector<std::string>& args) {
    if (args.size() != 3 && args.size() != 5) throw std::invalid_argument(kUsage);
    const WorldRecipe world = read_recipe(args[0]);
    // The files that were read come back as a list, which becomes the prerequisites in the
    // dependency file.
    const std::vector<Path> read = make_world(world, args[1], args[2]);
    if (args.size() == 5) {
        const auto escaped = [](const std::string& text) {
            std::string out;
            for (const char c : text) out += c == ' ' ? std::string("\\ ") : std::string(1, c);
            return out;
        };
        std::string rule = escaped(args[4]) + ":";
        for (const Path& file : read) rule += " " + escaped(file.string());
        // Written only after make_world has returned, so a failed make leaves an earlier
        // dependency file as it was.
        write_bytes(args[3], rule + "\n");
    }
    return 0;
}

/// A level needs solving when its proof is missing or no longer wins it.
bool needs_proof(const BuiltLevel& built, const Path& proofs) {
    const std::optional<std::string> script = read_text(proof_file(proofs, built.title));
    // The stored proof is ridden again on the level as the recipe builds it now, so a recipe
    // change that defeats the proof is noticed. A missing file ends the test before anything is
    // parsed.
    return !script || !ride_proof(built.level, parse_proof(*script)).finished;
}

int solve_world(const std::vector<std::string>& args) {
    if (args.size() < 2) throw std::invalid_argument(kUsage);
    const WorldRecipe world = read_recipe(args[0]);
    const Path proofs = args[1];
    SolverOptions options;
    bool all = false;
    std::vector<std::string> titles;
    for (std::size_t i = 2; i < args.size(); ++i) {
        // Whatever is not taken as an option counts as a title. Options and titles may come in any
        // order.
        if (args[i] == "--all")
            all = true;
        else if (args[i] == "--budget" && i + 1 < args.size())
            options.budget = std::stod(args[++i]);
        else if (args[i] == "--seed" && i + 1 < args.size())
            options.seed = static_cast<unsigned>(std::stoul(args[++i]));
        else
            titles.push_back(args[i]);
    }
    int unsolved = 0;
    for (const LevelRecipe& recipe : world.levels) {
        const bool named = std::find(titles.begin(), titles.end(), recipe.title) != titles.end();
        // Given titles limit the work to those levels. An empty list lets every level through to
        // the next test.
        if (!titles.empty() && !named) continue;
        const BuiltLevel built = build_level(world, recipe);
        // A level asked for by title is solved again even if its proof still wins, as is every
        // level under --all. Otherwise only levels without a winning proof go on, which spares the
        // solver's time.
        if (!all && !named && !needs_proof(built, proofs)) continue;
        std::fprintf(stderr, "%s: solving\n", recipe.title.c_str());
        options.progress = {};
        std::string note;
        // Keeps only the last message, which explains a failure below. The lambda refers to this
        // iteration's note, so it must be replaced before the next level is solved.
        options.progress = [&note](const std::string& said) { note = said; };
        const std::optional<Proof> proof = solve(built.level, options);
        if (!proof) {
            std::printf("%s: NOT SOLVED, %s\n", recipe.title.c_str(), note.c_str());
            ++unsolved;
            // One failure does not stop the rest, and an existing proof file stays untouched. The
            // failure shows in the exit code at the end.
            continue;
        }
        // The found proof is ridden once more to get the outcome that is stored with it and
        // printed.
        const Outcome outcome = ride_proof(built.level, *proof);
        write_bytes(proof_file(proofs, recipe.title), format_proof(*proof, recipe.title, outcome));
        std::printf("%s: won in %g\n", recipe.title.c_str(), outcome.result);
        // Output to a pipe or a file is usually held in a buffer, so without the flush a finished
        // level might not show until much later.
        std::fflush(stdout);
    }
    return unsolved == 0 ? 0 : 1;
}

int check(const std::vector<std::string>& args) {
    if (args.size() != 2) throw std::invalid_argument(kUsage);
    const WorldRecipe world = read_recipe(args[0]);
    int throttle_golds = 0;
    for (const LevelRecipe& recipe : world.levels) {
        const BuiltLevel built = build_level(world, recipe);
        const std::optional<std::string> script = read_text(proof_file(args[1], recipe.title));
        // A level without a proof file gets a default Outcome, so it still has its row in the
        // table.
        const Outcome proof = script ? ride_proof(built.level, parse_proof(*script)) : Outcome{};
        // Riding with the throttle alone is the yardstick: a gold won this way is marked and
        // counted.
        const Outcome alone = ride_proof(built.level, throttle_alone());
        std::string line =
            fmt::format("{:<14} proof {:>8}", recipe.title, proof.finished ? fmt::format("{:.2f}", proof.result) : "-");
        if (proof.finished) {
            const Thresholds t = thresholds_for(built, proof.result);
            const bool trick = built.level.mode == LevelMode::trick;
            // Trick levels are scored in points, where more is better, and the others in seconds,
            // where less is. Against a gold of 20, a result of 18 wins gold on time but not on
            // points.
            const bool gold = alone.finished && (trick ? alone.result >= t.gold : alone.result <= t.gold);
            throttle_golds += gold;
            line += fmt::format("  gold {:>7g} silver {:>7g} bronze {:>7g}", t.gold, t.silver, t.bronze);
            line += fmt::format("  throttle alone {}{}", alone.finished ? fmt::format("{:.2f}", alone.result) : "fails",
                                gold ? " GOLD" : "");
        }
        if (const std::string faults = legibility_faults(built.level); !faults.empty())
            line += "  HARD TO SEE " + faults;
        std::printf("%s\n", line.c_str());
    }
    std::printf("throttle alone wins gold on %d of %zu\n", throttle_golds, world.levels.size());
    // The findings are only printed. A missing proof or a level that is hard to see does not
    // change the exit code, but an exception does.
    return 0;
}

/// Where the proof's run stands after each hold, to compare with the driver's `rider`.
int trace(const std::vector<std::string>& args) {
    if (args.size() != 3) throw std::invalid_argument(kUsage);
    const WorldRecipe world = read_recipe(args[0]);
    const LevelRecipe* recipe = world.level(args[2]);
    if (!recipe) throw std::invalid_argument("no level titled " + args[2]);
    const BuiltLevel built = build_level(world, *recipe);
    const std::optional<std::string> script = read_text(proof_file(args[1], recipe->title));
    if (!script) throw std::invalid_argument("no proof");
    Proof proof = parse_proof(*script);
    Proof prefix;
    for (const Hold& hold : proof.holds) {
        prefix.holds.push_back(hold);
        // Each row rides again from the start with one more hold than the row before: three holds
        // mean three rides, of one, two and three holds. The work therefore grows with the square
        // of the number of holds.
        const TracePoint point = trace_proof(built.level, prefix);
        std::printf("%d %.3f %.3f %d\n", prefix.ticks(), point.x, point.y, point.stars);
    }
    return 0;
}

int sheet(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 4) throw std::invalid_argument(kUsage);
    const WorldRecipe world = read_recipe(args[0]);
    // Without the resources argument the level is drawn with an empty set of object pictures.
    const ObjectPictures objects = args.size() >= 3 ? read_object_pictures(args[2]) : ObjectPictures{};
    std::vector<Bitmap> pictures;
    for (const LevelRecipe& recipe : world.levels) {
        const BuiltLevel built = build_level(world, recipe);
        // Each level adds two pictures in a row, first the track and then the thumbnail, so the
        // sheet follows the recipe's order in pairs.
        pictures.push_back(draw_track(built.level, objects));
        // Only the fourth argument, the proofs, gives the thumbnail a path to use. Otherwise the
        // path is empty.
        const std::vector<Vec2> path =
            args.size() == 4 ? proof_path(built.level, args[3], recipe.title) : std::vector<Vec2>{};
        pictures.push_back(draw_thumbnail(built.level, objects, path));
    }
    write_bytes(args[1], encode_png(contact_sheet(pictures, 4)));
    return 0;
}

}  // namespace
}  // namespace kestrane::levels

int main(int argc, char** argv) {
    using namespace kestrane::levels;
    // Leaves out the program's name and the verb. With four entries in argv, args holds the last
    // two. With only the program's name, min gives 1 and the range is empty instead of starting
    // past its end.
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    const std::string verb = argc > 1 ? argv[1] : "";
    try {
        if (verb == "make") return make(args);
        if (verb == "solve") return solve_world(args);
        if (verb == "check") return check(args);
        if (verb == "sheet") return sheet(args);
        if (verb == "trace") return trace(args);
        std::fputs(kUsage, stderr);
        // A missing or unknown verb exits with 2, while an exception from a verb, wrong argument
        // counts included, exits with 1.
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
