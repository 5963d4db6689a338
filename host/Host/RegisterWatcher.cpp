#include "Host/RegisterWatcher.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "Pellucor/CsvFile.h"
#include "Pellucor/PublicClientController.h"
#include "Pellucor/RegisterFiles.h"

#include <sys/stat.h>

#include <utility>

namespace Host {

namespace {

constexpr int PollMilliseconds = 300;

std::string DeletionProblem(const std::string& person)
{
    return "The attendance data of the deleted person \"" + person +
           "\" could not all be deleted; the deletion is tried again until it succeeds";
}

} // namespace

CRegisterWatcher::CRegisterWatcher()
{
    const std::optional<Pellucor::Register> saved = Pellucor::ReadAcceptedRegister();
    Pellucor::CheckRegisterFilesAreWhole();
    const Pellucor::Register fromFiles = Pellucor::ReadRegisterFiles(saved.value_or(Pellucor::Register()));
    m_accepted = saved.value_or(fromFiles);
    m_isNewSite = !saved;
}

void CRegisterWatcher::Start()
{
    if (m_isNewSite)
        Save();
    BeginThread(PollMilliseconds);
}

CRegisterWatcher::Stamp CRegisterWatcher::StampOfFiles()
{
    Stamp stamp;
    for (const char* name : Pellucor::RegisterFileNames) {
        struct stat file = {};
        stat((Fondel::FileUtil::GetCurExeDirUtf8() + name).c_str(), &file);
        stamp.insert(stamp.end(),
                     {static_cast<std::int64_t>(file.st_ino), file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec});
    }
    return stamp;
}

bool CRegisterWatcher::ThreadWork()
{
    if (!m_pendingDeletions.empty())
        RetryDeletions();
    if (m_isSavePending || (m_isSaveHeldBack && m_pendingDeletions.empty()))
        Save();
    // A file that changed since the last look may still be half written.
    const Stamp before = std::exchange(m_seen, StampOfFiles());
    if (m_seen == before && m_seen != m_handled) {
        m_handled = m_seen;
        ApplyFiles();
    }
    return true;
}

void CRegisterWatcher::ApplyFiles()
{
    CPublicClientController& controller = *CPublicClientController::Instance();
    try {
        // Checked first, so that a row cut short is named as such rather than as a faulty row.
        Pellucor::CheckRegisterFilesAreWhole();
        Pellucor::Register company = Pellucor::ReadRegisterFiles(m_accepted);
        // What was read may mix two versions of a file. The next looks take the newer one.
        if (StampOfFiles() != m_handled) {
            m_handled.clear();
            return;
        }
        if (company == m_accepted)
            return;
        m_accepted = std::move(company);
    } catch (const Pellucor::CFileError& error) {
        controller.ReportProblem(std::string(error.what()) + "; the last accepted register stays in force");
        return;
    }
    // Saved last: after a crash in between, the changes are announced again rather than never.
    KeepPending(controller.ApplyRegister(m_accepted));
    Save();
}

void CRegisterWatcher::KeepPending(const std::set<std::string>& unfinished)
{
    CPublicClientController& controller = *CPublicClientController::Instance();
    // A person who is back is no longer deleted: what is left of the data is theirs again.
    for (const corvane::PersonInfo& person : m_accepted.Persons) {
        if (m_pendingDeletions.erase(person.ID) > 0)
            controller.WithdrawProblem(DeletionProblem(person.ID));
    }
    for (const std::string& person : unfinished) {
        if (m_pendingDeletions.insert(person).second) {
            m_failuresSaid.erase(person);
            controller.ReportProblem(DeletionProblem(person));
        }
    }
}

void CRegisterWatcher::RetryDeletions()
{
    CPublicClientController& controller = *CPublicClientController::Instance();
    std::set<std::string> unfinished;
    for (const std::string& person : m_pendingDeletions) {
        Fondel::CHeldLines held;
        if (!controller.RetryDeletions({person}).empty()) {
            unfinished.insert(person);
            // The first failure is logged and shown already. A try that fails as the one before it did adds nothing,
            // lest a lasting fault write its lines several times a second.
            std::vector<std::string> said = held.Texts();
            if (const auto last = m_failuresSaid.find(person); last != m_failuresSaid.end() && last->second != said)
                held.Release();
            m_failuresSaid[person] = std::move(said);
            continue;
        }
        held.Release();
        Fondel::Log().Info("Host", "The attendance data of the deleted person \"" + person + "\" is deleted.");
        controller.WithdrawProblem(DeletionProblem(person));
    }
    std::erase_if(m_failuresSaid, [&](const auto& entry) { return !unfinished.contains(entry.first); });
    m_pendingDeletions = std::move(unfinished);
}

void CRegisterWatcher::Save()
{
    m_isSaveHeldBack = !m_pendingDeletions.empty();
    if (m_isSaveHeldBack)
        return;
    try {
        Pellucor::WriteAcceptedRegister(m_accepted);
    } catch (const Pellucor::CFileError& error) {
        if (!std::exchange(m_isSavePending, true))
            CPublicClientController::Instance()->ReportProblem(std::string(error.what()) +
                                                               "; it is saved as soon as it can be");
        return;
    }
    if (std::exchange(m_isSavePending, false))
        Fondel::Log().Info("Host", "The accepted register is saved.");
}

} // namespace Host
