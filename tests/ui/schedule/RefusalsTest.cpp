/*
 * Goes through a table of refusals and checks the text that each gives in the form that shows it.
 * A row holds a call that makes the text, the source string and the expected result, which ends in
 * the translation context in brackets. The loop installs a translator for the source string and
 * only then makes the call, so a text that bypasses translation or asks in the wrong context does
 * not match.
 */
#include "ui/schedule/Refusals.h"

#include "support/SiteTest.h"
#include "support/Translation.h"

#include <functional>

namespace Testing {
namespace {

using namespace Rollcall;

using Refusals = CSiteTest;

// Each dialog says a refusal in its own words, and a translation of them reaches it; the periods that meet are the
// time-period editor's words wherever they are refused.
TEST_F(Refusals, AreSaidInTheWordsOfThePageThatShowsThem)
{
    // The rule keeps its default, which leads to the message about a neighbouring day; the date
    // given here fills its %1.
    const TemporaryRefusal adjacent{.StaffID = "ann", .AdjacentDay = At("2026-03-09")};
    const TemporaryRefusal meeting{.Rule = TemporaryRule::PeriodsApart};
    // Shared by the rows for a temporary schedule and for the shift form, which both expect the
    // editor's context and not their own.
    const char* const meet =
        "Conflict with other periods, different period's sign in / out effective time can't intersect.";
    // Both temporary forms use this same source, so only the context tells their rows apart.
    const char* const neighbour = "Saving failed, conflict with the existing temporary scheduling of %1.";
    const struct
    {
        // A function and not a finished string: the text has to be made while the translator of
        // its row is in place.
        std::function<QString()> Refuse;
        const char* Source;
        const char* Shown; ///< with its places filled and the context that the translator was asked in
    } cases[] = {
        {[] { return RefusalText(ArrangeRefusal::StartAfterEnd, ArrangeForm::Schedule); },
         "Start date cannot be later than the end date.",
         "Start date cannot be later than the end date. [Rollcall::ArrangeDialog]"},
        {[] { return RefusalText(ArrangeRefusal::StartAfterEnd, ArrangeForm::Details); },
         "The end date cannot be earlier than the start date.",
         "The end date cannot be earlier than the start date. [Rollcall::ArrangeDetailDlg]"},
        {[] { return RefusalText(ArrangeRefusal::StartBeforeToday, ArrangeForm::Schedule); },
         "Arrange start date can not earlier than today.",
         "Arrange start date can not earlier than today. [Rollcall::ArrangeDialog]"},
        {[] { return RefusalText(ArrangeRefusal::NoSmartPeriod, ArrangeForm::Details); },
         "Selected time period can not be empty.",
         "Selected time period can not be empty. [Rollcall::ArrangeDetailDlg]"},
        {[&] { return RefusalText(adjacent, TemporaryForm::Add); }, neighbour,
         "Saving failed, conflict with the existing temporary scheduling of 2026-03-09. "
         "[Rollcall::TemporaryArrangeDlg]"},
        {[&] { return RefusalText(adjacent, TemporaryForm::Modify); }, neighbour,
         "Saving failed, conflict with the existing temporary scheduling of 2026-03-09. "
         "[Rollcall::ModifyTemporaryArrangeDlg]"},
        {[&] { return RefusalText(meeting, TemporaryForm::Modify); }, meet,
         "Conflict with other periods, different period's sign in / out effective time can't intersect. "
         "[HalvexGUIToolkit::ScheduleFrame]"},
        {[] { return RefusalText({.Rule = TemporaryRule::NothingToStore}, TemporaryForm::Add); },
         "No temporary shift was added.", "No temporary shift was added. [Rollcall::TemporaryArrangeDlg]"},
        {[] { return RefusalText({.Rule = TemporaryRule::NothingToStore}, TemporaryForm::Modify); },
         "The temporary shift was not modified.",
         "The temporary shift was not modified. [Rollcall::ModifyTemporaryArrangeDlg]"},
        {[] { return RefusalText(FormRefusal{FormRule::PeriodsMeet}); }, meet,
         "Conflict with other periods, different period's sign in / out effective time can't intersect. "
         "[HalvexGUIToolkit::ScheduleFrame]"},
        {[] {
             // The numbers fill the places in order, 1 for %1 and 3 for %2, so swapped places
             // would show.
             return RefusalText(FormRefusal{FormRule::RestsTouching, {1, 3}});
         },
         "Save failed, should combine rest time %1 and rest time %2.",
         "Save failed, should combine rest time 1 and rest time 3. [Rollcall::ShiftConfigDlg]"},
        {[] {
             return RefusalText(FormRefusal{FormRule::TooManyShifts, {64}});
         },
         "Up to %1 numbers of shift can be added.",
         "Up to 64 numbers of shift can be added. [Rollcall::ShiftConfigDlg]"},
    };
    for (const auto& [refuse, source, shown] : cases) {
        SCOPED_TRACE(shown);
        // Local to the loop, so one row's translator is gone before the next row installs its own.
        const CContextShowingTranslator translator(source);
        EXPECT_EQ(refuse(), shown);
    }
}

} // namespace
} // namespace Testing
