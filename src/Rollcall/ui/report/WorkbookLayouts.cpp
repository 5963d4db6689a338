/*
 * Turns the rows of five forms into text: a heading line and the lines of the body, each made of
 * joined fields. A layout method adds fields to a CLine, takes the finished text and starts the
 * next line in the same object. Fields are told apart by their place alone, so headers, values and
 * labels have to keep the same order, and an empty value still fills its place with a dash. Texts
 * that come again are kept in small helper objects that last for one call of a layout method.
 */
#include "ui/report/FormLayout.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "ReportEngine/Fields.h"
#include "logical/config/AttendanceConfigManager.h"
#include "ui/report/ReportFields.h"

#include <QDateTime>

#include <array>
#include <chrono>
#include <tuple>
#include <unordered_map>

namespace Rollcall {

using namespace Fondel::TimeUtil;
using HalvexGUIToolkit::ConvertToUnicode;
using ReportEngine::JoinFields;

namespace {

const QString NoValue = "-";

/// The fields joined as JoinFields joins them, each empty one shown as NoValue. A line is made in one piece, since
/// some forms have lines of hundreds of fields.
class CLine
{
public:
    CLine& operator<<(const QString& field)
    {
        // Only an empty text becomes a dash; a single space is kept, which the strips of the
        // monthly form rely on. The flag is true just for the first field of a line.
        ReportEngine::AppendField(m_text, field.isEmpty() ? NoValue : field, m_isEmpty);
        m_isEmpty = false;
        return *this;
    }

    // An empty list adds no field at all, not even a dash, so the fields after it would move up.
    CLine& operator<<(const QStringList& fields)
    {
        for (const QString& field : fields)
            *this << field;
        return *this;
    }

    /// Starts the next line with room for one as long.
    QString Take()
    {
        m_isEmpty = true;
        // The length is read before the text is handed over, since the exchange leaves m_text
        // empty.
        const auto size = m_text.size();
        QString text = std::exchange(m_text, {});
        m_text.reserve(size);
        return text;
    }

private:
    QString m_text;
    bool m_isEmpty = true;
};

/// Begins a line with its serial number, the next after `lines`.
CLine& BeginNumberedLine(CLine& line, const QStringList& lines)
{
    // Counts finished lines only, so a line has to be added to `lines` before the next one begins;
    // the first gets 1.
    return line << QString::number(lines.size() + 1);
}

/// A line that begins with its serial number, made in `line`, which keeps its room for the next.
void AddNumberedLine(QStringList& lines, CLine& line, const QStringList& fields)
{
    // The number is read before the finished text is appended, so the line does not count itself.
    lines << (BeginNumberedLine(line, lines) << fields).Take();
}

QString DateText(TimeT day)
{
    return ToQDate(day).toString("dd/MM/yyyy");
}

QString TimeText(TimeT moment)
{
    return ConvertToUnicode(TimeT2StrTime(moment));
}

QString PunchText(TimeT punch)
{
    // A punch of 0 means there is none and shows as a dash, not as a time of day.
    return punch == 0 ? NoValue : TimeText(punch);
}

/// Hours of any size, and minutes.
QString DurationText(int minutes, int hourDigits = 2)
{
    if (minutes < 0)
        return QString::asprintf("%0*d:%02d", hourDigits, minutes / MinutesPerHour, minutes % MinutesPerHour);
    const int rest = minutes % MinutesPerHour;
    // The hours are padded but not cut: with two digits 125 minutes give 02:05 and 6000 give
    // 100:00, with one digit 125 give 2:05.
    return QString::number(minutes / MinutesPerHour).rightJustified(hourDigits, u'0') + u':' + QChar(u'0' + rest / 10) +
           QChar(u'0' + rest % 10);
}

/// Most durations are short and come again and again, so their texts are made once.
class CDurationTexts
{
public:
    explicit CDurationTexts(int hourDigits) : m_hourDigits(hourDigits) {}

