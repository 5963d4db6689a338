#pragma once

#include "Fondel/Singleton.h"

#include <QProcess>

#include <chrono>
#include <csignal>
#include <string>

namespace Testing {

/// What a program left behind. The status is -1 when it crashed or did not end.
struct Outcome
{
    int Status = -1;
    std::string Output;
    std::string Errors;
};

/// While it lives, the programs that the test starts run under strace, and the n-th of their calls of each of the
/// system calls fails with the error, EIO as a failing disk would make it or ENOSPC as a full one. With paths, only
/// calls on those files count.
class CFailingCall : private Fondel::CNoncopyable
{
public:
    CFailingCall(const QString& systemCalls, int n, const QStringList& paths = {}, const QString& error = "EIO");
    ~CFailingCall();

    /// Whether a call failed in the programs run so far.
    bool HasStruck() const;
    /// The call that failed, as strace shows it, with the files of its descriptors in angle brackets; empty when none
    /// has.
    std::string StruckCall() const;
    /// Every call traced in the programs run so far, in the same form.
    std::string Calls() const;
};

/// While it lives, the programs that the test starts run under strace, and each of their calls of the system calls on
/// the path returns only after the delay, in which the test may change what the program meets next.
class CDelayedCall : private Fondel::CNoncopyable
{
public:
    CDelayedCall(const QString& systemCalls, std::chrono::milliseconds delay, const QString& path);
    ~CDelayedCall();
};

/// Runs one of the programs beside the test's own to its end.
Outcome RunProgram(const QString& program, const QStringList& arguments);

/// The real rollcall-host on the test's site, under the test's clock. Tests that use it belong in tests/host.
/// The site needs its register first: Pellucor::WriteRegisterFiles(SmallCompany()).
class CHostProcess
{
public:
    ~CHostProcess();

    /// Returns once the page is shown; false when the host ended instead.
    [[nodiscard]] bool Start(const QStringList& options = {});
    /// For a host whose log cannot tell that the page is shown: returns once a signal would stop it cleanly.
    [[nodiscard]] bool StartUnlogged(const QStringList& options = {});
    /// What it has written to its error output so far.
    std::string Errors();
    /// Waits until it says that it refused a register file for that reason and kept its last accepted register.
    [[nodiscard]] bool RefusesTheRegister(const std::string& refusal);
    pid_t ProcessID() const;
    Outcome Stop(int signal = SIGTERM);

private:
    QProcess m_process;
    std::string m_errors;
};

} // namespace Testing
