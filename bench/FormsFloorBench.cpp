#include "ReportEngine/PreviewWindow.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/FillCheckManager.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"
#include "support/Pages.h"
#include "support/Sites.h"
#include "ui/common/DepartmentBox.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/process/PersonField.h"
#include "ui/report/StatisticsReportWidget.h"
#include "ui/report/builders/DayRange.h"
#include "ui/statistics/AbnormalStatisticsWidget.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/OriginalRecordWidget.h"
#include "ui/statistics/OvertimeQueryWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

// Each form and list report, from the click to its workbook written or its first preview page drawn, against what it
// cannot do without: bare SQLite reading the rows that it shows, and for a workbook one write of the file's size.

using namespace Bench;
using namespace Rollcall;
using SampleSite::Plan;

namespace {

constexpr double FloorLimit = 3;
constexpr int DaysOfAWeek = 7;

/// Takes the place of the program that would open a workbook, and keeps its path.
class CWorkbookCatcher : public QObject
{
    Q_OBJECT

public:
    CWorkbookCatcher() { QDesktopServices::setUrlHandler("file", this, "OnOpen"); }
    ~CWorkbookCatcher() override { QDesktopServices::unsetUrlHandler("file"); }

    QString Take() { return std::exchange(m_path, {}); }

public slots:
    void OnOpen(const QUrl& url) { m_path = url.toLocalFile(); }

private:
    QString m_path;
};

/// A table's rows whose text column lies within the days, as the form's query would find them.
struct Source
{
    const char* Table;
    const char* Column;
};

constexpr Source Details{"AttendanceDetail", "AttendenceDate"};
constexpr Source Swipes{"OriginalRecord", "SwipCardTime"};
constexpr Source Overtime{"OvertimeStatistics", "OvertimeDate"};
constexpr Source Anomalies{"AbnormalStatistics", "AttendenceDate"};
constexpr Source Leave{"VacateInfo", "StartTime"};
constexpr Source FillChecks{"FillCheck", "FillCheckDateTime"};

std::string Text(TimeT day)
{
    return Fondel::TimeUtil::TimeT2StrDate(day);
}

Work ReadRows(CBareDatabase& bare, const std::vector<Source>& sources, TimeT first, TimeT last)
{
    return [&bare, sources, first, last] {
        for (const auto& [table, column] : sources) {
            bare.Run(std::string("SELECT * FROM ") + table + " WHERE " + column + " >= '" + Text(first) + "' AND " +
                     column + " < '" + Text(AddDays(last, 1)) + "'");
        }
    };
}

/// One write of the size given, and an fsync, in the folder of the workbooks.
double WriteSeconds(const QString& folder, qint64 size)
{
    const std::string path = (folder + "/floor.bin").toStdString();
    const std::vector<char> bytes(static_cast<std::size_t>(size), 'x');
    const double seconds = Seconds([&] {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Require(file >= 0, "the floor's file was not opened");
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
            Require(step > 0, "the floor's file was not written");
            written += static_cast<std::size_t>(step);
        }
        Require(fsync(file) == 0 && close(file) == 0, "the floor's file was not synced");
    });
    unlink(path.c_str());
    return seconds;
}

/// Draws the first page of the preview that a click opened, and keeps it for closing once the form is timed. False
/// when there is none.
bool DrawPreview(QWidget& parent, std::unique_ptr<ReportEngine::CPreviewWindow>& preview)
{
    preview.reset(parent.findChild<ReportEngine::CPreviewWindow*>());
    return preview && !preview->grab().isNull();
}

