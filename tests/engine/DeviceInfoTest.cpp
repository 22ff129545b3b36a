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
