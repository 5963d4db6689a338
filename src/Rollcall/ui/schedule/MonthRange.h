#pragma once

class QDateEdit;

namespace Rollcall {

/// After one of two date edits has changed, silently moves the other so that the range is neither reversed nor
/// longer than a month.
void KeepWithinMonth(QDateEdit* begin, QDateEdit* end, const QDateEdit* changed);

} // namespace Rollcall
