#include "Fondel/WholeFile.h"

#include "Fondel/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <tuple>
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

/// The drafts that writers of this process are writing. One of this process's number that is not among them was left
/// by an earlier process that had the same number. Each name is this process's alone, whatever its folder.
std::mutex draftsMutex;
std::set<std::string> openDrafts;

/// The number of the process that wrote a draft of that name, or 0 for a name that no writer gives.
pid_t WriterOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return 0;
    const char* at = name.data() + prefix.size();
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    unsigned counter = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && (at == end || *at++ != '-'))
            return 0;
        const auto read = part == 0 ? std::from_chars(at, end, writer) : std::from_chars(at, end, counter);
        if (read.ec != std::errc())
            return 0;
        at = read.ptr;
    }
    return at == end ? writer : 0;
}

/// A process that was killed, or lost its power, while it wrote the target left its draft beside it.
void RemoveLeftDrafts(int folder, const std::string& name)
{
    // A descriptor of its own, whose place in the listing no other reader moves.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const std::string prefix = DraftPrefix(name);
    const std::lock_guard lock(draftsMutex);
    while (const dirent* entry = readdir(entries)) {
        const std::string found = entry->d_name;
        const pid_t writer = WriterOf(found, prefix);
        struct stat file = {};
        if (writer <= 0 || fstatat(folder, found.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode))
            continue;
        const bool isLeft = writer == getpid() ? !openDrafts.contains(found) : kill(writer, 0) != 0 && errno == ESRCH;
        if (isLeft)
            unlinkat(folder, found.c_str(), 0);
    }
    closedir(entries);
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
    {
        const std::lock_guard lock(draftsMutex);
        for (int attempt = 0; m_file < 0 && attempt < MostDraftNamesTried; ++attempt) {
            m_draft = DraftName(m_name, attempt);
            m_file = openat(m_folder, m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (m_file < 0 && errno != EEXIST)
                break;
        }
        if (m_file >= 0)
            openDrafts.insert(m_draft);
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
    const int file = std::exchange(m_file, -1);
    if (close(file) != 0)
        return Fail();
    if (m_draft.empty())
        return true;
    if (renameat(m_folder, m_draft.c_str(), m_folder, m_name.c_str()) != 0)
        return Fail();
    Forget(std::exchange(m_draft, {}));
    // The file is in place by now; only its new name might not survive a power cut.
    std::ignore = fsync(m_folder);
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
    if (m_file >= 0)
        close(std::exchange(m_file, -1));
    if (!m_draft.empty()) {
        unlinkat(m_folder, m_draft.c_str(), 0);
        Forget(std::exchange(m_draft, {}));
    }
}

void CWholeFile::Forget(const std::string& draft)
{
    const std::lock_guard lock(draftsMutex);
    openDrafts.erase(draft);
}

} // namespace Fondel
