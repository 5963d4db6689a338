/*
 * Turns the refusals of the schedule rules into translated sentences. The public functions pick a
 * text by rule and by the form that shows it, then fill its numbered places with numbers, dates or
 * names. The texts are looked up in the translation contexts of several classes, through small
 * structs that exist only to provide tr(). Temporary days that were passed over are grouped by
 * reason, so that many entries still make a short message.
 */
#include "ui/schedule/Refusals.h"

#include "logical/StaffDirectory.h"
#include "logical/calculation/Recalculation.h"
#include "logical/database/DateHelpers.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace Rollcall {

namespace {

// Free functions have no tr() of their own, so each of these structs lends one. The class named in
// the macro is the context under which the translation is looked up, and the struct's own name
// plays no part. A text moved to another struct loses its translation unless that context has it
// too.
struct ShiftSettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ShiftConfigDlg)
};

struct EditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(HalvexGUIToolkit::ScheduleFrame)
};

struct ScheduleTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ArrangeDialog)
};

struct DetailsTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ArrangeDetailDlg)
};

struct AddTemporaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::TemporaryArrangeDlg)
};

struct ModifyTemporaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ModifyTemporaryArrangeDlg)
};

struct TemporaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::TemporaryScheduling)
};

// Keeps a message short when many persons or days are affected.
constexpr std::size_t MaxNamedEntries = 3;

// Shared by FormText and the temporary schedule's refusal, so both say it in the same words and
// from the same context.
QString PeriodsMeetText()
{
    return EditorTexts::tr(
        "Conflict with other periods, different period's sign in / out effective time can't intersect.");
}

/// The words with their places filled in order.
QString Filled(QString text, const std::vector<int>& arguments)
{
    // Each arg() call fills the lowest numbered place left, so the order of the arguments matters:
    // 1 and 3 turn "rest time %1 and rest time %2" into "rest time 1 and rest time 3". With too
    // few arguments the user would see a bare place marker.
    for (const int argument : arguments)
        text = text.arg(argument);
    return text;
}

// Returns the text with its places still open, and RefusalText fills them. There is no default
// case, so a compiler that checks switches over enums can point out a rule without a text. A value
// outside the cases gives an empty string.
QString FormText(FormRule rule)
{
    switch (rule) {
    case FormRule::ShiftNameEmpty:
        return ShiftSettingsTexts::tr("Shift name can't be empty.");
    case FormRule::TimeFrameNameEmpty:
        return ShiftSettingsTexts::tr("Time frame name can't be empty.");
    case FormRule::DefaultName:
        return ShiftSettingsTexts::tr("Can't use default name.");
    case FormRule::NameTaken:
        return ShiftSettingsTexts::tr("Name already exists.");
    case FormRule::FieldEmpty:
        return ShiftSettingsTexts::tr("Input cannot be empty.");
    // Its two places take the bounds of the field, not the refusal's arguments.
    case FormRule::NumberOutOfRange:
        return ShiftSettingsTexts::tr("Save failed, the number should be within the range %1 to %2.");
    case FormRule::OnEqualsOff:
        return ShiftSettingsTexts::tr("On time can not equal to off time.");
    case FormRule::LateBeyondCheckIn:
        return ShiftSettingsTexts::tr("Save failed, count late time should within the limits of check in minutes.");
    case FormRule::EarlyBeyondCheckOut:
        return ShiftSettingsTexts::tr(
            "Save failed, count leave early time should within the limits of check out minutes.");
    case FormRule::LongerThanADay:
        return ShiftSettingsTexts::tr("Work duration plus check-in/out duration should less than 24 hours.");
    case FormRule::CheckInAfterCheckOut:
        return ShiftSettingsTexts::tr(
            "Save failed, effective sign in time can not later than effective sign out time.");
    case FormRule::CheckInAfterOff:
        return ShiftSettingsTexts::tr("Save failed, effective sign in time can not later than off-work time.");
    case FormRule::CheckOutBeforeCheckIn:
        return ShiftSettingsTexts::tr(
            "Save failed, effective sign out time can not early than effective sign in time.");
    case FormRule::CheckOutBeforeOn:
        return ShiftSettingsTexts::tr("Save failed, effective sign out time can not early than on-work time.");
    case FormRule::BeyondNextNoon:
        return ShiftSettingsTexts::tr("Save failed, time period should earlier than next day's twelve o 'clock.");
    case FormRule::BeforeLastNoon:
        return ShiftSettingsTexts::tr("Save failed, time period should later than last day's twelve o 'clock.");
    // The rules about rests name them by number: this one needs one argument, the next three need
    // two.
    case FormRule::RestOutsideWork:
        return ShiftSettingsTexts::tr("Save failed, rest time %1 is not between on-work time and off-work time.");
    case FormRule::RestsSame:
        return ShiftSettingsTexts::tr("Save failed, rest time %1 and rest time %2 are the same.");
    case FormRule::RestsConflicting:
        return ShiftSettingsTexts::tr("Save failed, rest time %1 and rest time %2 are conflicting.");
    case FormRule::RestsTouching:
        return ShiftSettingsTexts::tr("Save failed, should combine rest time %1 and rest time %2.");
    case FormRule::LeastWorkTooLong:
        return ShiftSettingsTexts::tr("Least work time can not longer than On-Off duration minus the rest duration.");
    case FormRule::TimeUnitZero:
        return ShiftSettingsTexts::tr("The time unit cannot be zero.");
    case FormRule::PeriodsMeet:
        return PeriodsMeetText();
    case FormRule::GrowsIntoNeighbour:
        return ShiftSettingsTexts::tr(
            "Modify time period failed, there is overlap with the other period of time in shift or "
            "temporary schedule.");
    // The limit comes in as the refusal's argument, so the text need not change with it.
    case FormRule::TooManyShifts:
        return ShiftSettingsTexts::tr("Up to %1 numbers of shift can be added.");
    case FormRule::TooManyTimePeriods:
        return ShiftSettingsTexts::tr("Up to %1 numbers of time frame can be added.");
    case FormRule::ShiftInUse:
        return ShiftSettingsTexts::tr("Delete failed, can not delete shift in use.");
    case FormRule::TimeFrameInUse:
        return ShiftSettingsTexts::tr("Delete failed, can not delete time frame in use.");
    }
    return {};
}

