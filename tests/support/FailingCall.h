#pragma once

#include "Fondel/Singleton.h"

#include <QProcess>
#include <QString>

namespace Testing {

/// While it lives, every call of this process to rename an entry of the folder fails with EIO, as on a failing disk,
/// and every other call goes through. strace does this from the outside; the process is its own again afterwards.
class CFailingRename : private Fondel::CNoncopyable
{
public:
    explicit CFailingRename(const QString& folder);
    ~CFailingRename();

private:
    QProcess m_tracer;
};

} // namespace Testing
