#pragma once

#include "Fondel/Singleton.h"

#include <QProcess>
#include <QString>

#include <sys/types.h>

namespace Testing {

/// While it lives, every call of the process to one of the system calls (strace's names, "pwrite64,write") that
/// concerns the path fails with EIO, as on a failing disk, and every other call goes through. strace does this from
/// the outside; the process is its own again afterwards.
class CFailingCallsOf : private Fondel::CNoncopyable
{
public:
    CFailingCallsOf(pid_t process, const QString& calls, const QString& path);
    ~CFailingCallsOf();

private:
    QProcess m_tracer;
};

/// While it lives, every call of this process to rename an entry of the folder fails with EIO.
class CFailingRename : public CFailingCallsOf
{
public:
    explicit CFailingRename(const QString& folder);
};

} // namespace Testing
