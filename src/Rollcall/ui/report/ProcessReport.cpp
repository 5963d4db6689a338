#include "ui/report/ProcessReport.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "Fondel/OpenFolder.h"
#include "ReportEngine/ReportEngine.h"
#include "ui/common/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QTime>
#include <QUrl>
#include <sys/stat.h>

namespace Rollcall {

namespace {

struct Template
{
    ReportType Type;
    const char* FileName;
    const char* ExcelTitle = nullptr; ///< null for a report that is previewed
};

constexpr Template Templates[] = {
    {ReportType::OriginalRecord, "OriginalRecordInfo.ncr"},
    {ReportType::AbnormalStatistics, "AbnormalStatisticsInf.ncr"},
    {ReportType::OvertimeStatistics, "OvertimeStatisticsInfo.ncr"},
    {ReportType::AttendanceDetail, "AttendanceDetailInfo.ncr"},
    {ReportType::Leave, "LeaveInfo.ncr"},
    {ReportType::FillCheck, "SupplementInfo.ncr"},
    {ReportType::StatisticalSummary, "StatisticalSummary.ncr"},
    {ReportType::MonthOvertimeStatistics, "MonthOvertimeStatistics.ncr"},
    {ReportType::MonthOvertimeDetail, "MonthOvertimeDetail.ncr"},
    {ReportType::StaffDuty, "StaffDutyForm.ncr"},
    {ReportType::DepartmentSummary, "DepartmentAttendanceSummaryForm.ncr"},
    {ReportType::MonthDutySummary, "MonthDutySummary.ncr"},
    {ReportType::Punch, "PunchReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Punch Report")},
    {ReportType::Daily, "DailyReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Daily Report")},
    {ReportType::FirstInLastOut, "FirstInLastOutReport.ncr",
     QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "First-In Last-Out Report")},
    {ReportType::ContinuousAbsentee, "ContinuousAbsenteeReport.ncr",
     QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Absentee Report")},
    {ReportType::ContinuousLate, "ContinuousLateReport.ncr",
     QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Late Report")},
    {ReportType::ContinuousEarlyGoing, "ContinuousEarlyGoingReport.ncr",
     QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Early Going Report")},
    {ReportType::MonthlyPerformance, "MonthlyPerformanceReport.ncr",
     QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Monthly Performance Report")},
};

// A type is looked up by its number, so every type needs its row, and at its own place.
constexpr bool IsEachTypeAtItsPlace()
{
    for (std::size_t place = 0; place < std::size(Templates); ++place) {
        if (Templates[place].Type != static_cast<ReportType>(place))
            return false;
    }
    return true;
}
static_assert(std::size(Templates) == static_cast<std::size_t>(ReportType::Count), "a report type has no template");
static_assert(IsEachTypeAtItsPlace(), "the templates are not in the order of the report types");

void ReportFailure(const QString& reason, QWidget* parent)
{
    Fondel::Log().Error("ProcessReport", reason.toStdString());
    ShowNotice(CProcessReport::tr("Generate report failed.") + ' ' + reason, parent);
}

/// The report folder, opened once: every workbook is written, renamed and deleted relative to it, so that a link
/// put in its place meanwhile leads nothing outside the site.
class CReportFolder : public Fondel::COpenFolder
{
public:
    using COpenFolder::COpenFolder;

    QString FilePath(const QString& name) const { return QString::fromStdString(Path()) + '/' + name; }

    bool Find(const QString& name, struct stat& entry) const
    {
        return COpenFolder::Find(QFile::encodeName(name).toStdString(), entry);
    }

    /// A workbook that LibreOffice holds open is spared: asked to open a new one of the same name, it would only
    /// raise the window with the old figures.
    bool IsHeldOpen(const QString& name) const
    {
        struct stat lock = {};
        return Find(".~lock." + name + '#', lock);
    }

    /// The names of the workbooks, as a listing of plain files that are not hidden, links to them among them, has them.
    QStringList Workbooks() const
    {
        QStringList names;
        for (const std::string& entry : Names()) {
            const QString name = QFile::decodeName(entry.c_str());
            struct stat file = {};
            if (!name.startsWith('.') && name.endsWith(".xls", Qt::CaseInsensitive) && COpenFolder::Find(entry, file) &&
                S_ISREG(file.st_mode))
                names.push_back(name);
        }
        return names;
    }

    void DeleteWorkbooksBut(const QString& kept) const
    {
        for (const QString& name : Workbooks()) {
            if (name != kept && !IsHeldOpen(name))
                Remove(QFile::encodeName(name).toStdString());
        }
    }

    QString FreeWorkbookName(const QString& title) const
    {
        const QString plain = title + ".xls";
        struct stat taken = {};
        const bool isFree = !Find(plain, taken) || (S_ISREG(taken.st_mode) && !IsHeldOpen(plain));
        return isFree ? plain : title + QTime::currentTime().toString("hhmmss") + ".xls";
    }
};

void RunToExcel(CReportEngine& engine, const Template& report, QWidget* parent)
{
    const std::string site = Fondel::FileUtil::GetCurExeDirUtf8();
    const std::string relative = "ExcelReports/" + QFileInfo(report.FileName).baseName().toStdString();
    const CReportFolder folder(site, relative);
    if (folder.Descriptor() < 0)
        return ReportFailure(QString::fromStdString(folder.Reason()), parent);

    // Takes the place of an earlier workbook of the same name in one step, once it is complete, so that one of them is
    // always there; a failure leaves the earlier workbooks, and nothing else.
    const QString name = folder.FreeWorkbookName(CProcessReport::tr(report.ExcelTitle));
    const QString path = folder.FilePath(name);
    if (!engine.runReportToExcelHtml(path, folder.Descriptor()))
        return ReportFailure(engine.lastError(), parent);
    folder.DeleteWorkbooksBut(name);
    if (std::string reason; !folder.IsStillAtItsPath("while the report was made", reason))
        return ReportFailure(QString::fromStdString(reason), parent);
    const QString laterFailure = engine.laterFailure();
    if (!laterFailure.isEmpty()) {
        Fondel::Log().Error("ProcessReport", path.toStdString() + ": " + laterFailure.toStdString());
        ShowNotice(CProcessReport::tr("Exported. File path:") + path +
                       CProcessReport::tr(", but a later step failed: ") + laterFailure,
                   parent);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && laterFailure.isEmpty())
        ShowNotice(CProcessReport::tr("Exported. File path:") + path, parent);
}

} // namespace

void CProcessReport::ProcessReport(const QStringList& dataSource1, const QStringList& dataSource2, ReportType type,
                                   QWidget* parent)
{
    const auto number = static_cast<std::size_t>(type);
    if (number >= std::size(Templates))
        return;
    const Template& report = Templates[number];

    CReportEngine engine;
    engine.addStringList(dataSource1, "DataSource1");
    engine.addStringList(dataSource2, "DataSource2");
    engine.setReportFile(QCoreApplication::applicationDirPath() + "/Report/" + report.FileName);

    if (report.ExcelTitle)
        RunToExcel(engine, report, parent);
    else if (!engine.runReportToShowPreview(parent))
        ReportFailure(engine.lastError(), parent);
}

} // namespace Rollcall
