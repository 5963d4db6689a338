#pragma once

#include "Fondel/SingleBaseThread.h"
#include "Pellucor/Register.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Host {

/// Keeps the host's register in step with the site's CSV files.
class CRegisterWatcher : public Fondel::CSingleBaseThread
{
public:
    /// Reads and checks the files, and writes none. Throws Pellucor::CFileError.
    CRegisterWatcher();
    ~CRegisterWatcher() override { EndThread(); }

    /// The company as the plug-in last knew it; on a new site, that of the files.
    const Pellucor::Register& Accepted() const { return m_accepted; }

    /// Announces what changed while the host was off, and then every further change, from a thread of its own.
    void Start();

private:
    /// Changes whenever one of the files does: their inodes, sizes and times of change.
    using Stamp = std::vector<std::int64_t>;

    static Stamp StampOfFiles();
    bool ThreadWork() override;
    void ApplyFiles();
    /// Until it succeeds, every look at the files tries again.
    void Save();
    void KeepPending(const std::set<std::string>& unfinished);
    /// Every look at the files tries them again, until none is left.
    void RetryDeletions();

    Stamp m_seen = StampOfFiles();
    Stamp m_handled;
    Pellucor::Register m_accepted;
    bool m_isNewSite = false;
    bool m_isSavePending = false;
    /// Persons deleted, some of whose attendance data the plug-in could not delete yet. Until it has, the register
    /// is not saved, so that a start announces their deletion again.
    std::set<std::string> m_pendingDeletions;
    /// What the latest try to finish each of them logged.
    std::map<std::string, std::vector<std::string>> m_failuresSaid;
    bool m_isSaveHeldBack = false;
};

} // namespace Host
