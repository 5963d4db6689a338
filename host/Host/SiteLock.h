#pragma once

#include "Fondel/Singleton.h"

#include <string>

namespace Host {

/// Keeps other hosts off a site. The lock is on the folder itself: it needs no file, and ends with the process
/// however that ends.
class CSiteLock : private Fondel::CNoncopyable
{
public:
    /// Throws std::runtime_error when the folder is missing, in use or cannot be written.
    explicit CSiteLock(const std::string& folder);
    ~CSiteLock();

private:
    int m_folder;
};

} // namespace Host
