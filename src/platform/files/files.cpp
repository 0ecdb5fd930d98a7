/*
 * Reads, replaces, lists and removes whole files, turning each failure into a return value. A
 * write goes to a neighbouring file with a suffix, is synced, and then takes the real name by a
 * rename, after which the folder is synced too. Changes end in a shared report that prints the
 * error and yields the result. Failed writes are also counted for the whole program.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/core/console.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

/// Marks a file that is still being written. One left behind by a crash never shows in a listing.
constexpr std::string_view kUnfinishedSuffix = ".unfinished";

// Atomic, so that writes on different threads can count while another reads.
std::atomic<std::uint64_t> write_failures = 0;

// Returns true when there is no error, so that callers can end with it.
bool report(std::string_view action, const Path& path, std::error_code error) {
    if (error) console::print(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
    return !error;
}

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// One call may write only part of the content, so the written front is cut off and the rest tried
// again. An interrupted call (EINTR) has written nothing and is simply repeated.
std::error_code write_all(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return last_error();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code create_file(const Path& file, std::string_view content, FileAccess access) {
    // The process's umask may still take rights away from 0666.
    const mode_t mode = access == FileAccess::owner_only ? 0600 : 0666;
    ::unlink(file.c_str());  // A leftover would keep its own mode.
    // O_EXCL makes the call fail if the name has come back since the unlink, rather than write
    // into a file made by someone else.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return last_error();
    std::error_code error = write_all(descriptor, content);
    // On the disk before the rename, or a power cut could leave the new name on an empty file.
    if (!error && ::fsync(descriptor) != 0) error = last_error();
    // Closing happens after a failed write too, or the descriptor would leak; the first error is
    // the one kept.
    if (::close(descriptor) != 0 && !error) error = last_error();
    return error;
}

/// Makes a rename in the folder last through a power cut. A file system that cannot sync a folder keeps it anyway.
std::error_code sync_folder(const Path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return last_error();
    std::error_code error;
    if (::fsync(descriptor) != 0 && errno != EINVAL) error = last_error();
    ::close(descriptor);
    return error;
}

}  // namespace

bool file_exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> read_file(const Path& file, std::uintmax_t largest) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    // Checked before the string is allocated, since that takes the full size at once.
    if (size > largest) {
        console::print(fmt::format("Ignoring {}: {} bytes, more than such a file can hold", file.string(), size));
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool write_file(const Path& file, std::string_view content, FileAccess access) {
    Path unfinished = file;
    // The suffix keeps the unfinished file in the target's own folder, so that the rename stays
    // within one file system.
    unfinished += kUnfinishedSuffix;
    std::error_code error = create_file(unfinished, content, access);
    if (!error) fs::rename(unfinished, file, error);
    if (error) ::unlink(unfinished.c_str());
    // Only after the rename, because it is the rename that this makes last.
    if (!error) error = sync_folder(file.parent_path());
    if (error) ++write_failures;
    return report("write", file, error);
}

std::uint64_t failed_writes() {
    return write_failures;
}

bool remove_file(const Path& file) {
    std::error_code error;
    // A missing file sets no error here, so it counts as removed.
    fs::remove(file, error);
    return report("remove", file, error);
}

bool rename_file(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) error = sync_folder(to.parent_path());
    // A move between folders changes both of them, so the old one is synced as well.
    if (!error && from.parent_path() != to.parent_path()) error = sync_folder(from.parent_path());
    return report("rename", from, error);
}

bool make_folder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return report("create", folder, error);
}

std::vector<std::string> list_folder(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // If the folder cannot be opened, the iterator equals the end at once and the list stays
    // empty. Both the constructor and increment take the error code and so do not throw.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (file_exists(entry->path()) && !name.ends_with(kUnfinishedSuffix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kestrane
