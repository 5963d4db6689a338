#include "Clerk.h"

#include "HalvexGUIToolkit/MultilevelComboBox.h"
#include "HalvexGUIToolkit/SearchLineEdit.h"
#include "support/PersonPicker.h"

#include <QTreeView>

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Deeper than the stack of a thread has room for calls, one level a call.
constexpr int Depth = 65'000;

class DeepTree : public CClerkTest
{
protected:
    /// Below the Plant, a chain of departments, and Eve in the deepest. Ann in the Office swipes in.
    DeepTree()
    {
        SetClock("2026-03-02 08:00:00");
        WriteSmallRegister();
        std::string departments = "id,parent_id,name\nacme,,Acme\noffice,acme,Office\nplant,acme,Plant\n";
        for (int level = 1; level <= Depth; ++level)
            departments += Level(level) + ',' + (level == 1 ? std::string("plant") : Level(level - 1)) + ",L" +
                           std::to_string(level) + '\n';
        WriteFile(SitePath("departments.csv"), departments);
        WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                           "ann,office,1,Ann,F,Clerk,2020-01-06\n"
                                           "eve," +
                                               Level(Depth) + ",5,Eve,F,Fitter,2020-01-06\n");
        WriteFile(SitePath("swipes/2026-03-02.csv"),
                  "time,person_id,reader_id,card,method\n2026-03-02 08:55:00,ann,gate,1,1\n"
                  "2026-03-02 08:56:00,eve,gate,5,1\n");
        StartHost();
    }

    static std::string Level(int level) { return "d" + std::to_string(level); }
};

TEST_F(DeepTree, EveryPageWorksOnADepartmentTreeAsDeepAsTheRegisterIsLong)
{
    AddTimeFrame("Day", "09:00", "17:00");
    AddShift("Days", 0);
    ScheduleDepartment("Acme", "Days");
    LetTimePass("2026-03-03 00:10:00");
    Recalculate("2026-03-02", "2026-03-02");
    EXPECT_THAT(Column(ListOf(Search("Attendance Detail")), 1), Contains("Eve"));
    QWidget& original = Search("Original Record");
    const Texts persons = Column(ListOf(original), 1);
    EXPECT_THAT(persons, Contains("Eve"));
    EXPECT_THAT(persons, Contains("Ann"));

    // The department box opens its tree; the deepest department is only chosen.
    auto& departments = Find<HalvexGUIToolkit::CMultilevelComboBox>(original);
    departments.showPopup();
    departments.hidePopup();

    // The person picker opens its tree and searches it.
    EnterRecord(OpenLeave(), "m_pToolButtonAdd", [&](QDialog& dialog) {
        SetTime(dialog, "pStartTime", "2026-03-02 09:00");
        SetTime(dialog, "pEndTime", "2026-03-02 12:00");
        OnNextDialog([](QDialog& picker) {
            Type(Find<HalvexGUIToolkit::CSearchLineEdit>(picker), "L6");
            Tick(picker, {"Ann"});
            ClickConfirm(picker);
        });
        Click(Find(dialog, "m_pEditProposer"));
    });
    EXPECT_THAT(Column(ListOf(OpenLeave()), 1), Contains("Ann"));

    QWidget& schedules = OpenSchedules();
    auto& search = Find<QLineEdit>(schedules, "m_pSearch");
    Type(search, "L" + QString::number(Depth));
    PressKey(search, Qt::Key_Return);

    // The forms of a department list it with everything below it; the continuous ones find no streak in a day.
    for (const QString& form : FormNames()) {
        SCOPED_TRACE(form.toStdString());
        const Texts lines = GenerateForm(form);
        const std::string all = QStringList(lines.begin(), lines.end()).join('|').toStdString();
        if (form.startsWith("Department")) {
            EXPECT_THAT(all, AllOf(HasSubstr("|L" + std::to_string(Depth) + "|1|"), HasSubstr("|Office|1|")));
        } else if (!form.startsWith("Continuous")) {
            EXPECT_THAT(all, HasSubstr("Ann"));
        }
    }
}

} // namespace
} // namespace Testing
