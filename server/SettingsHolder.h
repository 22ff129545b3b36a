#pragma once
// The settings in force while the server runs, read again on SIGHUP.

#include <memory>
#include <mutex>
#include <string>

#include "server/ServedSettings.h"

namespace pondrix::server {

/// The settings in force, swapped whole on a reload; readers keep the reading they took.
class SettingsHolder {
public:
    /// Holds the first reading of the file at path.
    SettingsHolder(std::string path, ServedSettings first);

    /// The reading in force.
    std::shared_ptr<const ServedSettings> current() const;
    /// Reads the file again; a bad file leaves the old reading in force and returns false.
    bool reload(std::string& error);

private:
    std::string path_;
    mutable std::mutex mutex_;
    std::shared_ptr<const ServedSettings> current_;
};

}  // namespace pondrix::server
