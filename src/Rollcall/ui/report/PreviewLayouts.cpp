#include "ui/report/FormLayout.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "ReportEngine/Fields.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "ui/report/ReportFields.h"

#include <functional>
#include <optional>
#include <unordered_map>

// The numbers given to Elide and CElider are the widths of the columns in pixels.
namespace Rollcall {

using namespace Fondel::TimeUtil;
using HalvexGUIToolkit::ConvertToUnicode;
using ReportEngine::AppendField;
using ReportEngine::JoinFields;

namespace {

constexpr int LeaveColumnCount = 8;

QString RangeText(const DayRange& days)
{
    return ConvertToUnicode(TimeT2StrDate(days.First) + " - " + TimeT2StrDate(days.Last));
}

QStringList Elided(QStringList texts, int width)
{
    for (QString& text : texts)
        text = Elide(text, width);
    return texts;
}

QStringList OvertimeHeaders(int width)
{
    return Elided({CFormLayout::tr("Weekday Overtime"), CFormLayout::tr("Weekend Overtime"),
                   CFormLayout::tr("Holiday Overtime"), CFormLayout::tr("Total Overtime")},
                  width);
}

QString UnitText(const QString& unit)
{
    return CFormLayout::tr("Unit") + ": " + unit;
}

QStringList CountTexts(std::initializer_list<int> counts)
{
    QStringList texts;
    for (const int count : counts)
        texts << QString::number(count);
    return texts;
}

QString HoursText(float hours)
{
    return QString::number(hours, 'f', 1);
}

/// Hours in tenths take few values, so their texts are made once.
class CHoursTexts
{
public:
    const QString& operator()(float hours)
    {
        const auto [text, isNew] = m_texts.try_emplace(hours);
        if (isNew)
            text->second = HoursText(hours);
        return text->second;
    }

private:
    std::unordered_map<float, QString> m_texts;
};

QString DutySymbol(DutyMark mark)
{
    static const QString symbolOfMark[] = {"-", "√", "※", "△", "●", "□", "×"};
    return symbolOfMark[static_cast<int>(mark)];
}

/// The labels, followed by their symbols.
QStringList DutyLegend(const QString& weekendSign)
{
    const struct
    {
        QString Label;
        int Width;
        QString Symbol;
    } entries[] = {
        {CFormLayout::tr("normal"), 125, DutySymbol(DutyMark::Normal)},
        {CFormLayout::tr("Late or Early"), 125, DutySymbol(DutyMark::LateOrEarly)},
        {CFormLayout::tr("Absent"), 125, DutySymbol(DutyMark::Absent)},
        {CFormLayout::tr("Vacate"), 120, DutySymbol(DutyMark::Leave)},
        {CFormLayout::tr("Lack of time"), 140, DutySymbol(DutyMark::LackOfTime)},
        {CFormLayout::tr("Overtime"), 120, DutySymbol(DutyMark::Overtime)},
        {CFormLayout::tr("Weekend"), 125, weekendSign},
        {CFormLayout::tr("No Record"), 125, DutySymbol(DutyMark::None)},
    };
    QStringList labels;
    QStringList symbols;
    for (const auto& entry : entries) {
        labels << Elide(entry.Label, entry.Width);
        symbols << entry.Symbol;
    }
    return labels + symbols;
}

/// Remembers the text made of the last value, for columns whose value seldom changes from one line to the next.
class CTextOfLastValue
{
public:
    explicit CTextOfLastValue(std::function<QString(const std::string&)> textOf) : m_textOf(std::move(textOf)) {}