    QString operator()(int minutes)
    {
        // The kept texts run from 0 to 2879 minutes: 47:59 is the last of them, and 48:00 is made
        // anew at each call.
        if (minutes < 0 || minutes >= KeptMinutes)
            return DurationText(minutes, m_hourDigits);
        // The table gets its memory at the first duration that it can keep.
        if (m_texts.empty())
            m_texts.resize(KeptMinutes);
        QString& text = m_texts[static_cast<std::size_t>(minutes)];
        // Null marks a duration that has not come up yet; a finished text is never null.
        if (text.isNull())
            text = DurationText(minutes, m_hourDigits);
        return text;
    }

private:
    static constexpr int KeptMinutes = 48 * MinutesPerHour;

    // Has to stay the same for the life of the object, since the kept texts were made with it.
    int m_hourDigits;
    std::vector<QString> m_texts;
};

/// The times of day, which are plain ASCII in any encoding of the host's.
template <class Times>
QString SwipesText(const Times& swipes)
{
    QString times;
    // The sizeof counts the closing null as well, so each time gets ten characters, one more than
    // it needs with its space.
    times.reserve(static_cast<int>(swipes.size() * sizeof " HH:mm:ss"));
    for (const TimeT swipe : swipes) {
        // The first time gets no separator. Without swipes the result is empty, which CLine shows
        // as a dash.
        if (!times.isEmpty())
            times += u' ';
        const std::string time = TimeT2StrTime(swipe);
        times += QLatin1String(time.data(), static_cast<int>(time.size()));
    }
    return times;
}

/// The company, the title and the range; the form's own fields; then the signatures and the time of printing.
QString Heading(const QString& title, const DayRange& days, const QStringList& ownFields)
{
    const QString company = ConvertToUnicode(CAttendanceConfigManager::Instance()->GetBaseConfig().CompanyName);
    // Read once, so that the date and the time printed below belong to the same moment even around
    // midnight.
    const TimeT now = Now();

    QStringList fields{company.isEmpty() ? CFormLayout::tr("Company Name") : company, title,
                       CFormLayout::tr("from %1 to %2").arg(DateText(days.First), DateText(days.Last))};
    // Three fields stand before the form's own and three after them, so the place of the
    // signatures depends on how many the form brings: with none the heading has 6 fields, with the
    // 11 of the first-in last-out report it has 17.
    fields << ownFields << CFormLayout::tr("Checked By") << CFormLayout::tr("Approved By")
           << CFormLayout::tr("Date/Time: %1 %2").arg(DateText(now), ToQTime(now).toString("HH:mm"));
    return JoinFields(fields);
}

QString Legend()
{
    // One call fills all eleven places in a single pass. Chained calls would also search the texts
    // already put in for place markers.
    return CFormLayout::tr(
               "%1: (M) = %2; LV = %3; LC = %4; EL = %5; L&E = %6; P = %7; OT = %8; A = %9; WO/WOFF = %10; H = %11;")
        .arg(CFormLayout::tr("Note"), CFormLayout::tr("Manual Attendance"), CFormLayout::tr("Leave"),
             CFormLayout::tr("Late Come"), CFormLayout::tr("Early Going"), CFormLayout::tr("Late And Early"),
             CFormLayout::tr("Present"), CFormLayout::tr("Overtime"), CFormLayout::tr("Absent"),
             CFormLayout::tr("Weekend"), CFormLayout::tr("Holiday"));
}

QStringList EmployeeHeaders()
{
    return {CFormLayout::tr("SNO"), CFormLayout::tr("Employee No."), CFormLayout::tr("Employee Name"),
            CFormLayout::tr("Department")};
}

QStringList EmployeeFields(const EmployeeColumns& employee)
{
    // One field fewer than EmployeeHeaders, whose SNO is the serial number that begins the line.
    return {ConvertToUnicode(employee.Number), ConvertToUnicode(employee.Name), ConvertToUnicode(employee.Department)};
}

/// The columns with which the forms begin that have a line for each time period.
QStringList PeriodHeaders()
{
    // Nine headers, in the order in which the serial number and CPeriodFields::AddTo fill them.
    return EmployeeHeaders() << CFormLayout::tr("Designation") << CFormLayout::tr("Sex") << CFormLayout::tr("Date")
                             << CFormLayout::tr("Day Of Week") << CFormLayout::tr("Time Period");
}

// Compares just the columns that CPeriodFields shows. The joining date is not among them, so this
// is no test for equal records.
bool operator==(const EmployeeColumns& a, const EmployeeColumns& b)
{
    return std::tie(a.Number, a.Name, a.Department, a.Designation, a.IsMale) ==
           std::tie(b.Number, b.Name, b.Department, b.Designation, b.IsMale);
}

/// The columns with which the forms begin that have a line for each time period. A person's lines follow each other,
/// and days and periods come again and again, so each of their texts is made once and added to the line as it is.
class CPeriodFields
{
public:
    CLine& AddTo(CLine& line, const EmployeeColumns& employee, TimeT day, const PeriodColumns& period)
    {
        // The list is empty only before the first line. Without that test, a first employee whose
        // columns equal those of a fresh m_employee would get no fields.
        if (m_employeeFields.isEmpty() || !(employee == m_employee)) {
            m_employee = employee;
            m_employeeFields = EmployeeFields(employee)
                               << ConvertToUnicode(employee.Designation) << (employee.IsMale ? "M" : "F");
        }
        // Five fields for the employee, two for the day and one for the period: with the serial
        // number these are the nine of PeriodHeaders.
        return line << m_employeeFields << DayTexts(day) << PeriodText(period);
    }

private:
    const QStringList& DayTexts(TimeT day)
    {
        // Indexed by GetWeekday, so Sunday has to come first. Being static, the names are
        // translated at the first use and stay as they are for the rest of the run.
        static const QStringList weekdays = {
            CFormLayout::tr("Sun."),  CFormLayout::tr("Mon."), CFormLayout::tr("Tues."), CFormLayout::tr("Wed."),
            CFormLayout::tr("Thur."), CFormLayout::tr("Fri."), CFormLayout::tr("Sat.")};
        // Finds the day or adds an empty list for it in one lookup; isNew tells that the list
        // still has to be filled.
        const auto [texts, isNew] = m_dayTexts.try_emplace(day);
        if (isNew)
            texts->second = QStringList{DateText(day), weekdays[GetWeekday(day)]};
        return texts->second;
    }

