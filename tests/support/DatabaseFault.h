#pragma once

#include "Fondel/Singleton.h"

#include <functional>

namespace Testing {

/// While it lives, makes one statement of this process fail inside SQLite, as a failing disk would.
///
///     for (int step = 0;; ++step) {
///         const CDatabaseFault fault(CDatabaseFault::Write, step);
///         const bool stored = Save();
///         ASSERT_NE(stored, fault.HasStruck());
///         if (stored)
///             break;
///         ExpectNothingChanged();
///     }
class CDatabaseFault : private Fondel::CNoncopyable
{
public:
    enum Kind
    {
        Write,  ///< an insert, update or delete, or the commit of a transaction that wrote
        Commit, ///< such a commit only
        Read,   ///< a select
        LogSync ///< the sync of the write-ahead log at a commit, when SQLite has already written the transaction to it
    };

    /// Lets `passing` statements of the kind through and fails the next one.
    explicit CDatabaseFault(Kind kind, int passing = 0);
    ~CDatabaseFault();

    bool HasStruck() const;
};

/// While it lives, runs the action whenever a connection of this process begins a transaction: on the thread that
/// begins it, as it begins, before the connection asks for the file's write lock.
class CBeginWatch : private Fondel::CNoncopyable
{
public:
    explicit CBeginWatch(std::function<void()> onBegin);
    ~CBeginWatch();
};

/// Lets faults and watches reach the connections opened from now on. The site fixture calls it.
void PrepareDatabaseFaults();

} // namespace Testing
