#include "Fondel/Log.h"

#include "Fondel/FileUtil.h"
#include "Fondel/PlainText.h"

#include <log4cxx/helpers/pool.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggingevent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <system_error>
#include <utility>

namespace Fondel {

namespace {
thread_local CHeldLines* heldLines = nullptr;
}

struct CHeldLines::Line
{
    log4cxx::LevelPtr Level;
    std::string Tag;
    std::string Message;
    std::source_location Where;
};

namespace details {

class CLog::CFile
{
public:
    /// Unless told that it is configured, log4cxx reads a configuration file from the working folder, which could
    /// send every line elsewhere or add a line to any file.
    CFile() { log4cxx::LogManager::getLoggerRepository()->setConfigured(true); }

    ~CFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    void Write(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& message, Location where)
    {
        if (heldLines) {
            heldLines->m_lines.push_back({level, tag, message, where});
            return;
        }
        const std::lock_guard lock(m_mutex);
        if (m_descriptor < 0 && !Open())
            return;
        if (m_size >= LargestFile && MoveAside() && !Open())
            return;
        WriteLine(Formatted(level, tag, message, where));
    }

private:
    /// At this size the log is moved aside, before its next line; the newest of the moved ones ends in ".1".
    static constexpr off_t LargestFile = off_t(5) << 20;
    static constexpr int KeptFiles = 5;

    static std::string Path() { return FileUtil::GetCurExeDirUtf8() + "rollcall.log"; }

    static std::string KeptPath(int index) { return Path() + "." + std::to_string(index); }

    static std::string Formatted(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& message,
                                 Location where)
    {
        static const log4cxx::PatternLayout layout("%d{ISO8601} %-5p %m (%F:%L %M)%n");
        const char* file = log4cxx::spi::LocationInfo::calcShortFileName(where.file_name());
        // Texts may quote the site's files: a line break in one must not make a line of the log.
        const auto event = std::make_shared<log4cxx::spi::LoggingEvent>(
            "Rollcall", level, "[" + EscapeControls(tag) + "] " + EscapeControls(message),
            log4cxx::spi::LocationInfo(file, file, where.function_name(), static_cast<int>(where.line())));
        log4cxx::LogString line;
        log4cxx::helpers::Pool pool;
        layout.format(line, event, pool);
        return line;
    }

    /// Opens the log by its name, at the start and after each move, and only as the program's own. A link could send
    /// the lines into any file that the user may write, and so could a second name of a file elsewhere. A folder
    /// takes every line without a word, a FIFO would hold the program until somebody reads it, and whoever owns the
    /// file reads every line. A log of the program's own that others may read is made its owner's alone. The checks
    /// are made on the file opened, so that nothing put in its place meanwhile is written.
    bool Open()
    {
        const int descriptor =
            open(Path().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            ReportFailure(errno == ELOOP   ? "it is a link, which the log never follows"
                          : errno == ENXIO ? "it is not a regular file"
                                           : std::generic_category().message(errno));
            return false;
        }
        struct stat file = {};
        const bool isRegular = fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
        const std::string refusal =
            !isRegular                 ? "it is not a regular file"
            : file.st_uid != geteuid() ? "it is another user's"
            : file.st_nlink > 1        ? "it has more than one link, and may be a file outside the site"
            : (file.st_mode & 07777) != 0600 && fchmod(descriptor, 0600) != 0 ? std::generic_category().message(errno)
                                                                              : std::string();
        if (!refusal.empty()) {
            close(descriptor);
            ReportFailure(refusal);
            return false;
        }
        m_descriptor = descriptor;
        m_size = file.st_size;
        return true;
    }

    /// Moves the full log aside, and the earlier ones one place on; the oldest is dropped. While a file cannot be
    /// moved, the lines go on into the full log.
    bool MoveAside()
    {
        unlink(KeptPath(KeptFiles).c_str());
        for (int index = KeptFiles - 1; index >= 1; --index) {
            if (rename(KeptPath(index).c_str(), KeptPath(index + 1).c_str()) != 0 && errno != ENOENT)
                return false;
        }
        if (rename(Path().c_str(), KeptPath(1).c_str()) != 0)
            return false;
        close(std::exchange(m_descriptor, -1));
        return true;
    }

    /// One write a line, so that a line is whole in the file or missing.
    void WriteLine(const std::string& line)
    {
        for (std::size_t written = 0; written < line.size();) {
            const ssize_t count = write(m_descriptor, line.data() + written, line.size() - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                ReportFailure(std::generic_category().message(errno));
                return;
            }
            written += static_cast<std::size_t>(count);
            m_size += count;
        }
    }

    /// A log that fails is no place to say so. The user hears of it once, and the program goes on without it.
    void ReportFailure(const std::string& reason)
    {
        if (!std::exchange(m_hasFailed, true))
            std::cerr << program_invocation_short_name << ": " << Path() << " cannot be written (" << reason
                      << "); its lines are lost until it can be\n";
    }

    std::mutex m_mutex;
    int m_descriptor = -1;
    off_t m_size = 0;
    bool m_hasFailed = false;
};

CLog::CLog() : m_file(std::make_unique<CFile>()) {}

CLog::~CLog() = default;

void CLog::Debug(const std::string& tag, const std::string& message, Location where)
{
    m_file->Write(log4cxx::Level::getDebug(), tag, message, where);
}

void CLog::Info(const std::string& tag, const std::string& message, Location where)
{
    m_file->Write(log4cxx::Level::getInfo(), tag, message, where);
}

void CLog::Error(const std::string& tag, const std::string& message, Location where)
{
    m_file->Write(log4cxx::Level::getError(), tag, message, where);
}

void CLog::Fatal(const std::string& tag, const std::string& message, Location where)
{
    m_file->Write(log4cxx::Level::getFatal(), tag, message, where);
}

} // namespace details

CHeldLines::CHeldLines() : m_outer(std::exchange(heldLines, this)) {}

CHeldLines::~CHeldLines()
{
    if (heldLines == this)
        heldLines = m_outer;
}

std::vector<std::string> CHeldLines::Texts() const
{
    std::vector<std::string> texts;
    for (const Line& line : m_lines)
        texts.push_back("[" + line.Tag + "] " + line.Message);
    return texts;
}

void CHeldLines::Release()
{
    if (heldLines == this)
        heldLines = m_outer;
    for (const Line& line : std::exchange(m_lines, {}))
        Log().m_file->Write(line.Level, line.Tag, line.Message, line.Where);
}

} // namespace Fondel
