#pragma once
// The device's maker and model, which name the player's device in its identifier.

#include <string>

namespace px {

/// The maker and model of the machine, read once at construction.
class DeviceInfo {
public:
    /// Reads "sys_vendor" and "product_name" from dmiFolder (the firmware's tables on Linux).
    /// A missing or empty value becomes "PC".
    explicit DeviceInfo(const std::string& dmiFolder = "/sys/class/dmi/id");

    /// The maker, such as "LENOVO", or "PC".
    const std::string& maker() const { return maker_; }
    /// The model, such as "ThinkPad T14", or "PC".
    const std::string& model() const { return model_; }

private:
    std::string maker_;
    std::string model_;
};

}  // namespace px
