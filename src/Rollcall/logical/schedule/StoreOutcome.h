#pragma once

#include "logical/database/DatabaseConnection.h"

#include <optional>

namespace Rollcall {

/// What a store operation that applies rules did. A refusal names the first rule that failed; it leaves the store
/// as it was, and so does a write that failed.
template <class TRefusal>
struct StoreOutcome
{
    std::optional<TRefusal> Refusal;
    bool Stored = false;

    static StoreOutcome Refused(TRefusal refusal) { return {std::move(refusal), false}; }
    static StoreOutcome Written(bool stored) { return {std::nullopt, stored}; }

    /// Checks and writes in one transaction, so that no other writer changes what the check read before the write.
    /// A refusal writes nothing and leaves an enclosing transaction free to go on.
    template <class TCheck, class TWrite>
    static StoreOutcome CheckedWrite(TCheck check, TWrite write)
    {
        std::optional<TRefusal> refusal;
        const bool stored = InTransaction([&] {
            refusal = check();
            return refusal || write();
        });
        return refusal ? Refused(std::move(*refusal)) : Written(stored);
    }
};

} // namespace Rollcall
