#include "Fondel/WholeFile.h"

#include "Fondel/FileUtil.h"
#include "Fondel/OpenFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Fondel {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BufferSize = 64 << 10;
constexpr int MostDraftNamesTried = 100;
constexpr std::size_t MostKeptOfName = 100;

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

/// What every draft of the target begins with; the writer's process number and two counters follow.
std::string DraftPrefix(const std::string& name)
{
    return name.substr(0, MostKeptOfName) + ".new-";
}

/// A name beside the target that no other writer of this process or of another one picks at the same time. It is
/// shorter than the longest file name.
std::string DraftName(const std::string& name, int attempt)
{
    static std::atomic<unsigned> drafts = 0;
    return DraftPrefix(name) + std::to_string(getpid()) + "-" + std::to_string(drafts++) + "-" +
           std::to_string(attempt);
}

/// Whether a name is one that DraftName gives for the target.
bool IsDraftName(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    const char* at = name.data() + prefix.size();
    const char* const end = name.data() + name.size();
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && (at == end || *at++ != '-'))
            return false;
        unsigned number = 0;
        const auto read = std::from_chars(at, end, number);
        if (read.ec != std::errc())
            return false;
        at = read.ptr;
    }
    return at == end;
}

/// A writer holds a lock on its draft until it is done, and the system lets go of it when the writer ends, however it
/// ends, and at a power cut. The number of the process in the draft's name tells nothing: once that process has ended,
/// the number goes to the next process or thread, and after a restart to any. A draft that is free is taken for this
/// moment, and removed while it is held, so that a writer that is just making it sees it gone and makes another one.
void RemoveIfLeft(int folder, const std::string& draft)
{
    const int file = openat(folder, draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat opened = {};
    struct stat named = {};
    if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 &&
        fstatat(folder, draft.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev)
        unlinkat(folder, draft.c_str(), 0);
    close(file);
}

/// A process that was killed, or lost its power, while it wrote the target left its draft beside it.
void RemoveLeftDrafts(int folder, const std::string& name)
{
    const std::string prefix = DraftPrefix(name);
    for (const std::string& found : ListFolder(folder)) {
        struct stat file = {};
        if (IsDraftName(found, prefix) && fstatat(folder, found.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(file.st_mode))
            RemoveIfLeft(folder, found);
    }
}

/// Takes the lock that tells others that the draft is at work. False when somebody took the draft for a left one
/// before that.
bool HoldDraft(int file)
{
    struct stat draft = {};
    // Where the file system has no locks, no draft is taken for a left one either.
    if (flock(file, LOCK_EX) != 0)
        return true;
    return fstat(file, &draft) == 0 && draft.st_nlink > 0;
}

} // namespace

CWholeFile::CWholeFile(const std::string& path, int folder) : m_target(path), m_name(fs::path(path).filename().string())
{
    const fs::path target(path);
    m_folder = folder >= 0                ? fcntl(folder, F_DUPFD_CLOEXEC, 0)
               : target.has_parent_path() ? open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                          : open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        Fail();
        return;
    }
    struct stat existing = {};
    const bool exists = fstatat(m_folder, m_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(existing.st_mode)) {
        Refuse(FileUtil::LinkRefusal(path));
        return;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        // A FIFO that nobody reads is refused at once rather than waited for.
        m_file = openat(m_folder, m_name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (m_file < 0 || fcntl(m_file, F_SETFL, 0) != 0)
            Fail();
        return;
    }

    RemoveLeftDrafts(m_folder, m_name);
    for (int attempt = 0; m_file < 0 && attempt < MostDraftNamesTried; ++attempt) {
        m_draft = DraftName(m_name, attempt);
        m_file = openat(m_folder, m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_file < 0 && errno != EEXIST)
            break;
        if (m_file >= 0 && !HoldDraft(m_file))
            close(std::exchange(m_file, -1));
    }
    if (m_file < 0) {
        m_draft.clear();
        Fail();
    }
}

CWholeFile::~CWholeFile()
{
    Discard();
    if (m_folder >= 0)
        close(m_folder);
}

bool CWholeFile::Write(std::string_view bytes)
{
    if (m_failed)
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < BufferSize || Flush();
}

bool CWholeFile::Commit()
{
    if (m_failed || !Flush())
        return false;
    // A device has nothing to sync.
    if (fsync(m_file) != 0 && !(m_draft.empty() && (errno == EINVAL || errno == EROFS)))
        return Fail();
    if (m_draft.empty()) {
        const int file = std::exchange(m_file, -1);
        return close(file) == 0 || Fail();
    }
    // Renamed while it is held, lest another writer take it for a left draft. Every byte has reached the disk.
    if (renameat(m_folder, m_draft.c_str(), m_folder, m_name.c_str()) != 0)
        return Fail();
    m_draft.clear();
    close(std::exchange(m_file, -1));
    // The file is in place by now; only its new name might not survive a power cut.
    if (fsync(m_folder) != 0) {
        const fs::path folder = fs::path(m_target).parent_path();
        m_laterFailure = "cannot sync " + (folder.empty() ? std::string(".") : folder.string()) + ": " + Reason(errno);
    }
    return true;
}

bool CWholeFile::Flush()
{
    std::string_view rest = m_buffer;
    while (!rest.empty()) {
        const ssize_t written = write(m_file, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return Fail();
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    m_buffer.clear();
    return true;
}

bool CWholeFile::Fail()
{
    return Refuse(Reason(errno));
}

bool CWholeFile::Refuse(const std::string& reason)
{
    m_error = reason;
    m_failed = true;
    Discard();
    return false;
}

void CWholeFile::Discard()
{
    if (!m_draft.empty()) {
        unlinkat(m_folder, m_draft.c_str(), 0);
        m_draft.clear();
    }
    if (m_file >= 0)
        close(std::exchange(m_file, -1));
}

} // namespace Fondel
