#include "support/FailingCall.h"

#include "support/SiteTest.h"

#include <QCoreApplication>

#include <stdexcept>

namespace Testing {

CFailingCallsOf::CFailingCallsOf(pid_t process, const QString& calls, const QString& path)
{
    // The tracer needs no clock of the test's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LD_PRELOAD");
    m_tracer.setProcessEnvironment(environment);
    m_tracer.start("strace", {"-f", "-p", QString::number(process), "-o", "/dev/null", "-P", path, "-e",
                              "trace=" + calls, "-e", "inject=" + calls + ":error=EIO"});
    // It says so once it holds every thread.
    QByteArray said;
    const bool attached = WaitUntil([&] {
        said += m_tracer.readAllStandardError();
        return said.contains("attached") || m_tracer.state() == QProcess::NotRunning;
    });
    if (!attached || m_tracer.state() == QProcess::NotRunning)
        throw std::runtime_error("strace did not attach: " + said.toStdString());
}

CFailingCallsOf::~CFailingCallsOf()
{
    // On SIGTERM strace lets go of the process, which goes on as if nothing had happened.
    m_tracer.terminate();
    m_tracer.waitForFinished();
}

CFailingRename::CFailingRename(const QString& folder)
    : CFailingCallsOf(static_cast<pid_t>(QCoreApplication::applicationPid()), "rename,renameat,renameat2", folder)
{
}

} // namespace Testing
