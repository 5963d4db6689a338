#include "ui/common/ResultColumns.h"

#include "HalvexGUIToolkit/ItemDataRole.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/StaffDirectory.h"

#include <QCoreApplication>

namespace Rollcall {

using Fondel::TimeT;
using HalvexGUIToolkit::ConvertToUnicode;

namespace {

constexpr int NameWidth = 130;
constexpr int DepartmentWidth = 180;
constexpr int WideDepartmentWidth = 340;
constexpr int DateWidth = 90;
constexpr int TimeWidth = 135;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ResultColumns)
};

QVariant MarkAsPath(int, int role)
{
    return role == HalvexGUIToolkit::PathRole ? QVariant(true) : QVariant();
}

} // namespace

ResultColumn TextColumn(const QString& header, ValueOfRow<QString> text, int width)
{
    return {.Header = header, .Text = std::move(text), .Width = width};
}

ResultColumn StoredTextColumn(const QString& header, ValueOfRow<std::string_view> text, int width)
{
    return TextColumn(
        header, [text](int row) { return ConvertToUnicode(text(row)); }, width);
}

ResultColumn NumberColumn(const QString& header, ValueOfRow<qint64> number)
{
    return {.Header = header, .Text = [number](int row) { return QString::number(number(row)); }, .SortValue = number};
}

ResultColumn MinutesColumn(const QString& header, ValueOfRow<qint64> minutes)
{
    const auto text = [minutes, unit = ' ' + Texts::tr("min")](int row) {
        return QString::number(minutes(row)) + unit;
    };
    return {.Header = header, .Text = text, .SortValue = minutes};
}

ResultColumn DateColumn(const QString& header, ValueOfRow<TimeT> day)
{
    const auto text = [day](int row) { return QString::fromStdString(Fondel::TimeUtil::TimeT2StrDate(day(row))); };
    return {.Header = header, .Text = text, .SortValue = day, .Width = DateWidth};
}

ResultColumn TimeColumn(const QString& header, ValueOfRow<TimeT> time)
{
    const auto text = [time](int row) {
        const TimeT moment = time(row);
        return moment == 0 ? QString() : QString::fromStdString(Fondel::TimeUtil::TimeT2StrDatetime(moment));
    };
    return {.Header = header, .Text = text, .SortValue = time, .Width = TimeWidth};
}

const CCompanyTexts::Person& CCompanyTexts::GetPerson(const std::string& personID)
{
    const auto [entry, isNew] = m_persons.try_emplace(personID);
    if (isNew) {
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(personID, person);
        entry->second = {JobNumberOf(person), ConvertToUnicode(person.Name)};
    }
    return entry->second;
}

const QString& CCompanyTexts::GetDepartmentPath(const std::string& departmentID)
{
    const auto [entry, isNew] = m_departmentPaths.try_emplace(departmentID);
    if (isNew) {
        std::string path;
        if (const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager())
            organisation->GetDepartmentPath(path, departmentID);
        entry->second = ConvertToUnicode(path);
    }
    return entry->second;
}

void CCompanyTexts::Forget()
{
    m_persons.clear();
    m_departmentPaths.clear();
}

std::vector<ResultColumn> CCompanyTexts::PersonColumns(ValueOfRow<const std::string&> personID,
                                                       ValueOfRow<const std::string&> departmentID)
{
    const auto jobNumber = [this, personID](int row) { return GetPerson(personID(row)).JobNumber; };
    const auto name = [this, personID](int row) { return GetPerson(personID(row)).Name; };
    const auto department = [this, departmentID](int row) { return GetDepartmentPath(departmentID(row)); };
    return {NumberColumn(Texts::tr("Job Number"), jobNumber),
            TextColumn(Texts::tr("Name"), name, NameWidth),
            {.Header = Texts::tr("Department"),
             .Text = department,
             .Data = MarkAsPath,
             .Width = DepartmentWidth,
             .MaximumWidth = WideDepartmentWidth}};
}

} // namespace Rollcall
