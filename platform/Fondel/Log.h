#pragma once

#include "Fondel/Singleton.h"

#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace Fondel {

class CHeldLines;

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
    friend class Fondel::CHeldLines;
    class CFile;
    std::unique_ptr<CFile> m_file;
};

} // namespace details

/// While it lives, keeps back what this thread logs, so that its owner may judge whether it says anything new.
/// Lines that are not released are dropped.
class CHeldLines : private CNoncopyable
{
public:
    CHeldLines();
    ~CHeldLines();

    /// The tags and texts of the lines, in their order.
    std::vector<std::string> Texts() const;
    /// Writes the lines to the log, and holds none from then on.
    void Release();

private:
    friend class details::CLog;
    struct Line;
    std::vector<Line> m_lines;
    CHeldLines* m_outer;
};

inline details::CLog& Log()
{
    return *details::CLog::Instance();
}

} // namespace Fondel
