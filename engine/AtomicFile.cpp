/*
 * Replaces files by writing a temporary one in the same folder and renaming it over the target,
 * and sweeps up temporaries that killed writes left behind. The order is write, fsync, close,
 * rename, then fsync of the folder; a failure up to the rename removes the temporary and reports
 * the reason. The sweep recognises files by the name pattern the writer uses, so the two must
 * change together.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace px {
namespace {

bool fail(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    // One write may take only part of the bytes, so the loop drops what was taken and goes on with
    // the rest; a signal before any byte was written just means trying again.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Without this the rename itself may be lost on a power cut even though the data is on disk.
void syncFolder(const std::string& folder) {
    // A bare file name has no parent folder, so the current one is flushed.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string temporaryFilePrefix(const std::string& path) {
    return path + ".tmp-";
}

std::size_t removeStaleTemporaries(const std::string& folder,
                                   const std::function<bool(std::string_view name)>& ours) {
    namespace fs = std::filesystem;
    // The tail mkostemp gives: ".tmp-" and the six characters that stood for "XXXXXX".
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kUnique = 6;
    auto isTemporary = [&](std::string_view file, std::string_view& target) {
        // The target's name must not be empty: "a.tmp-Ab12Cd" has 12 characters, so the mark
        // starts at 1 and the target is "a", while ".tmp-Ab12Cd" with its 11 is refused.
        if (file.size() <= kMark.size() + kUnique) return false;
        const std::size_t mark = file.size() - kUnique - kMark.size();
        if (file.substr(mark, kMark.size()) != kMark) return false;
        for (char c : file.substr(mark + kMark.size())) {
            if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        }
        target = file.substr(0, mark);
        return true;
    };
    std::size_t removed = 0;
    std::error_code ec;
    // An error opening or reading the folder ends the walk, so a missing folder gives 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // Points into file, so it is valid for this pass of the loop only.
        std::string_view target;
        std::error_code typeError;
        if (!isTemporary(file, target) || !ours(target) || !it->is_regular_file(typeError))
            continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    namespace fs = std::filesystem;
    // A zero byte would cut the name short in the C calls below and hit another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return fail(error, "bad file name", EINVAL);
    }
    const std::string folder = fs::path(path).parent_path().string();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            if (error) *error = "cannot create folder " + folder + ": " + ec.message();
            return false;
        }
    }

    std::string pattern = temporaryFilePrefix(path) + "XXXXXX";
    // mkostemp overwrites the six X in place, so it needs a writable, zero-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, "cannot create a temporary file for " + path, errno);
    const std::string temp(name.data());

    // mkstemp makes the file readable by its owner only, which suits the player's data.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // Kept before close and unlink, which may change errno.
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error, "cannot write " + temp, err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot close " + temp, err);
    }
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot rename " + temp + " to " + path, err);
    }
    syncFolder(folder);
    return true;
}

}  // namespace px
