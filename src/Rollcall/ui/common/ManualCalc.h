#pragma once

class QDate;
class QWidget;

namespace Rollcall {

/// Checks the period, collects its swipes and recalculates it behind the wait dialog, and tells the user the outcome.
void RunManualCalc(QWidget* page, const QDate& begin, const QDate& end);

} // namespace Rollcall
