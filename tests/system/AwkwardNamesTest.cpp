#include "Clerk.h"

#include "Pellucor/CsvFile.h"

#include <QFile>
#include <QLabel>

namespace Testing {
namespace {

// Short, so that no report elides them.
const QString Person = "李,\"<b>&";
const QString Department = "Ж,\"<i>%1";
const QString Period = "ش,\"<u>";
const QString Shift = "é,\"{1}<s>";
const QString Remark = "😀,\"<a>'--";

class AwkwardNames : public CClerkTest
{
protected:
    /// The only person is late and then stays on; is absent; leaves early; and has leave and a fill check.
    AwkwardNames()
    {
        SetClock("2026-03-02 08:00:00");
        WriteSmallRegister();
        WriteFile(SitePath("departments.csv"), "id,parent_id,name\n" + Line({"'; --", "", Department}));
        WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n" +
                                               Line({Person, "'; --", "1", Person, "F", Remark, "2020-01-06"}));
        for (const char* time : {"02 09:30", "02 17:50", "03 09:30", "03 16:30", "04 09:00", "04 16:30"}) {
            const QString moment = QString("2026-03-%1:00").arg(time);
            const QString path = SitePath("swipes/" + moment.left(10) + ".csv");
            const std::string earlier = QFile::exists(path) ? ReadFile(path) : "time,person_id,reader_id,card,method\n";
            WriteFile(path, earlier + Line({moment, Person, "gate", Remark, "1"}));
        }
        StartHost();
    }

    static std::string Line(const QStringList& fields)
    {
        return ('"' + QStringList(fields).replaceInStrings("\"", "\"\"").join("\",\"") + "\"\n").toStdString();
    }

    /// Each name is a whole field of some line.
    static void ExpectFields(const Texts& lines, const Texts& names)
    {
        const QString all = '|' + QStringList(lines.begin(), lines.end()).join('|') + '|';
        for (const QString& name : names)
            EXPECT_TRUE(all.contains('|' + name + '|')) << name.toStdString() << " in " << all.toStdString();
    }

    /// The list, and its file as a strict parser reads it.
    void ExpectListedAndExported(QWidget& page, const Texts& names)
    {
        ExpectFields(Rows(ListOf(page)), names);

        const QString header = QString::fromStdString(Export(page)).section('\n', 0, 0).trimmed().remove(QChar(0xFEFF));
        std::vector<Pellucor::CsvColumn> columns;
        for (const QString& name : header.split(','))
            columns.push_back({name.toStdString()});
        Texts fields;
        Pellucor::ReadCsvFile(SitePath("list.csv").toStdString(), columns, [&](const Pellucor::CsvRow& row) {
            std::ranges::transform(row.Fields, std::back_inserter(fields), QString::fromStdString);
        });
        ExpectFields(fields, names);
    }

    void ExpectEverywhere(QWidget& page, const Texts& names)
    {
        ExpectListedAndExported(page, names);
        ExpectFields(Report(page), names);
    }

    static void ExpectNoMarkupShown(const QWidget& window)
    {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().contains(",\"<")) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        }
    }
};

TEST_F(AwkwardNames, SurviveEveryListFileAndReport)
{
    AddHoliday(Remark, "2026-03-20");
    ExpectFields(Rows(ListOf(OpenSettings("Holiday Settings"))), {Remark});
    Click(OpenSettings("Attendance Check Point Management"), "checkBox");
    AddCheckPoint(Remark, "Gate", "On/Off Work Checking Point");
    ExpectFields(Rows(ListOf(OpenSettings("Attendance Check Point Management"))), {Remark});
    AddTimeFrame(Period, "09:00", "17:00");
    AddShift(Shift, 0);
    SchedulePerson(Person, Shift);
    ExpectListedAndExported(OpenSchedules(), {Person, Department, Shift});

    LetTimePass("2026-03-10 00:10:00");
    Recalculate("2026-03-02", "2026-03-09");
    AddLeave(Person, "2026-03-09 09:00", "2026-03-09 12:00", Remark);
    ExpectEverywhere(OpenLeave(), {Person, Department, Remark});
    AddFillCheckOut(Person, "2026-03-09 17:00", Remark);
    ExpectEverywhere(OpenFillChecks(), {Person, Department, Remark});

    for (const QString& entry : ResultLists) {
        SCOPED_TRACE(entry.toStdString());
        ExpectEverywhere(Search(entry), {Person, Department});
    }
    ExpectEverywhere(Search("Attendance Detail"), {Shift, Period});
    for (const QString& form : FormNames()) {
        SCOPED_TRACE(form.toStdString());
        const Texts lines = GenerateForm(form);
        const QString all = QStringList(lines.begin(), lines.end()).join('|');
        EXPECT_TRUE(all.contains(form.startsWith("Department") ? Department : Person)) << all.toStdString();
    }
    ExpectNoMarkupShown(Window());
}

} // namespace
} // namespace Testing
