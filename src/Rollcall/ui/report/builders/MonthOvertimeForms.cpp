/*
 * Builds two monthly overtime forms, one in hours per day and one in numbers of records, on a
 * common frame. The frame first adds an employee row for the known persons, then queries overtime
 * records and hands those that belong to such a row to the form's own function. Sorting comes
 * last, because until then the rows are found by their index.
 */
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

// Amount is deduced from both the sums and the value, so the two must have the same type. Whatever
// is neither weekend nor holiday overtime goes to the weekday sum, which keeps Total equal to the
// three together.
template <class Amount>
void Add(OvertimeSums<Amount>& sums, OvertimeType type, Amount amount)
{
    if (type == OvertimeType::Weekend)
        sums.Weekend += amount;
    else if (type == OvertimeType::Holiday)
        sums.Holiday += amount;
    else
        sums.Weekday += amount;
    sums.Total += amount;
}

template <class Row, class AddRecord>
bool BuildRows(const DayRange& month, const PersonSet& persons, std::vector<Row>& rows, AddRecord addRecord)
{
    // A row for each person whom the host knows, in the order of their IDs.
    std::unordered_map<std::string_view, std::size_t> rowOfPerson;
    rowOfPerson.reserve(persons.size());
    rows.reserve(rows.size() + persons.size());
    for (const std::string& id : persons) {
        if (const PersonInfo person = FindPerson(id); !person.ID.empty()) {
            // The size is taken before the row is appended and is therefore its index.
            rowOfPerson.emplace(id, rows.size());
            rows.emplace_back().Employee = GetEmployeeColumns(person, person.DepartmentID);
        }
    }

    for (const std::string& person : GetPersonFilters(persons)) {
        std::vector<OvertimeStatisticsParam> records;
        // A failure here returns false with the employee rows already added and not yet sorted.
        if (!COvertimeStatisticsManager::QueryOvertimeStatistics(GetRootDepartmentID(), person, month.First, month.Last,
                                                                 records))
            return false;
        for (const OvertimeStatisticsParam& record : records) {
            // Records of persons without a row are skipped.
            if (const auto row = rowOfPerson.find(record.PersonGUID); row != rowOfPerson.end())
                addRecord(rows[row->second], record);
        }
    }
    SortByEmployeeNumber(rows);
    return true;
}

} // namespace

bool CReportDataBuilder::BuildMonthOvertimeDetailRows(const DayRange& month, const PersonSet& persons,
                                                      std::vector<MonthOvertimeDetailRow>& rows)
{
    return BuildRows(month, persons, rows, [&](MonthOvertimeDetailRow& row, const OvertimeStatisticsParam& record) {
        // Converted before dividing so that fractions of an hour survive: 90 minutes become 1.5.
        const float hours = static_cast<float>(record.Duration) / MinutesPerHour;
        row.DayHours[month.IndexOf(record.OvertimeDate)] = hours;
        Add(row.Hours, record.OvertimeType, hours);
    });
}

bool CReportDataBuilder::BuildMonthOvertimeStatisticsRows(const DayRange& month, const PersonSet& persons,
                                                          std::vector<MonthOvertimeStatisticsRow>& rows)
{
    return BuildRows(month, persons, rows, [](MonthOvertimeStatisticsRow& row, const OvertimeStatisticsParam& record) {
        // The value 1 makes the sums count records, whatever their duration.
        Add(row.Counts, record.OvertimeType, 1);
    });
}

} // namespace Rollcall
