#pragma once

#include <string>
#include <vector>

namespace corvane {

inline constexpr int AccessControllerType = 102;

struct CardReaderInfo
{
    std::string ID;
    std::string DeviceName;
    std::string Name;
    int DeviceType = AccessControllerType;

    bool operator==(const CardReaderInfo&) const = default;
};

/// The host's devices and their card readers, for any thread.
class IAbstractZentDeviceManager
{
public:
    virtual ~IAbstractZentDeviceManager() = default;

    /// Leaves `out` as it was for a reader that the host does not know.
    virtual void GetCardReaderInfo(CardReaderInfo& out, const std::string& key) const = 0;
    virtual std::vector<CardReaderInfo> GetCardReaders() const = 0;
};

} // namespace corvane