// Differs from DetailsText in the translation context and in how it words a start after the end. A
// new ArrangeRefusal needs a case in both.
QString ScheduleText(ArrangeRefusal refusal)
{
    switch (refusal) {
    case ArrangeRefusal::StartBeforeToday:
        return ScheduleTexts::tr("Arrange start date can not earlier than today.");
    case ArrangeRefusal::StartAfterEnd:
        return ScheduleTexts::tr("Start date cannot be later than the end date.");
    case ArrangeRefusal::NoSmartPeriod:
        return ScheduleTexts::tr("Selected time period can not be empty.");
    }
    return {};
}

QString DetailsText(ArrangeRefusal refusal)
{
    switch (refusal) {
    case ArrangeRefusal::StartBeforeToday:
        return DetailsTexts::tr("Arrange start date can not earlier than today.");
    case ArrangeRefusal::StartAfterEnd:
        return DetailsTexts::tr("The end date cannot be earlier than the start date.");
    case ArrangeRefusal::NoSmartPeriod:
        return DetailsTexts::tr("Selected time period can not be empty.");
    }
    return {};
}

QString NothingStoredText(TemporaryForm form)
{
    if (form == TemporaryForm::Add)
        return AddTemporaryTexts::tr("No temporary shift was added.");
    return ModifyTemporaryTexts::tr("The temporary shift was not modified.");
}

// The number of entries chooses between singular and plural: 1 gives "on that day", 2 or more give
// "on those days". The first reason concerns the person's present state and has one wording for
// both.
QString ReasonText(PassedOverReason reason, std::size_t entries)
{
    const bool one = entries == 1;
    switch (reason) {
    case PassedOverReason::OutOfAttendance:
        return TemporaryTexts::tr("Attendance invalid person can not join temporary schedule.");
    case PassedOverReason::OutOfAttendanceThen:
        return one ? TemporaryTexts::tr("The person's attendance was invalid on that day.")
                   : TemporaryTexts::tr("The person's attendance was invalid on those days.");
    case PassedOverReason::MovedUnnamed:
        return MovedReasonText(entries);
    case PassedOverReason::NotJoinedYet:
        return one ? TemporaryTexts::tr("The person had not joined yet on that day.")
                   : TemporaryTexts::tr("The person had not joined yet on those days.");
    }
    return {};
}

