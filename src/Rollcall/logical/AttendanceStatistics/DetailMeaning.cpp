#include "logical/AttendanceStatistics/DetailMeaning.h"

namespace Rollcall {

namespace {

/// Whether a status read on that side may belong to the wanted one.
bool BelongsTo(PunchSide side, PunchSide wanted)
{
    return side == wanted || side == PunchSide::Unknown;
}

} // namespace

DetailMeaning DetailMeaning::operator|(const DetailMeaning& other) const
{
    return {.Absent = Absent || other.Absent,
            .Late = Late || other.Late,
            .Early = Early || other.Early,
            .LackOfTime = LackOfTime || other.LackOfTime,
            .Leave = Leave || other.Leave,
            .Overtime = Overtime || other.Overtime,
            .Attended = Attended || other.Attended,
            .Filled = Filled || other.Filled};
}

// No default: a new status fails the build here until it is given its meaning. A stored value that is none of them
// means nothing.
DetailMeaning MeaningOf(WorkStatus status, PunchSide side)
{
    switch (status) {
    case WorkStatus::Normal:
    case WorkStatus::NotRequired:
        return {.Attended = true};
    case WorkStatus::Overtime:
        return {.Overtime = true};
    case WorkStatus::Late:
        return {.Late = BelongsTo(side, PunchSide::CheckIn)};
    case WorkStatus::EarlyLeave:
        return {.Early = BelongsTo(side, PunchSide::CheckOut)};
    case WorkStatus::NoValidPunch:
        return {.Absent = true};
    case WorkStatus::FilledCheckIn:
        return {.Attended = BelongsTo(side, PunchSide::CheckIn), .Filled = BelongsTo(side, PunchSide::CheckIn)};
    case WorkStatus::FilledCheckOut:
        return {.Attended = BelongsTo(side, PunchSide::CheckOut), .Filled = BelongsTo(side, PunchSide::CheckOut)};
    case WorkStatus::OnLeave:
        return {.Leave = true};
    }
    return {};
}

DetailMeaning MeaningOf(const AttendanceDetailParam& detail)
{
    DetailMeaning meaning =
        MeaningOf(detail.StartWorkStatus, PunchSide::CheckIn) | MeaningOf(detail.EndWorkStatus, PunchSide::CheckOut);
    meaning.LackOfTime = detail.LackOfTime > 0;
    return meaning;
}

DetailMeaning MeaningOf(const std::vector<WorkStatus>& statuses)
{
    DetailMeaning meaning;
    for (const WorkStatus status : statuses)
        meaning |= MeaningOf(status, PunchSide::Unknown);
    return meaning;
}

} // namespace Rollcall
