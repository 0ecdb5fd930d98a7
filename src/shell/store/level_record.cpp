/*
 * Keeps one small text file per level: the best result on the first line and, for a `LevelRecord`,
 * the like on the second. Names become paths through `document_in` or the stricter `record_file`,
 * and a refused name travels on as an empty optional. Reading then yields no best, and writing
 * returns false without touching the disk. Damaged bests are filtered out on the way in.
 */
#include "shell/store/level_record.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/state/counts.h"
#include "shell/store/documents.h"
#include "shell/store/names.h"

namespace kestrane {
namespace {

// An "=" marks a server key, which must pass the stricter check. "my level" is accepted as a plain
// name, but "my level=" is refused for its blank.
std::optional<Path> record_file(const Folders& folders, std::string_view level) {
    const bool is_key = level.find('=') != std::string_view::npos;
    if (is_key && !is_safe_server_name(level)) return std::nullopt;
    return document_in(folders, folder::kRecords, level);
}

TextReader reader_of(const std::optional<Path>& file) {
    return TextReader(file ? read_file(*file, kLargestStateFile).value_or("") : "");
}

/// A best that no ride could give is damaged, and reads as none.
double read_best(TextReader& reader) {
    return bounded_best(reader.read_number()).value_or(0);
}

// The text has to end its line, because `LevelRecord::save` appends the like straight after it.
std::string best_line(double best, BestFormat format) {
    return format == BestFormat::clock ? fmt::format("{:.3f}\n", best) : number_lines({best});
}

// The folder is made before the file, so a save does not depend on `prepare_documents` having run.
bool write(const std::optional<Path>& file, std::string_view text) {
    return file && make_folder(file->parent_path()) && write_file(*file, text);
}

}  // namespace

CareerBest CareerBest::load(const Folders& folders, std::string_view title, std::string_view in) {
    TextReader reader = reader_of(document_in(folders, in, title));
    return {read_best(reader)};
}

bool CareerBest::save(const Folders& folders, std::string_view title, BestFormat format, std::string_view in) const {
    return write(document_in(folders, in, title), best_line(best, format));
}

bool CareerBest::create_if_missing(const Folders& folders, std::string_view title) {
    const std::optional<Path> file = document_in(folders, folder::kCareerBests, title);
    // A file that is already there counts as success, whatever it holds.
    return file && (file_exists(*file) || write_file(*file, "0"));
}

LevelRecord LevelRecord::load(const Folders& folders, std::string_view level) {
    TextReader reader = reader_of(record_file(folders, level));
    // Braced initialisers run from left to right, so the best is read before the like. If the
    // second line is missing, the like is false.
    return {.best = read_best(reader), .liked = reader.read_number() == 1.0};
}

bool LevelRecord::save(const Folders& folders, std::string_view level, BestFormat format) const {
    return write(record_file(folders, level), best_line(best, format) + (liked ? "1\n" : "0\n"));
}

bool LevelRecord::create_if_missing(const Folders& folders, std::string_view level) {
    return exists(folders, level) || LevelRecord().save(folders, level, BestFormat::plain);
}

// This drops the like together with the best, since no second line is written.
bool LevelRecord::reset(const Folders& folders, std::string_view level) {
    return write(record_file(folders, level), "0");
}

bool LevelRecord::exists(const Folders& folders, std::string_view level) {
    const std::optional<Path> file = record_file(folders, level);
    return file && file_exists(*file);
}

// A refused name can have no file, so there is nothing to remove and the call succeeds.
bool LevelRecord::remove(const Folders& folders, std::string_view level) {
    const std::optional<Path> file = record_file(folders, level);
    return !file || remove_file(*file);
}

bool beats_best(double result, double best, bool higher_is_better) {
    // The test for 0 comes first because no time could be less than 0. Where lower is better, 11.9
    // replaces 12.3, but another 12.3 does not.
    return best == 0 || (higher_is_better ? result > best : result < best);
}

}  // namespace kestrane
