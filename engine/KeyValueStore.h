#pragma once
// A named store of text values kept in one file. Changes live in memory until commit(),
// which replaces the file atomically, so after a crash the file holds the old values or the
// new ones, never a mix.

#include <map>
#include <optional>
#include <string>

namespace px {

/// Text keys to text values, persisted by an explicit commit.
class KeyValueStore {
public:
    /// Opens (or prepares to create) the store file "<folder>/<name>.kvs" and reads it.
    /// A damaged or unreadable file is logged and the store starts empty; the damaged file is
    /// kept beside it as "<name>.kvs.damaged" so nothing is lost.
    KeyValueStore(std::string folder, std::string name);

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value);
    void erase(const std::string& key);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// Writes every value to disk (temporary file, flush, rename); returns false on failure.
    bool commit();
    /// The path of the store's file.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace px
