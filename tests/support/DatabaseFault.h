#pragma once

#include "Fondel/Singleton.h"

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

/// Lets faults reach the connections opened from now on. The site fixture calls it.
void PrepareDatabaseFaults();

} // namespace Testing
