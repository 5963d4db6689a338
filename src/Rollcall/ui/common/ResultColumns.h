#pragma once

#include "Fondel/TimeUtil.h"
#include "ui/common/KeptByID.h"
#include "ui/common/ResultListModel.h"

#include <string>

// The kinds of column that the result lists have in common.
namespace Rollcall {

template <class Value>
using ValueOfRow = std::function<Value(int row)>;

/// Reads a member, or a function, of each record. The records must outlive the column.
template <class Record, class Field>
auto FieldOf(const std::vector<Record>& records, Field field)
{
    return [&records, field](int row) -> decltype(auto) { return std::invoke(field, records[row]); };
}

ResultColumn TextColumn(const QString& header, ValueOfRow<QString> text, int width);
/// For texts that the records' owner keeps until its records change.
ResultColumn KeptTextColumn(const QString& header, ValueOfRow<const QString&> text, int width);
ResultColumn StoredTextColumn(const QString& header, ValueOfRow<std::string_view> text, int width);
ResultColumn NumberColumn(const QString& header, ValueOfRow<qint64> number);
ResultColumn MinutesColumn(const QString& header, ValueOfRow<qint64> minutes);
ResultColumn DateColumn(const QString& header, ValueOfRow<Fondel::TimeT> day);
/// The time 0 stands for none and leaves the cell empty.
ResultColumn TimeColumn(const QString& header, ValueOfRow<Fondel::TimeT> time);

/// What the lists show of persons and departments. The host is asked once for each, until Forget, which the owner
/// calls before its records change.
class CCompanyTexts
{
public:
    void Forget();

    /// "Job Number", "Name" and "Department", with which every list begins. This object must outlive them.
    template <class Record>
    std::vector<ResultColumn> PersonColumns(const std::vector<Record>& records)
    {
        return PersonColumns(FieldOf(records, &Record::PersonGUID), FieldOf(records, &Record::DepartmentGUID));
    }

private:
    struct Person
    {
        qint64 JobNumber = 0;
        QString JobNumberText;
        QString Name;
    };

    const Person& GetPerson(const std::string& personID);
    const QString& GetDepartmentPath(const std::string& departmentID);
    std::vector<ResultColumn> PersonColumns(ValueOfRow<const std::string&> personID,
                                            ValueOfRow<const std::string&> departmentID);

    CKeptByID<Person> m_persons;
    CKeptByID<QString> m_departmentPaths;
};

} // namespace Rollcall
