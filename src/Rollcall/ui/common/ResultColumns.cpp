#include "ui/common/ResultColumns.h"

#include "HalvexGUIToolkit/ItemDataRole.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/StaffDirectory.h"

#include <QCoreApplication>

#include <memory>
#include <unordered_map>
#include <vector>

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

/// A date or time, whose digits and signs read alike in every encoding, without decoding it as one.
QString AsciiText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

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

// A column of durations or days holds the same few values again and again, so it makes the text of each once. Only
// the window's thread asks for texts.

ResultColumn MinutesColumn(const QString& header, ValueOfRow<qint64> minutes)
{
    constexpr qint64 KeptMinutes = 48 * 60;
    const auto text = [minutes, unit = ' ' + Texts::tr("min"),
                       known = std::make_shared<std::vector<QString>>(KeptMinutes)](int row) {
        const qint64 value = minutes(row);
        if (value < 0 || value >= KeptMinutes)
            return QString::number(value) + unit;
        QString& made = (*known)[static_cast<std::size_t>(value)];
        if (made.isNull())
            made = QString::number(value) + unit;
        return made;
    };
    return {.Header = header, .Text = text, .SortValue = minutes};
}

ResultColumn DateColumn(const QString& header, ValueOfRow<TimeT> day)
{
    const auto text = [day, known = std::make_shared<std::unordered_map<TimeT, QString>>()](int row) {
        const TimeT value = day(row);
        const auto [made, isNew] = known->try_emplace(value);
        if (isNew)
            made->second = AsciiText(Fondel::TimeUtil::TimeT2StrDate(value));
        return made->second;
    };
    return {.Header = header, .Text = text, .SortValue = day, .Width = DateWidth};
}

ResultColumn TimeColumn(const QString& header, ValueOfRow<TimeT> time)
{
    const auto text = [time](int row) {
        const TimeT moment = time(row);
        return moment == 0 ? QString() : AsciiText(Fondel::TimeUtil::TimeT2StrDatetime(moment));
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
