/*
 * Picks the folder for shared pictures by trying sources in a fixed order and returning at the
 * first that yields a usable path. The lookup takes its environment and file access as functions,
 * so it can run on made-up ones; the overload without arguments supplies the process's own. An
 * unreadable or unhelpful user-dirs.dirs is no error and falls through to the defaults.
 */
#include "services/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pondrix {

std::string PicturesFolder::find(const Getenv& getenv, const ReadFile& readFile) {
    if (auto v = getenv("XDG_PICTURES_DIR"); v && !v->empty()) return *v;
    const std::string home = getenv("HOME").value_or("");
    std::string config = getenv("XDG_CONFIG_HOME").value_or("");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (!config.empty()) {
        if (auto text = readFile(config + "/user-dirs.dirs")) {
            std::istringstream in(*text);
            std::string line;
            // The key includes the opening quote, so commented-out or unquoted lines don't match.
            const std::string key = "XDG_PICTURES_DIR=\"";
            while (std::getline(in, line)) {
                if (line.rfind(key, 0) != 0) continue;
                const auto end = line.find('"', key.size());
                if (end == std::string::npos) continue;
                std::string value = line.substr(key.size(), end - key.size());
                // With HOME=/home/u, "$HOME/Images" loses its first 5 characters and becomes
                // /home/u/Images.
                if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
                // The format allows only absolute paths and ones under $HOME.
                if (!value.empty() && value[0] == '/') return value;
            }
        }
    }
    if (!home.empty()) return home + "/Pictures";
    return "pictures";
}

std::string PicturesFolder::find() {
    return find(
        [](const char* name) -> std::optional<std::string> {
            const char* v = std::getenv(name);
            if (!v) return std::nullopt;
            return std::string(v);
        },
        [](const std::string& path) -> std::optional<std::string> {
            std::ifstream in(path);
            if (!in) return std::nullopt;
            std::ostringstream ss;
            ss << in.rdbuf();
            return ss.str();
        });
}

}  // namespace pondrix
