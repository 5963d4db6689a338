#pragma once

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
};

} // namespace Rollcall
