/*
 * Translates between lists of time period IDs and the rows of a ScheduleFrame, where a row is a
 * day counted from 0.
 */
#include "ui/schedule/FramePeriods.h"

#include "logical/schedule/TimePeriodManager.h"
#include "logical/schedule/TimePeriodViews.h"

namespace Rollcall {

using HalvexGUIToolkit::ScheduleFrame;

// ShowCycle passes the unit on as a plain int, so the two sets of numbers must agree.
static_assert(static_cast<int>(CycleUnit::Day) == ScheduleFrame::DayCycle &&
              static_cast<int>(CycleUnit::Week) == ScheduleFrame::WeekCycle &&
              static_cast<int>(CycleUnit::Month) == ScheduleFrame::MonthCycle);

void PlaceTimePeriods(ScheduleFrame& frame, int day, const std::vector<std::string>& periodIDs)
{
    for (const std::string& id : periodIDs) {
        if (CTimePeriodManager::Instance()->HasTimePeriod(id))
            frame.AddPeriod(day, MakeTimePeriodView(id));
    }
}

void PlaceShiftDays(ScheduleFrame& frame, const std::vector<ShiftDetailParam>& days)
{
    frame.ClearTimePeriods();
    // The position in the vector is the day: days[0] goes to row 0, and a day without periods
    // still uses up its row.
    int row = 0;
    for (const ShiftDetailParam& day : days)
        PlaceTimePeriods(frame, row++, day.TimePeriods);
}

std::vector<std::string> GetPlacedPeriodIDs(const ScheduleFrame& frame, int day)
{
    std::vector<TimePeriodView> views;
    frame.GetDayTimePeriods(day, views);
    std::vector<std::string> ids;
    for (const TimePeriodView& view : views)
        ids.push_back(view.ID);
    return ids;
}

void ShowCycle(ScheduleFrame& frame, CycleUnit unit, int count)
{
    frame.OnLoadTemplate(static_cast<int>(unit), count);
    // Rows count from 0, so the day count is the index of the row after the cycle: with 7 days,
    // rows 0 to 6 are the cycle and row 7 is optional.
    frame.SetOptionalRows({frame.GetDayCount()});
    frame.UpdateRowVisibility();
}

} // namespace Rollcall
