#pragma once
// The addresses and ids of the outside services, all in one place: a shipped settings file
// (assets/services.conf) whose every key an environment variable can override.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pondrix {

/// The service settings of one installation. None of the shipped values reaches a real
/// company; an installation sets its own through the file or the environment.
struct ServiceSettings {
    std::string shareLink;          ///< share_link: the address shared with every message
    std::string facebookAppId;      ///< facebook_app_id: 15 digits
    std::string facebookPage;       ///< facebook_page: the game's page, as an address
    std::string appInviteLink;      ///< app_invite_link: the friend invitation's address
    std::string invitePicture;      ///< invite_picture: the invitation's picture address
    std::string storePage;          ///< store_page: the game's page in the store
    std::string supportAddress;     ///< support_address: the support mail, as a mailto address
    std::string admobStartupUnit;   ///< admob_startup_unit: AdMob's start-up ad unit
    std::string admobRewardedUnit;  ///< admob_rewarded_unit: AdMob's rewarded-video unit
    std::string adbuddizKey;        ///< adbuddiz_key: the AdBuddiz publisher key
    std::string appodealKey;        ///< appodeal_key: the Appodeal app key
    std::string picturesDir;        ///< pictures_dir: where shared pictures go; empty: XDG
    std::string vocabrixLink;       ///< vocabrix_link: the store page of the sister game Vocabrix
    std::string runewayLink;        ///< runeway_link: the store page of the sister game Runeway
    std::string termoraLink;        ///< termora_link: the store page of the sister game Termora

    /// One key of the file, its environment variable and the field it fills.
    struct Key {
        const char* name;                     ///< the key in the file
        const char* environment;              ///< the variable that overrides it
        std::string ServiceSettings::*field;  ///< where the value goes
    };
    /// Every key, in the file's order.
    static const std::vector<Key>& keys();

    /// Reads "key = value" lines (blank lines and lines starting with "#" skipped) over the
    /// current values; unknown keys and lines without "=" are reported in problems and skipped.
    void readText(const std::string& text, std::vector<std::string>& problems);
    /// Takes every key's environment variable that is set (getenv is the lookup).
    void readEnvironment(const std::function<std::optional<std::string>(const char*)>& getenv);
    /// The shipped file at path, then the process environment; problems are logged.
    static ServiceSettings load(const std::string& path);
};

}  // namespace pondrix
