/*
 * Turns departments, persons and card readers into rows of text fields and back. Each Parse reads
 * fields by position and passes them through checkers, which hand back the same text or throw
 * CBadRow with a reason, so a record comes out complete or not at all. Format writes the fields in
 * the order that Parse reads them. Length limits count characters, not UTF-8 bytes.
 */
#include "Pellucor/RegisterRows.h"

#include "Fondel/TimeUtil.h"
#include "Pellucor/CsvFile.h"
#include "Tryssel/Schema.h"

#include <QString>

#include <algorithm>
#include <string_view>

namespace Pellucor {

namespace {

using corvane::PersonGender;

using Tryssel::Longest::ID;

std::string IDLengthRefusal()
{
    return "the id must have 1 to " + std::to_string(ID) + " characters";
}

std::size_t CharacterCount(std::string_view utf8);

const std::string& CheckedID(const std::string& id)
{
    if (id.empty())
        throw CBadRow(IDLengthRefusal());
    return CheckedIDLength(id);
}

/// A reference longer than any ID names none, and is refused without being quoted.
const std::string& CheckedReference(const std::string& id, const char* column)
{
    // Only the length is tested, so an empty reference passes, unlike an empty ID.
    if (QString::fromStdString(id).toStdU32String().size() > ID)
        throw CBadRow("the " + std::string(column) + " has more than " + std::to_string(ID) + " characters");
    return id;
}

const std::string& CheckedName(const std::string& name)
{
    if (name.empty())
        throw CBadRow("the name is empty");
    return CheckedText(name, "name");
}

PersonGender ParseGender(const std::string& text)
{
    // An empty gender is accepted as Unknown, which FormatGender writes as empty again, so the
    // value survives a round trip.
    if (text != "M" && text != "F" && !text.empty())
        throw CBadRow("the gender must be M or F");
    return text.empty() ? PersonGender::Unknown : text == "M" ? PersonGender::Male : PersonGender::Female;
}

std::string FormatGender(PersonGender gender)
{
    return gender == PersonGender::Unknown ? "" : gender == PersonGender::Male ? "M" : "F";
}

Fondel::TimeT ParseJoinDate(const std::string& text)
{
    // Midnight is added because the check is made on a full date and time. Its result serves only
    // as a test; an empty date skips it.
    if (!text.empty() && !Fondel::TimeUtil::ParseDatetime(text + " 00:00:00"))
        throw CBadRow("the joining date is not of the form 2024-05-06");
    return Fondel::TimeUtil::StrDate2TimeT(text);
}

/// Counted without decoding, so that a text of many megabytes costs no more than reading it did.
std::size_t CharacterCount(std::string_view utf8)
{
    // In UTF-8, each byte after a character's first has the form 10xxxxxx and is not counted: "é"
    // is the two bytes C3 A9 and counts as one.
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

const std::string& CheckedIDLength(const std::string& id)
{
    // A text never has more characters than bytes, so the count runs only when the bytes exceed
    // the limit. An ID of 64 characters of three bytes has 192 bytes and still passes.
    if (id.size() > ID && CharacterCount(id) > ID)
        throw CBadRow(IDLengthRefusal());
    return id;
}

const std::string& CheckedText(const std::string& text, const char* what)
{
    if (text.size() > MaxTextLength && CharacterCount(text) > MaxTextLength)
        throw CBadRow(std::string("the ") + what + " has more than " + std::to_string(MaxTextLength) + " characters");
    return text;
}

DepartmentRow::Record DepartmentRow::Parse(const Fields& fields)
{
    return {.ID = CheckedID(fields[0]),
            .ParentID = CheckedReference(fields[1], "parent_id"),
            .Name = CheckedName(fields[2])};
}

Fields DepartmentRow::Format(const Record& department)
{
    return {department.ID, department.ParentID, department.Name};
}

PersonRow::Record PersonRow::Parse(const Fields& fields)
{
    // The indexes follow PersonRow::Columns, while the checks run in the order of the record's
    // members: a row with an empty name and an overlong department_id is refused for its name. The
    // row must already have seven fields, as the indexes are not checked here.
    return {.ID = CheckedID(fields[0]),
            .Name = CheckedName(fields[3]),
            .DepartmentID = CheckedReference(fields[1], "department_id"),
            .JobNumber = CheckedText(fields[2], "job number"),
            .Gender = ParseGender(fields[4]),
            .JoinDate = ParseJoinDate(fields[6]),
            .Designation = CheckedText(fields[5], "designation")};
}

Fields PersonRow::Format(const Record& person)
{
    // A JoinDate of 0 means that none is known and becomes an empty field.
    const std::string joined = person.JoinDate == 0 ? "" : Fondel::TimeUtil::TimeT2StrDate(person.JoinDate);
    return {person.ID,   person.DepartmentID,         person.JobNumber,
            person.Name, FormatGender(person.Gender), person.Designation,
            joined};
}

ReaderRow::Record ReaderRow::Parse(const Fields& fields)
{
    return {.ID = CheckedID(fields[0]), .DeviceName = CheckedText(fields[1], "device"), .Name = CheckedName(fields[2])};
}

Fields ReaderRow::Format(const Record& reader)
{
    return {reader.ID, reader.DeviceName, reader.Name};
}

} // namespace Pellucor
