/*
 * Declares a store of card readers that one caller can replace while others read it through the
 * device manager interface.
 */
#pragma once

#include "corvane/ZentDevice.h"

#include <mutex>

namespace Pellucor {

class CZentDeviceManager : public corvane::IAbstractZentDeviceManager
{
public:
    void Apply(const std::vector<corvane::CardReaderInfo>& readers);

    void GetCardReaderInfo(corvane::CardReaderInfo& out, const std::string& key) const override;
    std::vector<corvane::CardReaderInfo> GetCardReaders() const override;

private:
    // Mutable, since the const getters lock it too.
    mutable std::mutex m_mutex;
    std::vector<corvane::CardReaderInfo> m_readers;
};

} // namespace Pellucor
