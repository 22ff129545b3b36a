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
    /// kept beside it as "<name>.kvs.damaged" so nothing is lost. The folder is created when
    /// missing.
    KeyValueStore(std::string folder, std::string name);

    /// The value of key, or nothing when the store has none.
    std::optional<std::string> get(const std::string& key) const;
    /// Sets a value in memory; commit() makes it last.
    void set(const std::string& key, std::string value);
    /// Removes a value in memory; commit() makes it last.
    void erase(const std::string& key);
    /// Whether the store holds a value for key.
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// Writes every value to disk (temporary file, flush, rename); returns false on failure.
    bool commit();
    /// The path of the store's file.
    const std::string& path() const { return path_; }
    /// Where a damaged file found at opening was kept, or empty when the file was sound.
    const std::string& damagedCopy() const { return damagedCopy_; }

private:
    void load();
    void keepDamaged(const std::string& why);
    void removeStaleTemporaries() const;

    std::string folder_;
    std::string path_;
    std::string damagedCopy_;
    std::map<std::string, std::string> values_;
};

}  // namespace px
