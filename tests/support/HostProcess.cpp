/*
 * Starts programs from the test's own folder, directly or under strace, and collects their exit
 * status and output. CFailingCall and CDelayedCall do not touch a process themselves: they fill
 * the shared list of strace options, which Launch reads, so they must be alive when a program is
 * started. ProgramID then finds the real program behind the tracer, so that signals and checks
 * reach it. CHostProcess learns that its host is ready from the log or from the signals the host
 * catches, and keeps the error output read along the way until Stop returns it.
 */
#include "support/HostProcess.h"

#include "Fondel/FileUtil.h"
#include "support/SiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <utility>

namespace Testing {

namespace {

QString Site()
{
    return QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8());
}

int LoggedStarts()
{
    return QByteArray::fromStdString(ReadFile(Site() + "rollcall.log")).count("[Host] Started");
}

/// The options of strace while a CFailingCall lives.
QStringList tracing;

QString TraceFile()
{
    // The process ID keeps tests that run side by side from sharing a trace.
    return QDir::temp().filePath(QString("failing-calls-%1").arg(QCoreApplication::applicationPid()));
}

/// The leak checker of the sanitizer build cannot work in a traced process, and would end it with a failure of its own.
QStringList WithoutLeakChecker()
{
    // Of options given twice the sanitizer takes the last, so the appended one wins. Without the
    // variable nothing is added.
    const QString options = qEnvironmentVariable("ASAN_OPTIONS");
    return options.isEmpty() ? QStringList{} : QStringList{"-E", "ASAN_OPTIONS=" + options + ":detect_leaks=0"};
}

void Launch(QProcess& process, const QString& program, const QStringList& arguments)
{
    const QString path = QCoreApplication::applicationDirPath() + "/" + program;
    if (tracing.isEmpty()) {
        process.start(path, arguments);
        return;
    }
    // The tracer times its delays by a clock of its own, which the test's fake one would stop.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Read before it is removed below: the tracer runs without the preloaded library, and -E gives
    // it back to the program alone.
    const QStringList clock = {"-E", "LD_PRELOAD=" + environment.value("LD_PRELOAD")};
    environment.remove("LD_PRELOAD");
    process.setProcessEnvironment(environment);
    process.start("strace", tracing + WithoutLeakChecker() + clock + QStringList{"--", path} + arguments);
}

/// Under strace the program is its only child.
pid_t ProgramID(const QProcess& process)
{
    const auto id = static_cast<pid_t>(process.processId());
    if (tracing.isEmpty())
        return id;
    // Until strace has started the program the list is empty, and the ID of strace itself is
    // returned.
    const std::string children = ReadFile(QString("/proc/%1/task/%1/children").arg(id));
    return children.empty() ? id : static_cast<pid_t>(std::stol(children));
}

bool HasEnded(const QProcess& process)
{
    return process.state() == QProcess::NotRunning;
}

Outcome WaitForEnd(QProcess& process)
{
    // UnknownError is what QProcess reports when nothing went wrong. A crash, a failed start or a
    // wait that ran out gives -1, whatever the exit code.
    const bool ended = WaitUntil([&] { return HasEnded(process); }) && process.error() == QProcess::UnknownError;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace

CFailingCall::CFailingCall(const QString& systemCalls, int n, const QStringList& paths, const QString& error)
{
    // A trace left from before would make HasStruck answer for an earlier failure.
    QFile::remove(TraceFile());
    // For "write", 3 and EIO the last option reads "inject=write:error=EIO:when=3". The options
    // are one list for the whole test process, so only one CFailingCall or CDelayedCall may live
    // at a time.
    tracing = QStringList{"-f",
                          "-qq",
                          "-y",
                          "-o",
                          TraceFile(),
                          "-e",
                          "trace=" + systemCalls,
                          "-e",
                          QString("inject=%1:error=%2:when=%3").arg(systemCalls, error).arg(n)};
    for (const QString& path : paths)
        tracing << "-P" << path;
}

CFailingCall::~CFailingCall()
{
    tracing.clear();
    QFile::remove(TraceFile());
}

bool CFailingCall::HasStruck() const
{
    return !StruckCall().empty();
}

std::string CFailingCall::StruckCall() const
{
    const std::string trace = ReadFile(TraceFile());
    const std::size_t struck = trace.find("(INJECTED)");
    if (struck == std::string::npos)
        return {};
    // The result runs from the start of the line up to the mark: "read\nwrite (INJECTED)" gives
    // "write ". No line break before the mark means that the first line was struck.
    const std::size_t line = trace.rfind('\n', struck);
    return trace.substr(line == std::string::npos ? 0 : line + 1, struck - (line == std::string::npos ? 0 : line + 1));
}

std::string CFailingCall::Calls() const
{
    return ReadFile(TraceFile());
}

CDelayedCall::CDelayedCall(const QString& systemCalls, std::chrono::milliseconds delay, const QString& path)
{
    // strace takes the delay in microseconds, so 250 ms become 250000. With the seccomp filter
    // only the chosen system calls stop for the tracer, and the others run at nearly full speed.
    tracing = QStringList{"-f",
                          "--seccomp-bpf",
                          "-qq",
                          "-o",
                          "/dev/null",
                          "-e",
                          "trace=" + systemCalls,
                          "-e",
                          QString("inject=%1:delay_exit=%2").arg(systemCalls).arg(delay.count() * 1000),
                          "-P",
                          path};
}

CDelayedCall::~CDelayedCall()
{
    tracing.clear();
}

Outcome RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    Launch(process, program, arguments);
    return WaitForEnd(process);
}

CHostProcess::~CHostProcess()
{
    // SIGKILL cannot be caught, so even a host that hangs does not outlive the test.
    if (!HasEnded(m_process))
        Stop(SIGKILL);
}

bool CHostProcess::Start(const QStringList& options)
{
    // Counted before the launch, as the log may hold earlier starts: with two in it, the third
    // tells that this host is up.
    const int earlierStarts = LoggedStarts();
    Launch(m_process, "rollcall-host", QStringList{"--site", Site()} + options);
    return WaitUntil([&] { return HasEnded(m_process) || LoggedStarts() > earlierStarts; }) && !HasEnded(m_process);
}

pid_t CHostProcess::ProcessID() const
{
    return ProgramID(m_process);
}

bool CHostProcess::StartUnlogged(const QStringList& options)
{
    Launch(m_process, "rollcall-host", QStringList{"--site", Site()} + options);
    // The signals that the process catches, as a mask of hexadecimal digits.
    const auto catchesSigterm = [&] {
        // Under strace, the tracer's own mask says nothing until the program is its child.
        const pid_t program = ProgramID(m_process);
        // Equal IDs mean that ProgramID has fallen back to the tracer.
        if (!tracing.isEmpty() && program == static_cast<pid_t>(m_process.processId()))
            return false;
        const QString status = QString("/proc/%1/status").arg(program);
        const QString caught = QString::fromStdString(ReadFile(status)).section("SigCgt:", 1).section('\n', 0, 0);
        // Signal n is bit n - 1 of the mask. SIGTERM is 15, so a mask of 4000 in hexadecimal,
        // shifted right by 14, leaves 1.
        return (caught.trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1) & 1) == 1;
    };
    return WaitUntil([&] { return HasEnded(m_process) || catchesSigterm(); }) && !HasEnded(m_process);
}

std::string CHostProcess::Errors()
{
    // Reading takes the text out of the process, so it is gathered here, and repeated calls return
    // all of it.
    return m_errors += m_process.readAllStandardError().toStdString();
}

bool CHostProcess::RefusesTheRegister(const std::string& refusal)
{
    const std::string said = refusal + "; the last accepted register stays in force";
    return WaitUntil([&] { return Errors().find(said) != std::string::npos; });
}

Outcome CHostProcess::Stop(int signal)
{
    // The signal goes to the program, not to strace, which ends by itself after it.
    if (!HasEnded(m_process))
        kill(ProgramID(m_process), signal);
    Outcome outcome = WaitForEnd(m_process);
    // Puts back in front what Errors has already read, and empties the store for another start.
    outcome.Errors.insert(0, std::exchange(m_errors, {}));
    return outcome;
}

} // namespace Testing
