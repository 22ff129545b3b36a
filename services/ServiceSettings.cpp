/*
 * Fills the settings in two layers, file text first and environment variables second, so a
 * variable beats the file. Both layers walk the one table from keys(), which ties a file key and a
 * variable to a member through a member pointer. Bad lines are collected as problems and don't
 * stop the reading, and a missing file is only logged.
 */
#include "services/ServiceSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/PlainText.h"

namespace pondrix {

// A new setting needs its row here: without one the file reports its key as unknown and its
// variable is ignored. The table is built once, on the first call.
const std::vector<ServiceSettings::Key>& ServiceSettings::keys() {
    static const std::vector<Key> all = {
        {"share_link", "PONDRIX_SHARE_LINK", &ServiceSettings::shareLink},
        {"facebook_app_id", "PONDRIX_FACEBOOK_APP_ID", &ServiceSettings::facebookAppId},
        {"facebook_page", "PONDRIX_FACEBOOK_PAGE", &ServiceSettings::facebookPage},
        {"app_invite_link", "PONDRIX_APP_INVITE_LINK", &ServiceSettings::appInviteLink},
        {"invite_picture", "PONDRIX_INVITE_PICTURE", &ServiceSettings::invitePicture},
        {"store_page", "PONDRIX_STORE_PAGE", &ServiceSettings::storePage},
        {"support_address", "PONDRIX_SUPPORT_ADDRESS", &ServiceSettings::supportAddress},
        {"admob_startup_unit", "PONDRIX_ADMOB_STARTUP_UNIT", &ServiceSettings::admobStartupUnit},
        {"admob_rewarded_unit", "PONDRIX_ADMOB_REWARDED_UNIT", &ServiceSettings::admobRewardedUnit},
        {"adbuddiz_key", "PONDRIX_ADBUDDIZ_KEY", &ServiceSettings::adbuddizKey},
        {"appodeal_key", "PONDRIX_APPODEAL_KEY", &ServiceSettings::appodealKey},
        {"pictures_dir", "PONDRIX_PICTURES_DIR", &ServiceSettings::picturesDir},
        {"vocabrix_link", "PONDRIX_VOCABRIX_LINK", &ServiceSettings::vocabrixLink},
        {"runeway_link", "PONDRIX_RUNEWAY_LINK", &ServiceSettings::runewayLink},
        {"termora_link", "PONDRIX_TERMORA_LINK", &ServiceSettings::termoraLink},
    };
    return all;
}

void ServiceSettings::readText(const std::string& text, std::vector<std::string>& problems) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so a reported number matches the line in the file.
        ++number;
        const std::string t = std::string(px::trimmed(line));
        if (t.empty() || t[0] == '#') continue;
        // Only the first "=" separates, so "share_link = a=b" gives the name "share_link" and the
        // value "a=b".
        const auto eq = t.find('=');
        if (eq == std::string::npos) {
            problems.push_back("line " + std::to_string(number) + ": no \"=\"");
            continue;
        }
        const std::string name = std::string(px::trimmed(t.substr(0, eq)));
        bool known = false;
        for (const Key& key : keys()) {
            if (name != key.name) continue;
            // A repeated key overwrites the earlier value, and "key =" with nothing after it
            // stores an empty string.
            this->*key.field = std::string(px::trimmed(t.substr(eq + 1)));
            known = true;
        }
        if (!known) problems.push_back("line " + std::to_string(number) + ": unknown key " + name);
    }
}

void ServiceSettings::readEnvironment(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
    // A variable that is set but empty still replaces the file's value; only an unset one leaves
    // it alone. Values are taken as they are, without the trimming that file values get.
    for (const Key& key : keys())
        if (auto v = getenv(key.environment)) this->*key.field = *v;
}

ServiceSettings ServiceSettings::load(const std::string& path) {
    ServiceSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        std::vector<std::string> problems;
        settings.readText(ss.str(), problems);
        for (const std::string& p : problems) px::logLine("service settings " + path + ": " + p);
    } else {
        px::logLine("service settings: cannot read " + path + "; the environment alone counts");
    }
    // This must come after readText, since whichever layer runs last wins.
    settings.readEnvironment([](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    });
    return settings;
}

}  // namespace pondrix
