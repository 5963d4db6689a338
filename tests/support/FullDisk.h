#pragma once

#include "Fondel/Singleton.h"

#include <sys/types.h>

#include <string>

namespace Testing {

/// Lets the site run out of room, as a full disk does. Where the test runs as root, the site is a small file system of
/// its own, which a filler fills up. Elsewhere no file that the process writes may grow beyond the room left, which
/// fails a write in the same way, with another reason. Either way the failures reach programs that the test starts
/// and the test's own process alike.
class CFullDisk : private Fondel::CNoncopyable
{
public:
    /// Takes over what the site holds so far.
    CFullDisk();
    ~CFullDisk();

    /// Leaves the process `room` bytes.
    void Fill(pid_t process, std::size_t room);
    void Free(pid_t process);

    /// What a write that fails says.
    std::string Reason() const;
    /// What SQLite makes of it.
    std::string DatabaseReason() const;

private:
    bool m_hasFileSystem = false;
};

} // namespace Testing
