#include "ui/report/ProcessReport.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "ReportEngine/ReportEngine.h"
#include "ui/common/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QTime>
#include <QUrl>

namespace Rollcall {

namespace {

struct Template
{
    const char* FileName;
    const char* ExcelTitle = nullptr; ///< null for a report that is previewed
};

// In the order of ReportType.
constexpr Template Templates[] = {
    {"OriginalRecordInfo.ncr"},
    {"AbnormalStatisticsInf.ncr"},
    {"OvertimeStatisticsInfo.ncr"},
    {"AttendanceDetailInfo.ncr"},
    {"LeaveInfo.ncr"},
    {"SupplementInfo.ncr"},
    {"StatisticalSummary.ncr"},
    {"MonthOvertimeStatistics.ncr"},
    {"MonthOvertimeDetail.ncr"},
    {"StaffDutyForm.ncr"},
    {"DepartmentAttendanceSummaryForm.ncr"},
    {"MonthDutySummary.ncr"},
    {"PunchReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Punch Report")},
    {"DailyReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Daily Report")},
    {"FirstInLastOutReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "First-In Last-Out Report")},
    {"ContinuousAbsenteeReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Absentee Report")},
    {"ContinuousLateReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Late Report")},
    {"ContinuousEarlyGoingReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Continuous Early Going Report")},
    {"MonthlyPerformanceReport.ncr", QT_TRANSLATE_NOOP("Rollcall::CProcessReport", "Monthly Performance Report")},
};

void ReportFailure(const QString& reason, QWidget* parent)
{
    Fondel::Log().Error("ProcessReport", reason.toStdString());
    ShowNotice(CProcessReport::tr("Generate report failed.") + ' ' + reason, parent);
}

/// A workbook that LibreOffice holds open is spared: asked to open a new one of the same name, it would only
/// raise the window with the old figures.
void DeleteWorkbooks(QDir folder)
{
    for (const QString& name : folder.entryList({"*.xls"}, QDir::Files)) {
        if (!folder.exists(".~lock." + name + '#'))
            folder.remove(name);
    }
}

QString FreeWorkbookPath(const QDir& folder, const QString& title)
{
    const QString plain = folder.filePath(title + ".xls");
    return QFile::exists(plain) ? folder.filePath(title + QTime::currentTime().toString("hhmmss") + ".xls") : plain;
}

void RunToExcel(CReportEngine& engine, const Template& report, QWidget* parent)
{
    const QDir folder(QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8()) + "ExcelReports/" +
                      QFileInfo(report.FileName).baseName());
    if (!folder.mkpath("."))
        return ReportFailure("cannot create " + folder.path(), parent);

    // Earlier workbooks stay until the new one is complete.
    const QString title = CProcessReport::tr(report.ExcelTitle);
    QFile workbook(folder.filePath(title + ".new"));
    if (!engine.runReportToExcelHtml(workbook.fileName()))
        return ReportFailure(engine.lastError(), parent);
    DeleteWorkbooks(folder);

    const QString path = FreeWorkbookPath(folder, title);
    if (!workbook.rename(path))
        return ReportFailure(path + ": " + workbook.errorString(), parent);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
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