/// The person's name, with the date where one day of theirs is meant.
QString EntryText(const PassedOverDay& entry)
{
    // The ID is filled in first, so it stands in for the name if the lookup leaves the name as it
    // is.
    PersonInfo person{.Name = entry.StaffID};
    CStaffDirectory::Instance()->GetPersonInfo(entry.StaffID, person);
    const QString name = QString::fromStdString(person.Name);
    // This reason holds for the person as a whole, so a date would mislead.
    if (entry.Reason == PassedOverReason::OutOfAttendance)
        return name;
    // Both places are filled in one call, so a name that happens to contain "%2" is kept as it is.
    return TemporaryTexts::tr("%1 on %2").arg(name, ToQDate(entry.Day).toString(Qt::ISODate));
}

/// Names up to three entries and counts the others.
QString EntriesText(const std::vector<const PassedOverDay*>& entries)
{
    QStringList named;
    for (std::size_t i = 0; i < std::min(entries.size(), MaxNamedEntries); ++i)
        named << EntryText(*entries[i]);
    // Returning here also keeps the unsigned subtraction below from wrapping around. Five entries
    // give three names and "and other 2".
    if (entries.size() <= MaxNamedEntries)
        return named.join(", ");
    return TemporaryTexts::tr("%1 and other %2").arg(named.join(", ")).arg(entries.size() - MaxNamedEntries);
}

// The place for the date stays open until RefusalText fills in the adjacent day.
QString NeighbourText(TemporaryForm form)
{
    if (form == TemporaryForm::Add)
        return AddTemporaryTexts::tr("Saving failed, conflict with the existing temporary scheduling of %1.");
    return ModifyTemporaryTexts::tr("Saving failed, conflict with the existing temporary scheduling of %1.");
}

} // namespace

QString RefusalText(const FormRefusal& refusal)
{
    // Handled apart from the other rules because the bounds are strings with the field's decimals,
    // while Filled takes whole numbers.
    if (refusal.Rule == FormRule::NumberOutOfRange) {
        return FormText(refusal.Rule)
            .arg(RangeBound(refusal.Field, &NumberRange::Least), RangeBound(refusal.Field, &NumberRange::Most));
    }
    return Filled(FormText(refusal.Rule), refusal.Arguments);
}

QString RangeBound(FormField field, int NumberRange::*bound)
{
    // The field must have a range, since value() fails on an empty result.
    const NumberRange range = RangeOf(field).value();
    // Bounds are whole numbers in units of the last decimal: with one decimal, 5 is shown as "0.5"
    // and 240 as "24.0". With no decimals the divisor is 1 and the number is shown unchanged.
    return QString::number((range.*bound) / std::pow(10.0, range.Decimals), 'f', range.Decimals);
}

QString RefusalText(ArrangeRefusal refusal, ArrangeForm form)
{
    return form == ArrangeForm::Schedule ? ScheduleText(refusal) : DetailsText(refusal);
}

// The passed over days matter only when nothing is left to store, and the other rules ignore them.
QString RefusalText(const TemporaryRefusal& refusal, TemporaryForm form, const std::vector<PassedOverDay>& passedOver)
{
    switch (refusal.Rule) {
    case TemporaryRule::AdjacentDayApart:
        return NeighbourText(form).arg(ToQDate(refusal.AdjacentDay).toString(Qt::ISODate));
    case TemporaryRule::PeriodsApart:
        return PeriodsMeetText();
    // Without passed over days the general sentence stands alone, which avoids a trailing space.
    case TemporaryRule::NothingToStore:
        return passedOver.empty() ? NothingStoredText(form)
                                  : NothingStoredText(form) + ' ' + PassedOverText(passedOver);
    }
    return {};
}

QString PassedOverText(const std::vector<PassedOverDay>& passedOver)
{
    QStringList sentences;
    // The sentences follow this order and not that of the entries. A reason missing from this list
    // would be left out of the message without a word, so a new one belongs here as well as in
    // ReasonText.
    for (const PassedOverReason reason : {PassedOverReason::OutOfAttendance, PassedOverReason::OutOfAttendanceThen,
                                          PassedOverReason::MovedUnnamed, PassedOverReason::NotJoinedYet}) {
        // The pointers refer to the caller's vector, which outlives this call, so no entry is
        // copied.
        std::vector<const PassedOverDay*> entries;
        for (const PassedOverDay& entry : passedOver) {
            if (entry.Reason == reason)
                entries.push_back(&entry);
        }
        // Two persons out of attendance and one not joined yet make two sentences: the first names
        // both persons, the second names one with its date.
        if (!entries.empty())
            sentences << TemporaryTexts::tr("Temporary shift of %1 was not saved. %2")
                             .arg(EntriesText(entries), ReasonText(reason, entries.size()));
    }
    return sentences.join(' ');
}

} // namespace Rollcall
