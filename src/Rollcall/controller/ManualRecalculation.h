#pragma once

#include "logical/database/DateHelpers.h"

#include <QString>

#include <vector>

namespace Rollcall {

/// Why the period may not be recalculated by hand; empty when it may.
QString CheckManualCalcPeriod(const QDate& begin, const QDate& end);

/// Collects the swipes of the period and of the days before and after it, then calculates every day of the period
/// whose swipes, and those of the days it reads, are collected after they ended. Returns the days whose collection or
/// calculation failed, and those not calculated for want of swipes, in calendar order; the other days stay stored.
/// It waits for the host, so it belongs on a worker thread.
std::vector<TimeT> RecalculateManually(const QDate& begin, const QDate& end);

/// The message that ends a manual recalculation.
QString ManualCalcResultText(const std::vector<TimeT>& failedDays);

} // namespace Rollcall
