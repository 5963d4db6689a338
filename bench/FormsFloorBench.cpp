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
#include <QTemporaryDir>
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
/// Work done within this holds the window no longer than a click, whatever its floor.
constexpr double QuickSeconds = 0.1;
/// What making a workbook may add to the memory of the process at its peak, against the workbook's size.
constexpr double PeakLimit = 1;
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

/// What a click makes: a preview, whose first page is drawn, or a file, whose path it says.
struct Product
{
    QWidget* PreviewParent = nullptr; ///< the parent of the preview; null for a file
    std::function<QString()> TakeFile;
    Work Discard = [] {}; ///< of the file, after its time has ended
};

class CMeasurer
{
public:
    /// A click that opens a preview whose parent is `parent`.
    void MeasurePreview(const std::string& name, QWidget& parent, const std::function<void()>& click, Work read)
    {
        Measure(name, {.PreviewParent = &parent}, click, std::move(read));
    }

    /// A click that writes a workbook.
    void MeasureWorkbook(const std::string& name, const std::function<void()>& click, Work read)
    {
        Measure(name, {.TakeFile = [this] { return m_workbooks.Take(); }}, click, std::move(read));
    }

    /// A click that writes a file at `path`, where none may be before it.
    void MeasureFile(const std::string& name, const QString& path, const std::function<void()>& click, Work read)
    {
        Measure(name, {.TakeFile = [path] { return path; }, .Discard = [path] { QFile::remove(path); }}, click,
                std::move(read));
    }

    /// How far making the workbook raises the memory of the process, at its peak.
    void MeasurePeak(const std::string& name, const std::function<void()>& click)
    {
        m_figures[name + "_peak_MB"] = AddedMegabytes(click);
        Require(!m_workbooks.Take().isEmpty(), name + " wrote no workbook");
    }

    Figures Take() { return std::move(m_figures); }

private:
    void Measure(const std::string& name, const Product& product, const std::function<void()>& click, Work read)
    {
        qint64 size = 0;
        QString folder;
        const auto produce = [&] {
            click();
            if (product.PreviewParent)
                return DrawPreview(*product.PreviewParent, m_preview);
            const QFileInfo file(product.TakeFile());
            size = file.size();
            folder = file.absolutePath();
            return size > 0;
        };
        // A few persons over a few days may have nothing to show.
        const auto close = [&] {
            m_preview.reset();
            product.Discard();
        };
        const bool produced = produce();
        close();
        if (!produced && AreSitesSmall())
            return;
        const auto run = [&] { Require(produce(), name + " produced nothing"); };
        run();
        close();

        // The works take turns in the order of their names, so the preview is closed, or the file removed, after the
        // form's time ends and before the next click makes another.
        std::map<std::string, Work> works{{"form", run}, {"form_closed", close}, {"read", std::move(read)}};
        double write = 0;
        if (!product.PreviewParent) {
            write = WriteSeconds(folder, size);
            works["write"] = [&] { write = std::min(write, WriteSeconds(folder, size)); };
        }
        const Figures best = BestByTurns(works);
        m_figures[name + "_form"] = best.at("form");
        m_figures[name + "_floor"] = best.at("read") + write;
        if (!product.PreviewParent)
            m_figures[name + "_MB"] = static_cast<double>(size) / 1e6;
    }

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
    const auto choose = [&](std::string_view name, TimeT firstDay) {
        const auto form = std::ranges::find_if(forms, [&](const StatisticalForm& form) { return form.Name == name; });
        formType->setCurrentIndex(static_cast<int>(form - std::begin(forms)));
        SetDay(page, "dateEdit_beginDate", firstDay);
    };
    const auto generate = [&] { Click(page, "pushButton_generateForm"); };
    for (const StatisticalForm& form : forms) {
        const TimeT firstDay = form.OverAWeek ? FirstOfLastDays(plan, DaysOfAWeek) : first;
        choose(form.Name, firstDay);
        const bool isMonthForm = page.findChild<QWidget*>("dateEdit_month")->isVisibleTo(&page);
        const DayRange days = isMonthForm ? month : DayRange{firstDay, plan.LastDay};
        Work read = ReadRows(bare, form.Reads, days.First, days.Last);
        if (form.IsPreviewed)
            measurer.MeasurePreview(form.Name, page, generate, std::move(read));
        else
            measurer.MeasureWorkbook(form.Name, generate, std::move(read));
    }

    // The largest workbooks: the daily report of a month, and the punch report.
    choose("daily", first);
    measurer.MeasureWorkbook("daily_month", generate, ReadRows(bare, {Details, Swipes}, first, plan.LastDay));
    measurer.MeasurePeak("daily_month", generate);
    choose("punch", first);
    measurer.MeasurePeak("punch", generate);
}

enum class Exported
{
    No,
    Yes
};

/// The list report of a month's search, and its CSV export where asked: from the rows that the search holds.
template <class Page>
void MeasureQueryPage(CMeasurer& measurer, const Plan& plan, CBareDatabase& bare, const std::string& name,
                      std::vector<Source> reads, Exported exported = Exported::No)
{
    Page page;
    page.show();
    const TimeT first = FirstOfLastDays(plan, DaysOfAMonth);
    Search(page, first, plan.LastDay);
    measurer.MeasurePreview(
        name, page, [&] { Click(page, "toolButton_formProcess"); }, ReadRows(bare, reads, first, plan.LastDay));
    if (exported == Exported::No)
        return;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromStdString(name) + ".csv");
    measurer.MeasureFile(
        name + "_export", path, [&] { ExportTo(page, path); }, ReadRows(bare, reads, first, plan.LastDay));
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
        measurer.MeasurePreview(
            name, frame, [&] { Click(frame, "m_pToolButtonForm"); }, ReadRows(bare, {source}, first, plan.LastDay));
    }
}

Figures MeasureForms(const Plan& plan)
{
    CBareDatabase bare;
    CMeasurer measurer;
    MeasureStatisticalForms(measurer, plan, bare);
    MeasureQueryPage<AbnormalStatisticsWidget>(measurer, plan, bare, "anomaly_list", {Anomalies});
    MeasureQueryPage<AttendanceDetailWidget>(measurer, plan, bare, "detail_list", {Details}, Exported::Yes);
    MeasureQueryPage<OriginalRecordWidget>(measurer, plan, bare, "swipe_list", {Swipes}, Exported::Yes);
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
        const double limit = seconds <= QuickSeconds ? std::numeric_limits<double>::infinity() : FloorLimit;
        ReportLimited(state, form + "_floor_x", seconds / figures.at(form + "_floor"), limit);
        const auto megabytes = figures.find(form + "_MB");
        if (megabytes == figures.end())
            continue;
        state.counters[form + "_MB"] = megabytes->second;
        if (const auto peak = figures.find(form + "_peak_MB"); peak != figures.end()) {
            state.counters[peak->first] = peak->second;
            ReportLimited(state, form + "_peak_x", peak->second / megabytes->second, PeakLimit);
        }
    }
}

#include "FormsFloorBench.moc"
