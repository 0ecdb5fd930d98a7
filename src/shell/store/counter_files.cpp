/*
 * Keeps three small state files, each read whole and parsed from its front as numbers. A file that
 * is missing or unreadable loads as zero or false.
 */
#include "shell/store/counter_files.h"

#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/state/counts.h"

namespace kestrane {

Path DiedFile::path(const Folders& folders) {
    return folders.documents / "died";
}

// Braced initialisers are evaluated in order, so the death count takes the first number and the
// balance the second, matching the order in `save`.
DiedFile DiedFile::load(const Folders& folders) {
    TextReader reader(read_file(path(folders), kLargestStateFile).value_or(""));
    // Each count on its own: a damaged balance leaves the death count as it was.
    return {.died = bounded_count(reader.read_number()).value_or(0),
            .money = bounded_count(reader.read_number()).value_or(0)};
}

bool DiedFile::save(const Folders& folders) const {
    return write_file(path(folders), number_lines({died, money}));
}

Path ChestTimeFile::path(const Folders& folders) {
    return folders.documents / "st";
}

ChestTimeFile ChestTimeFile::load(const Folders& folders) {
    return {TextReader(read_file(path(folders), kLargestStateFile).value_or("")).read_number().value_or(0)};
}

bool ChestTimeFile::save(const Folders& folders) const {
    return write_file(path(folders), number_lines({opened_at}));
}

Path RatingFile::path(const Folders& folders) {
    return folders.documents / "R.dat";
}

// Any number other than 0 reads as rated, though `save` writes only 1 or 0.
RatingFile RatingFile::load(const Folders& folders) {
    return {TextReader(read_file(path(folders), kLargestStateFile).value_or("")).read_number().value_or(0) != 0};
}

bool RatingFile::save(const Folders& folders) const {
    return write_file(path(folders), rated ? "1" : "0");
}

}  // namespace kestrane
