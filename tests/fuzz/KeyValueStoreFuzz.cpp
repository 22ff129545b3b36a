// The key-value store's file reader on outside bytes: the input is the store's file, opened
// as the game opens it at start.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/KeyValueStore.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

const std::string& folder() {
    // Never destroyed, so the removal at exit still finds it.
    static const std::string* path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pondrix-fuzz-kvs-XXXXXX").string();
        pondrix::fuzz::check(mkdtemp(pattern.data()) != nullptr, "a temporary folder is made");
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return new std::string(pattern);
    }();
    return *path;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = folder();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/store.kvs", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    px::KeyValueStore store(dir, "store");
    if (!store.damagedCopy().empty()) return 0;
    // A sound file is written back, read again and written again to the same bytes, so no
    // value was lost or changed on the way.
    pondrix::fuzz::check(store.commit(), "a sound store commits");
    const std::string first = contents(dir + "/store.kvs");
    px::KeyValueStore again(dir, "store");
    pondrix::fuzz::check(again.damagedCopy().empty(), "a committed store reads back sound");
    pondrix::fuzz::check(again.commit(), "a store read back commits");
    pondrix::fuzz::check(contents(dir + "/store.kvs") == first, "a commit keeps the values");
    return 0;
}