    const QString& PeriodText(const PeriodColumns& period)
    {
        // A name alone does not identify a period: periods of the same name but with other times
        // share this list and are told apart by both of their times.
        std::vector<std::pair<PeriodColumns, QString>>& known = m_periodTexts[period.Name];
        const auto same = std::ranges::find_if(known, [&](const auto& entry) {
            return entry.first.OnTime == period.OnTime && entry.first.OffTime == period.OffTime;
        });
        if (same != known.end())
            return same->second;
        // The reference points into the vector, where a later period of the same name may move the
        // texts. AddTo copies the text into the line at once.
        return known
            .emplace_back(period, ConvertToUnicode(period.Name) + '(' + TimeText(period.OnTime) + '-' +
                                      TimeText(period.OffTime) + ')')
            .second;
    }

    EmployeeColumns m_employee;
    QStringList m_employeeFields;
    std::unordered_map<TimeT, QStringList> m_dayTexts;
    std::unordered_map<std::string, std::vector<std::pair<PeriodColumns, QString>>> m_periodTexts;
};

// Daily passes its rows here too, so both forms have the same columns up to the second punch.
CLine& AddFirstInLastOutFields(CLine& line, CPeriodFields& periodFields, const FirstInLastOutRow& row)
{
    return periodFields.AddTo(line, *row.Employee, row.Date, row.Period)
           << PunchText(row.CheckIn) << PunchText(row.CheckOut);
}

QString ContinuousTitle(ContinuousKind kind)
{
    if (kind == ContinuousKind::Absent)
        return CFormLayout::tr("Continuous Absentee Report");
    return kind == ContinuousKind::Late ? CFormLayout::tr("Continuous Late Report")
                                        : CFormLayout::tr("Continuous Early Going Report");
}

/// The strips of a monthly performance line: a label and a cell for each day of the longest month. Most cells hold
/// one entry or none, and most durations are short and come again, so those texts are made once.
class CPerformanceStrips
{
public:
    explicit CPerformanceStrips(CLine& line) : m_line(line) {}

