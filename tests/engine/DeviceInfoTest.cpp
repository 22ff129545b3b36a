#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/DeviceInfo.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

TEST(DeviceInfo, ReadsTrimmedFirmwareNamesWithFallbacks) {
    struct Case {
        std::optional<std::string> vendorFile, productFile;
        std::string maker, model;
    };
    const std::vector<Case> cases = {
        {"LENOVO\n", "  ThinkPad T14 Gen 2 \n", "LENOVO", "ThinkPad T14 Gen 2"},
        {std::nullopt, std::nullopt, "PC", "PC"},
        {"", " \n\t\n", "PC", "PC"},
        {"ASUS", std::nullopt, "ASUS", "PC"},
        // "#" separates the fields of the player identifier, so it must not appear inside one.
        {"Maker#1", "Model\x01X#", "Maker-1", "Model X-"},
        {std::string(200, 'v'), "M", std::string(64, 'v'), "M"},
        // The names end up in the saved identifier, which must stay UTF-8: a byte that is
        // not becomes U+FFFD, and the cut at 64 bytes never splits a character.
        {"Acme\xE9", "M\xC3\xBCller \xFF", "Acme\xEF\xBF\xBD", "M\xC3\xBCller \xEF\xBF\xBD"},
        {std::string(63, 'v') + "\xC3\xA9", std::string(62, 'w') + " \xE2\x82\xAC",
         std::string(63, 'v'), std::string(62, 'w')},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.vendorFile) std::ofstream(dir / "sys_vendor") << *c.vendorFile;
        if (c.productFile) std::ofstream(dir / "product_name") << *c.productFile;
        DeviceInfo info(dir.path());
        EXPECT_EQ(info.maker(), c.maker);
        EXPECT_EQ(info.model(), c.model);
    }
}

}  // namespace
}  // namespace px
