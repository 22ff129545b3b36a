/*
 * Holds the current settings behind a shared pointer, and reads and parses a new file before
 * taking the lock, so readers wait only for a pointer to be copied or swapped.
 */
#include "server/SettingsHolder.h"

namespace pondrix::server {

SettingsHolder::SettingsHolder(std::string path, ServedSettings first)
    : path_(std::move(path)), current_(std::make_shared<const ServedSettings>(std::move(first))) {}

std::shared_ptr<const ServedSettings> SettingsHolder::current() const {
    std::lock_guard lock(mutex_);
    return current_;
}

bool SettingsHolder::reload(std::string& error) {
    auto fresh = ServedSettings::load(path_, error);
    if (!fresh) return false;
    auto next = std::make_shared<const ServedSettings>(std::move(*fresh));
    std::lock_guard lock(mutex_);
    current_ = std::move(next);
    return true;
}

}  // namespace pondrix::server
