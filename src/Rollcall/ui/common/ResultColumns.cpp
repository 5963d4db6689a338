#include "ui/common/ResultColumns.h"

#include "HalvexGUIToolkit/ItemDataRole.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/StaffDirectory.h"

#include <QCoreApplication>

#include <algorithm>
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
const QString& AsciiText(std::string_view text, QString& room)
{
    room.resize(static_cast<int>(text.size()));
    QChar* const units = room.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        units[i] = QLatin1Char(text[i]);
    return room;
}

/// A text of the store, made in the room's own memory where it is plain ASCII, as most are.
const QString& StoredText(std::string_view text, QString& room)
{
    const bool isAscii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (isAscii)
        return AsciiText(text, room);
    room = ConvertToUnicode(text);
    return room;
}

QVariant MarkAsPath(int, int role)
{
    return role == HalvexGUIToolkit::PathRole ? QVariant(true) : QVariant();
}

} // namespace

ResultColumn TextColumn(const QString& header, ValueOfRow<QString> text, int width)
{
    const auto made = [text = std::move(text)](int row, QString& room) -> const QString& {
        room = text(row);
        return room;
    };
    return {.Header = header, .Text = made, .Width = width};
}

ResultColumn KeptTextColumn(const QString& header, ValueOfRow<const QString&> text, int width)
{
    const auto kept = [text = std::move(text)](int row, QString&) -> const QString& { return text(row); };
    return {.Header = header, .Text = kept, .Width = width, .KeepsTexts = true};
}

ResultColumn StoredTextColumn(const QString& header, ValueOfRow<std::string_view> text, int width)
{
    const auto stored = [text = std::move(text)](int row, QString& room) -> const QString& {
        return StoredText(text(row), room);
    };
    return {.Header = header, .Text = stored, .Width = width};
}

ResultColumn NumberColumn(const QString& header, ValueOfRow<qint64> number)
{
    const auto text = [number](int row, QString& room) -> const QString& {
        room.setNum(number(row));
        return room;
    };
    return {.Header = header, .Text = text, .SortValue = number};
}

// A column of durations or days holds the same few values again and again, so it makes the text of each once.

ResultColumn MinutesColumn(const QString& header, ValueOfRow<qint64> minutes)
{
    constexpr qint64 KeptMinutes = 48 * 60;
    const QString unit = ' ' + Texts::tr("min");
    // Made ahead, so that the texts may be read from several threads at once.
    auto known = std::make_shared<std::vector<QString>>(KeptMinutes);
    for (qint64 value = 0; value < KeptMinutes; ++value)
        (*known)[static_cast<std::size_t>(value)] = QString::number(value) + unit;
    const auto text = [minutes, unit, known = std::move(known)](int row, QString& room) -> const QString& {
        const qint64 value = minutes(row);
        if (value >= 0 && value < KeptMinutes)
            return (*known)[static_cast<std::size_t>(value)];
        room = QString::number(value) + unit;
        return room;
    };
    return {.Header = header, .Text = text, .SortValue = minutes};
}

ResultColumn DateColumn(const QString& header, ValueOfRow<TimeT> day)
{
    const auto text = [day, known = std::make_shared<std::unordered_map<TimeT, QString>>()](
                          int row, QString& room) -> const QString& {
        const TimeT value = day(row);
        if (const auto made = known->find(value); made != known->end())
            return made->second;
        return known->emplace(value, AsciiText(Fondel::TimeUtil::TimeT2StrDate(value), room)).first->second;
    };
    return {.Header = header, .Text = text, .SortValue = day, .Width = DateWidth, .KeepsTexts = true};
}

ResultColumn TimeColumn(const QString& header, ValueOfRow<TimeT> time)
{
    const auto text = [time](int row, QString& room) -> const QString& {
        const TimeT moment = time(row);
        if (moment == 0) {
            room.clear();
            return room;
        }
        return AsciiText(Fondel::TimeUtil::TimeT2StrDatetime(moment), room);
    };
    return {.Header = header, .Text = text, .SortValue = time, .Width = TimeWidth};
}

const CCompanyTexts::Person& CCompanyTexts::GetPerson(const std::string& personID)
{
    return m_persons.Get(personID, [](const std::string& id) {
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(id, person);
        const qint64 jobNumber = JobNumberOf(person);
        return Person{jobNumber, QString::number(jobNumber), ConvertToUnicode(person.Name)};
    });
}

const QString& CCompanyTexts::GetDepartmentPath(const std::string& departmentID)
{
    return m_departmentPaths.Get(departmentID, [](const std::string& id) {
        std::string path;
        if (const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager())
            organisation->GetDepartmentPath(path, id);
        return ConvertToUnicode(path);
    });
}

void CCompanyTexts::Forget()
{
    m_persons.Clear();
    m_departmentPaths.Clear();
}

std::vector<ResultColumn> CCompanyTexts::PersonColumns(ValueOfRow<const std::string&> personID,
                                                       ValueOfRow<const std::string&> departmentID)
{
    const auto jobNumber = [this, personID](int row) { return GetPerson(personID(row)).JobNumber; };
    const auto jobNumberText = [this, personID](int row, QString&) -> const QString& {
        return GetPerson(personID(row)).JobNumberText;
    };
    const auto name = [this, personID](int row) -> const QString& { return GetPerson(personID(row)).Name; };
    const auto department = [this, departmentID](int row, QString&) -> const QString& {
        return GetDepartmentPath(departmentID(row));
    };
    return {{.Header = Texts::tr("Job Number"), .Text = jobNumberText, .SortValue = jobNumber, .KeepsTexts = true},
            KeptTextColumn(Texts::tr("Name"), name, NameWidth),
            {.Header = Texts::tr("Department"),
             .Text = department,
             .Data = MarkAsPath,
             .Width = DepartmentWidth,
             .MaximumWidth = WideDepartmentWidth,
             .KeepsTexts = true}};
}

} // namespace Rollcall