    template <class CellOfDay>
    void AddStrip(const QString& label, const MonthlyPerformanceRow& row, CellOfDay cellOfDay)
    {
        // The label counts as a field of its own, ahead of the cells.
        m_line << label;
        for (const PerformanceDay& day : row.Days)
            m_line << cellOfDay(day);
        // Fills up short months so that each strip has the same number of fields and the next
        // label keeps its place: a row of 30 days gets one blank, a row of 28 gets three.
        for (std::size_t day = row.Days.size(); day < MaxDaysOfMonth; ++day)
            m_line << Blank;
    }

    /// A strip that shows one value of each of a day's entries. A day without any reads like one empty entry.
    template <class Value>
    void AddEntryStrip(const QString& label, const MonthlyPerformanceRow& row, Value PerformanceEntry::*value)
    {
        AddStrip(label, row, [&](const PerformanceDay& day) {
            // The common case goes without a list. An entry made on the spot stands for a day that
            // has none.
            if (day.Entries.size() < 2)
                return EntryText(day.Entries.empty() ? PerformanceEntry{} : day.Entries.front(), value);
            QStringList texts;
            for (const PerformanceEntry& entry : day.Entries)
                texts << EntryText(entry, value);
            // Entries of 30 and 75 minutes read 0:30/1:15 in one cell.
            return texts.join('/');
        });
    }

private:
    // A space and not an empty text, which CLine would turn into a dash: a day that the month does
    // not have differs from a day without a value.
    static inline const QString Blank = " ";

    /// A month's punches fall on far fewer minutes of the day, whose texts are made once.
    QString EntryText(const PerformanceEntry& entry, TimeT PerformanceEntry::*punch)
    {
        const TimeT moment = entry.*punch;
        if (moment == 0)
            return NoValue;
        const Fondel::WallTime reading = ToWallTime(moment);
        // The time since midnight in whole minutes, from 0 to 1439, which is the index into
        // m_clockTexts: 08:05 gives 485.
        const auto minute =
            std::chrono::floor<std::chrono::minutes>(reading - std::chrono::floor<std::chrono::days>(reading));
        QString& text = m_clockTexts[static_cast<std::size_t>(minute.count())];
        if (text.isNull()) {
            const std::string time = TimeT2StrTime(moment);
            // Keeps the five characters of HH:mm. The seconds have to go, since 08:05:10 and
            // 08:05:59 share this text.
            text = QString::fromLatin1(time.data(), std::min<int>(static_cast<int>(time.size()), sizeof "HH:mm" - 1));
        }
        return text;
    }

    // The type of the member picks the overload: a TimeT is a punch, an int is a number of
    // minutes.
    QString EntryText(const PerformanceEntry& entry, int PerformanceEntry::*minutes)
    {
        return m_durations(entry.*minutes);
    }