class CMeasurer
{
public:
    /// `click` opens a preview whose parent is `parent`, or writes a workbook when `parent` is null.
    void Measure(const std::string& name, QWidget* parent, const std::function<void()>& click, Work read)
    {
        qint64 size = 0;
        QString folder;
        const auto produce = [&] {
            click();
            if (parent)
                return DrawPreview(*parent, m_preview);
            const QFileInfo workbook(m_workbooks.Take());
            size = workbook.size();
            folder = workbook.absolutePath();
            return size > 0;
        };
        // A few persons over a few days may have nothing to show.
        const bool produced = produce();
        m_preview.reset();
        if (!produced && AreSitesSmall())
            return;
        const auto run = [&] { Require(produce(), name + " produced nothing"); };
        run();
        m_preview.reset();

        // The works take turns in the order of their names, so the preview is closed after the form's time ends and
        // before the next click opens another.
        std::map<std::string, Work> works{
            {"form", run}, {"form_closed", [&] { m_preview.reset(); }}, {"read", std::move(read)}};
        double write = 0;
        if (!parent) {
            write = WriteSeconds(folder, size);
            works["write"] = [&] { write = std::min(write, WriteSeconds(folder, size)); };
        }
        const Figures best = BestByTurns(works);
        m_figures[name + "_form"] = best.at("form");
        m_figures[name + "_floor"] = best.at("read") + write;
        if (!parent)
            m_figures[name + "_MB"] = static_cast<double>(size) / 1e6;
    }

    Figures Take() { return std::move(m_figures); }

private:
    CWorkbookCatcher m_workbooks;
    std::unique_ptr<ReportEngine::CPreviewWindow> m_preview;
    Figures m_figures;
};

void ChooseEverybody(CPersonField& field)
{
    OnNextDialog([](QDialog& picker) { QTest::keyClick(picker.findChild<QTreeView*>(), Qt::Key_Space); });
    QTest::keyClick(&field, Qt::Key_Space);
    Require(field.GetPersonIDs().size() > 1, "nobody was chosen");
}

/// The attendance month begins on the first day of results, so that it holds a month of them.
void StartMonthsWith(TimeT day)
{
    BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    config.StartDateOfMonth = ToQDate(day).day();
    Require(CAttendanceConfigManager::Instance()->SetBaseConfig(config));
}

struct StatisticalForm
{
    const char* Name;
    std::vector<Source> Reads;
    bool IsPreviewed;
    bool OverAWeek = false;
};

void MeasureStatisticalForms(CMeasurer& measurer, const Plan& plan, CBareDatabase& bare)
{
    const TimeT first = FirstOfLastDays(plan, DaysOfAMonth);
    StartMonthsWith(first);
    const DayRange month = GetAttendanceMonth(ToQDate(first), ToQDate(first).day());

    StatisticsReportWidget page;
    page.show();
    ChooseEverybody(*page.findChild<CPersonField*>());
    page.findChild<CDepartmentBox*>()->SelectRoot();
    SetDay(page, "dateEdit_month", first);
    SetDay(page, "dateEdit_endDate", plan.LastDay);

    // In the order of the page's list.
    const StatisticalForm forms[] = {
        {"month_overtime_statistics", {Overtime}, true}, {"month_overtime_detail", {Overtime}, true},
        {"month_duty_summary", {Details}, true},         {"staff_duty", {Details}, true},
        {"department_summary", {Details, Leave}, true},  {"punch", {Details, Swipes}, false},
        {"daily", {Details, Swipes}, false, true},       {"first_in_last_out", {Details}, false},
        {"continuous_absentee", {Details}, false},       {"continuous_early_going", {Details}, false},
        {"continuous_late", {Details}, false},           {"monthly_performance", {Details}, false},
    };
    auto* formType = page.findChild<QComboBox*>("comboBox_formType");
    Require(formType->count() == std::ssize(forms), "the page offers other forms");
    for (int index = 0; const StatisticalForm& form : forms) {
        formType->setCurrentIndex(index++);
        const TimeT firstDay = form.OverAWeek ? FirstOfLastDays(plan, DaysOfAWeek) : first;
        SetDay(page, "dateEdit_beginDate", firstDay);
        const bool isMonthForm = page.findChild<QWidget*>("dateEdit_month")->isVisibleTo(&page);
        const DayRange days = isMonthForm ? month : DayRange{firstDay, plan.LastDay};
        measurer.Measure(
            form.Name, form.IsPreviewed ? &page : nullptr, [&] { Click(page, "pushButton_generateForm"); },
            ReadRows(bare, form.Reads, days.First, days.Last));
    }
}

