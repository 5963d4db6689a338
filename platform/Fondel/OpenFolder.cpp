/*
 * Works on a folder through its descriptor rather than its path, and compares the two on request.
 */
#include "Fondel/OpenFolder.h"

#include "Fondel/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fondel {

std::vector<std::string> ListFolder(int folder)
{
    std::vector<std::string> names;
    // A dup would share its read position with `folder`; opening "." gives a separate one.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        // Once fdopendir succeeds, closedir closes the descriptor; only a failure leaves it to be
        // closed here.
        if (listed >= 0)
            close(listed);
        return names;
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(entries);
    return names;
}

// m_reason must stay declared before m_descriptor, whose initialiser writes to it. The path is
// plainly joined, so `base` needs its trailing slash.
COpenFolder::COpenFolder(const std::string& base, const std::string& relative)
    : m_base(base), m_relative(relative), m_path(base + relative),
      m_descriptor(FileUtil::OpenFolderBelow(base, relative, m_reason))
{
}

COpenFolder::~COpenFolder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool COpenFolder::Find(const std::string& name, struct stat& entry) const
{
    return fstatat(m_descriptor, name.c_str(), &entry, 0) == 0;
}

void COpenFolder::Remove(const std::string& name) const
{
    unlinkat(m_descriptor, name.c_str(), 0);
}

bool COpenFolder::IsStillAtItsPath(const std::string& during, std::string& reason) const
{
    // This makes a missing folder anew, so a folder moved away is found out by the comparison
    // below, not by a failure here.
    const int found = FileUtil::OpenFolderBelow(m_base, m_relative, reason);
    if (found < 0)
        return false;
    struct stat opened = {};
    struct stat there = {};
    // An inode number is unique only within its device, so both must match.
    const bool isSame = fstat(m_descriptor, &opened) == 0 && fstat(found, &there) == 0 &&
                        opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
    close(found);
    if (!isSame)
        reason = "cannot open " + m_path + ": it was moved " + during;
    return isSame;
}

} // namespace Fondel