    const QString& operator()(const std::string& value)
    {
        if (!m_text || value != m_value) {
            m_value = value;
            m_text = m_textOf(value);
        }
        return *m_text;
    }

private:
    std::function<QString(const std::string&)> m_textOf;
    std::string m_value;
    std::optional<QString> m_text;
};

/// Appends the time of day, marked when it lies before the line's day, which begins at `day`, or after it.
void AppendPunch(QString& line, TimeT punch, TimeT day, TimeT nextDay)
{
    line += u',';
    if (punch == 0) {
        line += u'-';
        return;
    }
    // A time's digits and colons need neither decoding nor quotes.
    line += QLatin1String(TimeT2StrTime(punch).c_str());
    if (punch < day)
        line += QLatin1String("(-1)");
    else if (punch >= nextDay)
        line += QLatin1String("(+1)");
}

} // namespace

QStringList CFormLayout::DayNumbers(const DayRange& month, const QString& filler)
{
    QStringList numbers;
    for (const TimeT day : month.Days())
        numbers << QString::number(ToQDate(day).day());
    return Padded(numbers, MaxDaysOfMonth, filler);
}

FormData CFormLayout::MonthOvertimeStatistics(const DayRange& month,
                                              const std::vector<MonthOvertimeStatisticsRow>& rows)
{
    QStringList heading{tr("Month's Overtime Statistics Form"), UnitText(tr("times")), RangeText(month)};
    heading << Elide(tr("Job Number"), 105) << Elided({tr("Name"), tr("Department")}, 220) << OvertimeHeaders(120);

    QStringList lines;
    CElider elide(230);
    for (const auto& [employee, counts] : rows) {
        QStringList fields{ConvertToUnicode(employee.Number), elide(ConvertToUnicode(employee.Name)),
                           elide(ConvertToUnicode(employee.Department))};
        lines << JoinFields(fields << CountTexts({counts.Weekday, counts.Weekend, counts.Holiday, counts.Total}));
    }
    return {JoinFields(heading), lines};
}

FormData CFormLayout::MonthOvertimeDetail(const DayRange& month, const std::vector<MonthOvertimeDetailRow>& rows)
{
    QStringList heading{tr("Month's Overtime Detail Form"), RangeText(month)};
    heading << Elide(tr("Job Number"), 95) << Elide(tr("Name"), 190) << DayNumbers(month, {}) << OvertimeHeaders(110)
            << UnitText(tr("Hours"));

    const int lastShownDay = month.IndexOf(std::min(month.Last, Today()));
    CElider elideName(223);
    CHoursTexts hoursText;
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    // Each line is joined as it is made, into room as large as the line before.
    QString line;
    for (const auto& [employee, dayHours, hours] : rows) {
        AppendField(line, ConvertToUnicode(employee.Number), true);
        AppendField(line, elideName(ConvertToUnicode(employee.Name)), false);
        for (int day = 0; day < MaxDaysOfMonth; ++day) {
            line += u',';
            if (day <= lastShownDay)
                line += dayHours[day] == 0 ? QStringView(u"-") : QStringView(hoursText(dayHours[day]));
        }
        for (const float sum : {hours.Weekday, hours.Weekend, hours.Holiday, hours.Total})
            AppendField(line, hoursText(sum), false);
        const auto size = line.size();
        lines << std::exchange(line, {});
        line.reserve(size);
    }
    return {JoinFields(heading), lines};
}

FormData CFormLayout::MonthDutySummary(const DayRange& month, const std::vector<MonthDutySummaryRow>& rows)
{
    const BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    const QString weekendSign = ConvertToUnicode(config.WeekEndSign);

    QStringList heading{tr("Month's Duty Summary Form"), RangeText(month)};
    heading << Elided({tr("Department"), tr("Name")}, 170) << DayNumbers(month, {}) << DutyLegend(weekendSign);

    // Today and later days have no results yet, and get no field.
    QStringList symbolsWithoutMark;
    for (const TimeT day : month.Days()) {
        if (day < Today())
            symbolsWithoutMark << (config.IsWeekEnd(GetWeekday(day)) ? weekendSign : DutySymbol(DutyMark::None));
    }

    QStringList lines;
    CElider elideDepartment(200);
    CElider elideName(195);
    for (const MonthDutySummaryRow& row : rows) {
        QStringList fields{elideDepartment(ConvertToUnicode(row.Department)), elideName(ConvertToUnicode(row.Name))};
        for (int day = 0; day < symbolsWithoutMark.size(); ++day)
            fields << (row.Days[day] == DutyMark::None ? symbolsWithoutMark.at(day) : DutySymbol(row.Days[day]));
        lines << JoinFields(fields);
    }
    return {JoinFields(heading), lines};
}

FormData CFormLayout::StaffDuty(const DayRange& days, const std::vector<StaffDutyRow>& rows)
{
    QStringList heading{tr("Staff's On-Off Duty Form"), RangeText(days)};
    heading << Elide(tr("Department"), 210) << Elide(tr("Name"), 215) << Elide(tr("Date"), 93)
            << Elided({tr("Shift"), tr("TimePeriod")}, 157) << Elided({tr("Check In Time"), tr("Check Out Time")}, 110);

    const BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    CElider elideDepartment(210);
    CElider elideName(215);
    // The lines are in the order of their first columns, so each text is most often the one of the line before.
    CTextOfLastValue department([&](const std::string& name) { return elideDepartment(ConvertToUnicode(name)); });
    CTextOfLastValue name([&](const std::string& text) { return elideName(ConvertToUnicode(text)); });
    CTextOfLastValue shift([](const std::string& text) { return ConvertToUnicode(text); });
    CTextOfLastValue period([](const std::string& text) { return ConvertToUnicode(text); });
    struct DayTexts
    {
        QString Date;
        QString Colour;
        TimeT NextDay = 0;
    };
    std::unordered_map<TimeT, DayTexts> textsOfDay;
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    // Each line is joined as it is made, into room as large as the line before.
    QString line;
    for (const StaffDutyRow& row : rows) {
        auto [texts, isNew] = textsOfDay.try_emplace(row.Date);
        if (isNew) {
            const QString date = ConvertToUnicode(TimeT2StrDate(row.Date));
            texts->second = {date, LineColour(date, config), NextDay(row.Date)};
        }
        const auto& [date, colour, nextDay] = texts->second;
        AppendField(line, department(row.Department), true);
        AppendField(line, name(row.Name), false);
        AppendField(line, date, false);
        AppendField(line, shift(row.Shift), false);
        AppendField(line, period(row.PeriodName), false);
        AppendPunch(line, row.CheckIn, row.Date, nextDay);
        AppendPunch(line, row.CheckOut, row.Date, nextDay);
        AppendField(line, colour, false);
        const auto size = line.size();
        lines << std::exchange(line, {});
        line.reserve(size);
    }
    return {JoinFields(heading), lines};
}

FormData CFormLayout::DepartmentSummary(const DayRange& days, const std::vector<DepartmentSummaryRow>& rows)
{
    const std::vector<VacateTypeConfigParam> leaveTypes = CVacateTypeManager::Instance()->GetAllVacateTypes();
    QStringList leaveHeaders;
    for (const VacateTypeConfigParam& type : leaveTypes)
        leaveHeaders << ConvertToUnicode(type.VacateMainType);

    QStringList heading{tr("Department Attendance Summary Form"), RangeText(days)};
    heading << Elide(tr("Department"), 195) << Elide(tr("Number of People"), 95)
            << Elided({tr("Due"), tr("Actual"), tr("Late"), tr("Early"), tr("Absent"), tr("Overtime")}, 85)
            << Padded(Elided(leaveHeaders, 85), LeaveColumnCount, "N/A");

    QStringList lines;
    CElider elideDepartment(195);
    for (DepartmentSummaryRow row : rows) {
        QStringList fields{elideDepartment(ConvertToUnicode(row.DepartmentName))};
        fields << CountTexts({row.PersonCount, row.DueCount, row.ActualCount, row.LateCount, row.EarlyCount,
                              row.AbsentCount, row.OvertimeCount});
        for (const VacateTypeConfigParam& type : leaveTypes)
            fields << QString::number(row.VacateCounts[type.VacateMainType]);
        lines << JoinFields(fields);
    }
    return {JoinFields(heading), lines};
}

} // namespace Rollcall
