/*
 * Formats times with leading zeros and without seconds; an invalid time yields empty text.
 */
#include "schedule/TimePeriodView.h"

namespace HalvexGUIToolkit {

QString FormatTimeOfDay(const QTime& time)
{
    return time.toString("HH:mm");
}

QString FormatTimeSpan(const QTime& begin, const QTime& end)
{
    return FormatTimeOfDay(begin) + '-' + FormatTimeOfDay(end);
}

} // namespace HalvexGUIToolkit
