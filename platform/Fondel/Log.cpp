#include "Fondel/Log.h"

#include "Fondel/FileUtil.h"

#include <log4cxx/helpers/loglog.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

#include <mutex>

namespace Fondel::details {

class CLog::CFile
{
public:
    void Write(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& message, Location where)
    {
        const std::lock_guard lock(m_mutex);
        if (m_logger->getAllAppenders().empty())
            m_logger->addAppender(OpenAppender());

        const char* file = log4cxx::spi::LocationInfo::calcShortFileName(where.file_name());
        m_logger->forcedLog(level, "[" + tag + "] " + message,
                            {file, file, where.function_name(), static_cast<int>(where.line())});
    }

private:
    static log4cxx::AppenderPtr OpenAppender()
    {
        // A log that cannot be written must not add its own complaints to the program's error output.
        log4cxx::helpers::LogLog::setQuietMode(true);

        const auto appender = std::make_shared<log4cxx::rolling::RollingFileAppender>();
        appender->setLayout(std::make_shared<log4cxx::PatternLayout>("%d{ISO8601} %-5p %m (%F:%L %M)%n"));
        appender->setFile(FileUtil::GetCurExeDirUtf8() + "rollcall.log");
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

} // namespace Fondel::details
