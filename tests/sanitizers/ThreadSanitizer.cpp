// Qt is not built with the thread sanitizer, which therefore cannot see that Qt hands calls from one thread to another
// under a lock. This file stands in front of the two ways in which we do that, and tells it.

#include <QThreadPool>
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

char poolQueue;

/// Orders the making of a posted call, the call itself and its deletion, which falls to either thread.
class CPostedCall : public QtPrivate::QSlotObjectBase
{
public:
    explicit CPostedCall(QSlotObjectBase* call) : QSlotObjectBase(&Dispatch), m_call(call) { __tsan_release(this); }

private:
    static void Dispatch(int operation, QSlotObjectBase* base, QObject* receiver, void** arguments, bool*)
    {
        auto* self = static_cast<CPostedCall*>(base);
        __tsan_acquire(self);
        if (operation == Call) {
            self->m_call->call(receiver, arguments);
            __tsan_release(self);
        } else if (operation == Destroy) {
            self->m_call->destroyIfLastRef();
            delete self;
        }
    }

    QSlotObjectBase* const m_call;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* call, Qt::ConnectionType type,
                                   void* result)
{
    const auto original = reinterpret_cast<decltype(&invokeMethodImpl)>(
        dlsym(RTLD_NEXT,
              "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    return original(object, new CPostedCall(call), type, result);
}

void QThreadPool::start(std::function<void()> work, int priority)
{
    QRunnable* task = QRunnable::create([work = std::move(work)] {
        __tsan_acquire(&poolQueue);
        work();
    });
    __tsan_release(&poolQueue);
    start(task, priority);
}

extern "C" const char* __tsan_default_options()
{
    // A suppression can only match a stack that is still in the history.
    return "history_size=7:second_deadlock_stack=1";
}

extern "C" const char* __tsan_default_suppressions()
{
    return
        // What these libraries themselves copy and free, in an order kept by atomics that the sanitizer cannot see.
        // Our code that they call back is checked as usual.
        "called_from_lib:libQt5Core.so.5\n"
        "called_from_lib:libQt5Gui.so.5\n"
        "called_from_lib:libQt5Widgets.so.5\n"
        "called_from_lib:libsqlite3.so.0\n"
        // The copy that Qt makes of a queued signal's argument.
        "race:QtMetaTypePrivate::QMetaTypeFunctionHelper*::Construct\n";
}
