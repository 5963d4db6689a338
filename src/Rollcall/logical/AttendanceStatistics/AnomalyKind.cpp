/*
 * Turns an anomaly kind into its translated text by using the enum value as an index into texts,
 * so the array must keep the order of AnomalyKind.
 */
#include "logical/AttendanceStatistics/AnomalyKind.h"

#include <QCoreApplication>

namespace Rollcall {

std::string AnomalyText(AnomalyKind kind)
{
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("CAttendanceCalculator", "Late"),
        QT_TRANSLATE_NOOP("CAttendanceCalculator", "Early"),
        QT_TRANSLATE_NOOP("CAttendanceCalculator", "Absentee"),
        QT_TRANSLATE_NOOP("CAttendanceCalculator", "Lack of time"),
    };
    return QCoreApplication::translate("CAttendanceCalculator", texts[static_cast<int>(kind)]).toStdString();
}

} // namespace Rollcall