    // Belongs to the caller and has to outlive this object. The caller adds fields of its own to
    // it between the strips.
    CLine& m_line;
    CDurationTexts m_durations{1};
    std::array<QString, 24 * 60> m_clockTexts;
};

/// A person's month in short: each label with its value, the labels translated once for all the lines.
class CSummaryText
{
public:
    QString operator()(const PerformanceSummary& summary) const
    {
        const auto count = [](int days) { return QString::number(days); };
        const QString values[] = {count(summary.PresentDays),
                                  count(summary.WeekendDays),
                                  count(summary.LeaveDays),
                                  count(summary.ManualDays),
                                  DurationText(summary.OvertimeMinutes),
                                  count(summary.OvertimeDays),
                                  DurationText(summary.WorkedMinutes),
                                  count(summary.AbsentDays),
                                  count(summary.LateComeDays),
                                  count(summary.EarlyLeaveDays)};
        // Compares the counts alone. That each value stands at the place of its label is up to
        // whoever changes either list.
        static_assert(std::size(values) == std::tuple_size_v<decltype(m_labels)>);
        QString text;
        // Gives a text such as "Leave:2; Manual Attendance:1", with no separator at the ends.
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            if (i > 0)
                text += QLatin1String("; ");
            text += m_labels[i];
            text += u':';
            text += values[i];
        }
        return text;
    }

private:
    const std::array<QString, 10> m_labels{CFormLayout::tr("PresnetDays"),    CFormLayout::tr("Weekend"),
                                           CFormLayout::tr("Leave"),          CFormLayout::tr("Manual Attendance"),
                                           CFormLayout::tr("OT Hrs"),         CFormLayout::tr("OT Days"),
                                           CFormLayout::tr("Total Hrs"),      CFormLayout::tr("Absent Days"),
                                           CFormLayout::tr("Late Come Days"), CFormLayout::tr("Early Leave Days")};
};

} // namespace

FormData CFormLayout::Punch(const DayRange& days, const std::vector<PunchReportRow>& rows)
{
    QStringList lines;
    CLine line;
    CPeriodFields periodFields;
    for (const PunchReportRow& row : rows) {
        // Each entry makes a line of its own and a row without entries makes none, so the number
        // of rows does not tell the number of lines.
        for (const PunchEntry& entry : row.Entries) {
            // BeginNumberedLine and AddTo both return the line they were given, so all the fields
            // go into the same one.
            periodFields.AddTo(BeginNumberedLine(line, lines), *row.Employee, row.Date, entry.Period)
                << SwipesText(entry.Swipes);
            lines << line.Take();
        }
    }
    return {Heading(tr("Punch Report"), days, PeriodHeaders() << tr("Records")), lines};
}

FormData CFormLayout::Daily(const DayRange& days, const std::vector<DailyReportRow>& rows)
{
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    CLine line;
    CPeriodFields periodFields;
    CDurationTexts durationText(2);
    for (const DailyReportRow& row : rows) {
        AddFirstInLastOutFields(BeginNumberedLine(line, lines), periodFields, row);
        // In the order of the headers from Work to Leave. The third value is the total: 480
        // minutes of work and 90 of overtime show as 08:00, 01:30 and 09:30.
        for (const int minutes : {row.WorkMinutes, row.OvertimeMinutes, row.WorkMinutes + row.OvertimeMinutes,
                                  row.LateMinutes, row.EarlyMinutes, row.AbsenceMinutes, row.LeaveMinutes})
            line << durationText(minutes);
        lines << (line << ConvertToUnicode(row.StatusCode) << SwipesText(row.Swipes)).Take();
    }

    QStringList headers = PeriodHeaders();
    headers << tr("In") << tr("Out") << tr("Work") << tr("OT") << tr("Total") << tr("Late") << tr("Early")
            << tr("Absent") << tr("Leave") << tr("Status") << tr("Records");
    // The legend is no column: it follows the twenty column headers as one more field of the
    // heading.
    return {Heading(tr("Daily Report"), days, headers << Legend()), lines};
}

FormData CFormLayout::FirstInLastOut(const DayRange& days, const std::vector<FirstInLastOutRow>& rows)
{
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    CLine line;
    CPeriodFields periodFields;
    for (const FirstInLastOutRow& row : rows)
        lines << AddFirstInLastOutFields(BeginNumberedLine(line, lines), periodFields, row).Take();
    return {Heading(tr("First-In Last-Out Report"), days, PeriodHeaders() << tr("First-In") << tr("Last-Out")), lines};
}

