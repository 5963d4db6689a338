#include "logical/schedule/ShiftStore.h"

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PeriodOverlap.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

#include <QCoreApplication>

namespace Rollcall {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ShiftConfigDlg)
};

CShiftManager& Shifts()
{
    return *CShiftManager::Instance();
}

CTimePeriodManager& Periods()
{
    return *CTimePeriodManager::Instance();
}

std::optional<FormRefusal> CheckRoom(std::size_t stored, int more, int most, const QString& text)
{
    if (static_cast<int>(stored) + more > most)
        return FormRefusal{text.arg(most)};
    return std::nullopt;
}

} // namespace

std::optional<FormRefusal> CheckRoomForShifts(int more)
{
    return CheckRoom(Shifts().GetAllShifts().size(), more, MaxShifts,
                     Texts::tr("Up to %1 numbers of shift can be added."));
}

std::optional<FormRefusal> CheckRoomForTimePeriods(int more)
{
    return CheckRoom(Periods().GetAllTimePeriods().size(), more, MaxTimePeriods,
                     Texts::tr("Up to %1 numbers of time frame can be added."));
}

EntryOutcome SaveShift(const ShiftParam& shift)
{
    const ShiftBaseParam& base = shift.Base;
    if (auto refusal = CheckShift(base, Shifts().GetAllShifts()))
        return EntryOutcome::Refused(*refusal);
    if (Shifts().HasShift(base.ID))
        return EntryOutcome::Written(Shifts().ModifyShift(base, shift.Details));
    if (auto refusal = CheckRoomForShifts(1))
        return EntryOutcome::Refused(*refusal);
    return EntryOutcome::Written(Shifts().AddShift(base, shift.Details));
}

EntryOutcome SaveTimeFrame(const TimeFrameInput& input)
{
    const TimePeriodParam& period = input.Period;
    if (auto refusal = CheckTimeFrame(input, Periods().GetAllTimePeriods()))
        return EntryOutcome::Refused(*refusal);
    if (Periods().HasTimePeriod(period.ID)) {
        if (IsTimePeriodOverlapping(period)) {
            return EntryOutcome::Refused({Texts::tr("Modify time period failed, there is overlap with the other "
                                                    "period of time in shift or temporary schedule.")});
        }
        return EntryOutcome::Written(Periods().ModifyTimePeriod(period));
    }
    if (auto refusal = CheckRoomForTimePeriods(1))
        return EntryOutcome::Refused(*refusal);
    return EntryOutcome::Written(Periods().AddTimePeriod(period));
}

std::optional<FormRefusal> CheckShiftDeletion(const std::string& id)
{
    if (CPersonArrangeManager::Instance()->IsShiftArranged(id) ||
        CDepartArrangeManager::Instance()->IsShiftArranged(id))
        return FormRefusal{Texts::tr("Delete failed, can not delete shift in use.")};
    return std::nullopt;
}

std::optional<FormRefusal> CheckTimePeriodDeletion(const std::string& id)
{
    if (Shifts().IsTimePeriodUsed(id) || CTempArrangeManager::Instance()->IsTimePeriodUsed(id) ||
        CPersonArrangeManager::Instance()->IsTimePeriodArranged(id) ||
        CDepartArrangeManager::Instance()->IsTimePeriodArranged(id))
        return FormRefusal{Texts::tr("Delete failed, can not delete time frame in use.")};
    return std::nullopt;
}

EntryOutcome DeleteUnusedShift(const std::string& id)
{
    if (auto refusal = CheckShiftDeletion(id))
        return EntryOutcome::Refused(*refusal);
    return EntryOutcome::Written(InTransaction([&] {
        return Shifts().DeleteShift(id) && CPersonArrangeManager::Instance()->RemoveShiftFromArrangements(id) &&
               CDepartArrangeManager::Instance()->RemoveShiftFromArrangements(id);
    }));
}

EntryOutcome DeleteUnusedTimePeriod(const std::string& id)
{
    if (auto refusal = CheckTimePeriodDeletion(id))
        return EntryOutcome::Refused(*refusal);
    return EntryOutcome::Written(InTransaction([&] {
        return Periods().DeleteTimePeriod(id) &&
               CTempArrangeManager::Instance()->RemoveTimePeriodFromTempArranges(id) &&
               CPersonArrangeManager::Instance()->RemoveTimePeriodFromArrangements(id) &&
               CDepartArrangeManager::Instance()->RemoveTimePeriodFromArrangements(id);
    }));
}

} // namespace Rollcall
