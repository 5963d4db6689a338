#pragma once

#include "Fondel/Singleton.h"

#include <memory>
#include <source_location>
#include <string>

namespace Fondel {

namespace details {

/// The program's log: the rolling file "rollcall.log" in the program folder, created by the first line.
class CLog : public CSingleton<CLog>
{
public:
    using Location = std::source_location;

    CLog();
    ~CLog();

    void Debug(const std::string& tag, const std::string& message, Location where = Location::current());
    void Info(const std::string& tag, const std::string& message, Location where = Location::current());
    void Error(const std::string& tag, const std::string& message, Location where = Location::current());
    void Fatal(const std::string& tag, const std::string& message, Location where = Location::current());

private:
    class CFile;
    std::unique_ptr<CFile> m_file;
};

} // namespace details

inline details::CLog& Log()
{
    return *details::CLog::Instance();
}

} // namespace Fondel