template <class Page>
void MeasureQueryPage(CMeasurer& measurer, const Plan& plan, CBareDatabase& bare, const std::string& name,
                      std::vector<Source> reads)
{
    Page page;
    page.show();
    const TimeT first = FirstOfLastDays(plan, DaysOfAMonth);
    Search(page, first, plan.LastDay);
    measurer.Measure(
        name, &page, [&] { Click(page, "toolButton_formProcess"); }, ReadRows(bare, reads, first, plan.LastDay));
}

/// Every person has a fill check on one day, so that the list of fill checks has something to show.
void AddFillChecks(const Plan& plan)
{
    std::vector<FillCheckRecord> records;
    for (const corvane::PersonInfo& person : plan.Company.Persons)
        records.push_back({person.ID, person.DepartmentID, FillCheckType::CheckIn,
                           CombineDateAndTime(FromQTime({9, 0}), LastWednesday(plan))});
    Require(CFillCheckManager::AddFillCheck(records), "the fill checks were not stored");
}

void MeasureProcessLists(CMeasurer& measurer, const Plan& plan, CBareDatabase& bare)
{
    AddFillChecks(plan);
    AttendanceMainFrame frame;
    frame.show();
    const TimeT first = FirstOfLastDays(plan, DaysOfAMonth);
    const std::pair<const char*, Source> kinds[] = {{"fill_check_list", FillChecks}, {"leave_list", Leave}};
    for (int row = 0; const auto& [name, source] : kinds) {
        auto* list = frame.findChild<QTreeView*>("m_pListWidgetProcess");
        list->setCurrentIndex(list->model()->index(row++, 0));
        SetDay(frame, "m_pDateTimeEditBegin", first);
        SetDay(frame, "m_pDateTimeEditEnd", plan.LastDay);
        frame.findChild<QDateTimeEdit*>("m_pDateTimeEditEnd")->setTime({23, 59, 59});
        Click(frame, "m_pToolButtonSearch");
        measurer.Measure(
            name, &frame, [&] { Click(frame, "m_pToolButtonForm"); }, ReadRows(bare, {source}, first, plan.LastDay));
    }
}

Figures MeasureForms(const Plan& plan)
{
    CBareDatabase bare;
    CMeasurer measurer;
    MeasureStatisticalForms(measurer, plan, bare);
    MeasureQueryPage<AbnormalStatisticsWidget>(measurer, plan, bare, "anomaly_list", {Anomalies});
    MeasureQueryPage<AttendanceDetailWidget>(measurer, plan, bare, "detail_list", {Details});
    MeasureQueryPage<OriginalRecordWidget>(measurer, plan, bare, "swipe_list", {Swipes});
    MeasureQueryPage<OvertimeQueryWidget>(measurer, plan, bare, "overtime_list", {Overtime});
    MeasureQueryPage<StatisticalSummaryWidget>(measurer, plan, bare, "summary_list", {Details, Leave});
    MeasureProcessLists(measurer, plan, bare);
    return measurer.Take();
}

} // namespace

ROLLCALL_BENCHMARK(FormsAgainstTheFloor)
{
    const Figures figures = MeasureOnSite({}, MeasureForms);
    for (const auto& [name, seconds] : figures) {
        if (!name.ends_with("_form"))
            continue;
        const std::string form = name.substr(0, name.size() - std::string_view("_form").size());
        state.counters[form + "_s"] = seconds;
        ReportLimited(state, form + "_floor_x", seconds / figures.at(form + "_floor"), FloorLimit);
        if (const auto megabytes = figures.find(form + "_MB"); megabytes != figures.end())
            state.counters[form + "_MB"] = megabytes->second;
    }
}

#include "FormsFloorBench.moc"
