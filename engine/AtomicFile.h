#pragma once
// Replacing a whole file so that a killed process leaves either the old content or the new
// one in place, never a part of either.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace px {

/// Writes bytes to a new temporary file beside path, flushes it to the disk, renames it over
/// path and flushes the folder entry. Creates missing parent folders. On failure the target
/// is untouched, the temporary file is removed and, when error is given, it receives a
/// readable reason. Safe to call from any thread: it touches nothing but the file system.
bool replaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::string* error = nullptr);

/// The prefix of the temporary files replaceFileAtomically leaves behind when the process is
/// killed in the middle of a write ("<path>.tmp-" and six letters or digits).
std::string temporaryFilePrefix(const std::string& path);

/// Removes from folder (not its subfolders) the temporary files left by killed writes of the
/// files whose names ours accepts. Only for a folder no other process writes in at the time.
/// Returns how many it removed.
std::size_t removeStaleTemporaries(const std::string& folder,
                                   const std::function<bool(std::string_view name)>& ours);

}  // namespace px
