/*
 * Times opening the staff picker with everybody ticked, and recording leave for everybody, as the
 * staff grows.
 */
#include "support/Bench.h"
#include "support/Pages.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/process/AddStaffDlg.h"

using namespace Bench;
using namespace Rollcall;

ROLLCALL_BENCHMARK(ProcessPage)
{
    ReportTenfoldStaff(state, [](const SampleSite::Plan& plan) {
        std::vector<std::string> ticked = Everybody(plan);
        const auto openPicker = [&] {
            CAddStaffDlg picker(&ticked, nullptr);
            picker.show();
            Require(!picker.grab().isNull());
        };
        // Returns its own time, hence Best below: building the frame and checking the stored leave
        // stay out of the figure.
        const auto leaveSeconds = [&plan, day = LastWednesday(plan)] {
            AttendanceMainFrame frame;
            PrepareForLeave(frame);
            const double seconds = Seconds([&] { RecordLeaveForEverybody(frame, day); });
            RequireLeaveOfEverybody(plan, day);
            return seconds;
        };
        return Figures{{"picker", BestSeconds(openPicker)}, {"leave", Best(leaveSeconds)}};
    });
}
