/*
 * Keeps a list of card readers that is replaced as a whole and handed out as copies, all under one
 * mutex, so a caller gets the old list or the new one, never a mixture.
 */
#include "Pellucor/ZentDeviceManager.h"

#include <algorithm>

namespace Pellucor {

using corvane::CardReaderInfo;

void CZentDeviceManager::Apply(const std::vector<CardReaderInfo>& readers)
{
    const std::lock_guard lock(m_mutex);
    m_readers = readers;
}

void CZentDeviceManager::GetCardReaderInfo(CardReaderInfo& out, const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    // An unknown key leaves `out` as the caller passed it.
    if (const auto found = std::ranges::find(m_readers, key, &CardReaderInfo::ID); found != m_readers.end())
        out = *found;
}

std::vector<CardReaderInfo> CZentDeviceManager::GetCardReaders() const
{
    const std::lock_guard lock(m_mutex);
    return m_readers;
}

} // namespace Pellucor
