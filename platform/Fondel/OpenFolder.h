#pragma once

#include "Fondel/Singleton.h"

#include <string>
#include <vector>

struct stat;

namespace Fondel {

/// The names in an open folder, "." and ".." left out. It reads through a descriptor of its own, whose place in the
/// listing no other reader moves; nothing when the folder cannot be read.
std::vector<std::string> ListFolder(int folder);

/// A folder below another, opened once as `FileUtil::OpenFolderBelow` opens it: what is looked up, listed or deleted in
/// it stays in that folder, even should a link take its place meanwhile.
class COpenFolder : private CNoncopyable
{
public:
    COpenFolder(const std::string& base, const std::string& relative);
    ~COpenFolder();

    /// -1 when the folder could not be opened, for the Reason.
    int Descriptor() const { return m_descriptor; }
    const std::string& Reason() const { return m_reason; }
    /// The folder's path, by which it was opened.
    const std::string& Path() const { return m_path; }

    /// What the entry is, or what the link names; false when there is none.
    bool Find(const std::string& name, struct stat& entry) const;
    std::vector<std::string> Names() const { return ListFolder(m_descriptor); }
    /// Deletes the entry, or the link itself; a folder is kept.
    void Remove(const std::string& name) const;

    /// False when the path no longer leads to the folder, as when a link has taken its place: a viewer given the path
    /// would open whatever the link names. The reason then says that it was moved `during` the caller's work.
    bool IsStillAtItsPath(const std::string& during, std::string& reason) const;

private:
    std::string m_base;
    std::string m_relative;
    std::string m_path;
    std::string m_reason;
    int m_descriptor;
};

} // namespace Fondel
