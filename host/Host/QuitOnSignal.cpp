#include "Host/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <sys/eventfd.h>

#include <csignal>

namespace Host {

namespace {

int wakeUp = -1;

void OnSignal(int)
{
    const int error = errno;
    eventfd_write(wakeUp, 1);
    errno = error;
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

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace Host