FormData CFormLayout::Continuous(ContinuousKind kind, const DayRange& days, const std::vector<ContinuousRow>& rows)
{
    QStringList lines;
    CLine line;
    for (const auto& [employee, run] : rows) {
        // Both ends of a run count: if its last day has index 4, the run is 5 days long.
        AddNumberedLine(lines, line,
                        EmployeeFields(employee)
                            << DateText(run.First) << DateText(run.Last) << QString::number(run.IndexOf(run.Last) + 1));
    }
    const QStringList headers = EmployeeHeaders() << tr("From Date") << tr("To Date") << tr("Days");
    return {Heading(ContinuousTitle(kind), days, headers), lines};
}

FormData CFormLayout::MonthlyPerformance(const DayRange& month, const std::vector<MonthlyPerformanceRow>& rows)
{
    // Made once, since all the lines are about the same month.
    const QStringList dayNumbers = DayNumbers(month, NoValue);
    const QString legend = Legend();

    // Here the labels go into every line, each ahead of its value, so the heading gets no fields
    // of its own. The code below picks them by number, and a label added in the middle shifts all
    // the later ones.
    const QStringList labels{tr("Employee No."), tr("Employee Name"), tr("Department"),  tr("Joining Date"),
                             tr("Designation"),  tr("Day Of Month"),  tr("In"),          tr("Out"),
                             tr("OT"),           tr("Late Come"),     tr("Early Leave"), tr("Total Hrs"),
                             tr("Status"),       tr("Summary")};
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    CLine line;
    // Writes into the same `line` as the statements below, so the order of the statements is the
    // order of the fields.
    CPerformanceStrips strips(line);
    const CSummaryText summaryText;
    // A day's code is one of a few.
    std::unordered_map<std::string, QString> codeTexts;
    const auto codeText = [&](const std::string& code) -> const QString& {
        // References to the elements of an unordered_map stay valid while it grows, so one can be
        // handed out here.
        const auto [text, isNew] = codeTexts.try_emplace(code);
        if (isNew)
            text->second = ConvertToUnicode(code);
        return text->second;
    };
    for (const MonthlyPerformanceRow& row : rows) {
        const EmployeeColumns& employee = row.Employee;
        line << labels[0] << ConvertToUnicode(employee.Number);
        line << labels[1] << ConvertToUnicode(employee.Name);
        line << labels[2] << ConvertToUnicode(employee.Department);
        // A joining date of 0 means that none is known.
        line << labels[3] << (employee.JoiningDate == 0 ? NoValue : DateText(employee.JoiningDate));
        line << labels[4] << ConvertToUnicode(employee.Designation);
        line << labels[5] << dayNumbers;
        strips.AddEntryStrip(labels[6], row, &PerformanceEntry::CheckIn);
        strips.AddEntryStrip(labels[7], row, &PerformanceEntry::CheckOut);
        strips.AddEntryStrip(labels[8], row, &PerformanceEntry::OvertimeMinutes);
        strips.AddEntryStrip(labels[9], row, &PerformanceEntry::LateMinutes);
        strips.AddEntryStrip(labels[10], row, &PerformanceEntry::EarlyMinutes);
        strips.AddEntryStrip(labels[11], row, &PerformanceEntry::WorkedMinutes);
        // The code belongs to the day and not to its entries, so this strip has one value for each
        // day however many entries there are.
        strips.AddStrip(labels[12], row, [&](const PerformanceDay& day) { return codeText(day.Code); });
        // The legend closes every line of this form, whereas the daily report has it once, in the
        // heading.
        line << labels[13] << summaryText(row.Summary) << legend;
        lines << line.Take();
    }
    return {Heading(tr("Monthly Performance Report"), month, {}), lines};
}

} // namespace Rollcall
