#include "Host/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <semaphore.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <tuple>

namespace Host {

namespace {

int wakeUp = -1;
sem_t signalled;

void OnSignal(int)
{
    const int error = errno;
    eventfd_write(wakeUp, 1);
    sem_post(&signalled);
    errno = error;
}

/// A read of a hung network share does not return, and the stop would wait for it without end. What is stored is
/// stored whole at any moment, so the program may end without it; work not finished by then is not stored.
void EndWhenTheStopHangs()
{
    while (sem_wait(&signalled) != 0) {
    }
    std::this_thread::sleep_for(LongestStop);
    constexpr std::string_view line =
        "rollcall-host: ended without waiting for work that did not stop in time, such as "
        "the read of a file that does not end; what it had not stored is not stored\n";
    std::ignore = write(STDERR_FILENO, line.data(), line.size());
    _exit(EXIT_FAILURE);
}

} // namespace

void QuitOnSignal()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    sem_init(&signalled, 0, 0);
    std::thread(EndWhenTheStopHangs).detach();

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace Host
