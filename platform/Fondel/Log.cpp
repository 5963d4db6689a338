#include "Fondel/Log.h"

#include "Fondel/FileUtil.h"
#include "Fondel/PlainText.h"

#include <log4cxx/helpers/loglog.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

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
    void Write(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& message, Location where)
    {
        if (heldLines) {
            heldLines->m_lines.push_back({level, tag, message, where});
            return;
        }
        const std::lock_guard lock(m_mutex);
        if (m_logger->getAllAppenders().empty()) {
            if (const std::string refusal = CheckFile(); !refusal.empty()) {
                ReportFailure(refusal);
                return;
            }
            m_logger->addAppender(OpenAppender());
            if (access(Path().c_str(), W_OK) != 0)
                ReportFailure(std::generic_category().message(errno));
        }

        const char* file = log4cxx::spi::LocationInfo::calcShortFileName(where.file_name());
        try {
            // Texts may quote the site's files: a line break in one must not make a line of the log.
            m_logger->forcedLog(level, "[" + EscapeControls(tag) + "] " + EscapeControls(message),
                                {file, file, where.function_name(), static_cast<int>(where.line())});
        } catch (const std::exception& error) {
            ReportFailure(ReasonOf(error));
        }
    }

private:
    static std::string Path() { return FileUtil::GetCurExeDirUtf8() + "rollcall.log"; }

    /// Why the log may not be opened, or nothing. A link could send the lines into any file that the user may write,
    /// and log4cxx would follow it; so could a second name of a file elsewhere. A folder takes every line without a
    /// word, a FIFO would hold the program until somebody reads it, and whoever owns the file reads every line. A log
    /// of the program's own that others may read is made its owner's alone.
    static std::string CheckFile()
    {
        const int descriptor = open(Path().c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT)
            return {};
        if (descriptor < 0 && errno == ELOOP)
            return "it is a link, which the log never follows";
        if (descriptor < 0 && errno == ENXIO)
            return "it is not a regular file";
        if (descriptor < 0)
            return std::generic_category().message(errno);
        struct stat file = {};
        const bool isRegular = fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
        const std::string refusal =
            !isRegular                 ? "it is not a regular file"
            : file.st_uid != geteuid() ? "it is another user's"
            : file.st_nlink > 1        ? "it has more than one link, and may be a file outside the site"
            : (file.st_mode & 07777) != 0600 && fchmod(descriptor, 0600) != 0 ? std::generic_category().message(errno)
                                                                              : std::string();
        close(descriptor);
        return refusal;
    }

    /// log4cxx gives "IO Exception : status code = 28(No space left on device)".
    static std::string ReasonOf(const std::exception& error)
    {
        const std::string_view text = error.what();
        const std::size_t open = text.rfind('(');
        return std::string(text.ends_with(')') && open != text.npos ? text.substr(open + 1, text.size() - open - 2)
                                                                    : text);
    }

    /// A log that fails is no place to say so. The user hears of it once, and the program goes on without it.
    void ReportFailure(const std::string& reason)
    {
        if (!std::exchange(m_hasFailed, true))
            std::cerr << program_invocation_short_name << ": " << Path() << " cannot be written (" << reason
                      << "); its lines are lost until it can be\n";
    }

    static log4cxx::AppenderPtr OpenAppender()
    {
        // A log that cannot be written must not add its own complaints to the program's error output.
        log4cxx::helpers::LogLog::setQuietMode(true);

        const auto appender = std::make_shared<log4cxx::rolling::RollingFileAppender>();
        appender->setLayout(std::make_shared<log4cxx::PatternLayout>("%d{ISO8601} %-5p %m (%F:%L %M)%n"));
        appender->setFile(Path());
        appender->setEncoding("UTF-8");
        appender->setMaxFileSize("5MB");
        appender->setMaxBackupIndex(5);
        log4cxx::helpers::Pool pool;
        appender->activateOptions(pool);
        return appender;
    }

    /// Unless told that it is configured, log4cxx reads a configuration file from the working folder, which could
    /// send every line elsewhere or add a line to any file.
    static log4cxx::LoggerPtr OwnLogger()
    {
        log4cxx::LogManager::getLoggerRepository()->setConfigured(true);
        return log4cxx::Logger::getLogger("Rollcall");
    }

    std::mutex m_mutex;
    log4cxx::LoggerPtr m_logger = OwnLogger();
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
