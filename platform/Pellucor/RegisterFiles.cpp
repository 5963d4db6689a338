#include "Pellucor/RegisterFiles.h"

#include "Fondel/FileUtil.h"
#include "Pellucor/CsvFile.h"
#include "Pellucor/RegisterRows.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace Pellucor {

namespace {

using corvane::DepartmentInfo;
using corvane::PersonInfo;

// One file, so that it is replaced in one step: each row names its kind and fills the columns of that kind.
constexpr char AcceptedFileName[] = "accepted-register.csv";
const Fields AcceptedColumns = {"kind", "id",     "parent_id",   "department_id", "job_number",
                                "name", "gender", "designation", "joined",        "device"};

std::string PathOf(const char* fileName)
{
    return Fondel::FileUtil::GetCurExeDirUtf8() + fileName;
}

/// Knows on which line of a file each ID stands.
struct Source
{
    std::string Path;
    std::unordered_map<std::string, int> LineOfID;

    [[noreturn]] void Refuse(const std::string& id, const std::string& reason) const
    {
        const auto line = LineOfID.find(id);
        throw line == LineOfID.end() ? CFileError(Path, reason) : CFileError(Path, line->second, reason);
    }
};

template <class Row>
std::vector<CsvColumn> ColumnsToRead()
{
    std::vector<CsvColumn> columns;
    for (const std::string& name : Row::Columns)
        columns.push_back({name});
    columns.push_back({.Name = "kind", .Optional = true});
    columns.push_back({.Name = "deleted", .Optional = true});
    return columns;
}

/// Applies the rows of a file to the records.
template <class Row>
Source Merge(const char* fileName, std::vector<typename Row::Record>& records)
{
    std::unordered_map<std::string, std::size_t> positions;
    for (const auto& record : records)
        positions.emplace(record.ID, positions.size());

    const bool holdsAllKinds = std::string_view(fileName) == AcceptedFileName;
    Source source{PathOf(fileName), {}};
    ReadCsvFile(source.Path, ColumnsToRead<Row>(), [&](const CsvRow& row) {
        if (holdsAllKinds && row.Fields[Row::Columns.size()] != Row::Kind)
            return;
        // Checked on every row, a deleted one too, before the ID is quoted.
        const std::string& id = CheckedIDLength(row.Fields.front());
        if (!source.LineOfID.emplace(id, row.Line).second)
            throw CBadRow("the id \"" + id + "\" appears twice");
        const auto [position, isNew] = positions.emplace(id, records.size());
        if (isNew)
            records.emplace_back();
        records[position->second] = row.Fields.back() == "yes" ? typename Row::Record() : Row::Parse(row.Fields);
    });
    std::erase_if(records, [](const auto& record) { return record.ID.empty(); });
    return source;
}

std::unordered_set<std::string> IDsOf(const std::vector<DepartmentInfo>& departments)
{
    std::unordered_set<std::string> ids;
    for (const DepartmentInfo& department : departments)
        ids.insert(department.ID);
    return ids;
}

/// Blames the row that deletes the department or, without one, the row that names it.
[[noreturn]] void RefuseMissingDepartment(const Source& departments, const std::string& departmentID,
                                          const Source& members, const std::string& memberID)
{
    if (departments.LineOfID.contains(departmentID))
        departments.Refuse(departmentID, "\"" + departmentID + "\" is deleted but still holds \"" + memberID + "\"");
    members.Refuse(memberID, "unknown department \"" + departmentID + "\"");
}

void CheckTree(const std::vector<DepartmentInfo>& departments, const Source& source)
{
    const std::unordered_set<std::string> known = IDsOf(departments);
    int roots = 0;
    for (const DepartmentInfo& department : departments) {
        if (department.ParentID.empty() && ++roots > 1)
            source.Refuse(department.ID, "a second department without a parent");
        if (!department.ParentID.empty() && !known.contains(department.ParentID))
            RefuseMissingDepartment(source, department.ParentID, source, department.ID);
    }

    const std::unordered_set<std::string> reached = IDsOf(TopDown(departments));
    for (const DepartmentInfo& department : departments) {
        if (!reached.contains(department.ID))
            source.Refuse(department.ID, "the parents of \"" + department.ID + "\" form a cycle");
    }
    if (roots == 0)
        source.Refuse({}, "there is no department");
}

Register MergeAll(Register company, const std::array<const char*, 3>& fileNames)
{
    const Source departments = Merge<DepartmentRow>(fileNames[0], company.Departments);
    const Source persons = Merge<PersonRow>(fileNames[1], company.Persons);
    Merge<ReaderRow>(fileNames[2], company.Readers);

    CheckTree(company.Departments, departments);
    const std::unordered_set<std::string> known = IDsOf(company.Departments);
    for (const PersonInfo& person : company.Persons) {
        if (!known.contains(person.DepartmentID))
            RefuseMissingDepartment(departments, person.DepartmentID, persons, person.ID);
    }
    return company;
}

template <class Row>
void WriteFile(const char* fileName, const std::vector<typename Row::Record>& records)
{
    std::string content = CsvLine(Row::Columns);
    for (const auto& record : records)
        content += CsvLine(Row::Format(record));
    WriteWholeFile(PathOf(fileName), content);
}

template <class Row>
std::string AcceptedLines(const std::vector<typename Row::Record>& records)
{
    std::string lines;
    for (const auto& record : records) {
        const Fields fields = Row::Format(record);
        Fields line(AcceptedColumns.size());
        line.front() = Row::Kind;
        for (std::size_t column = 0; column < fields.size(); ++column)
            line[std::ranges::find(AcceptedColumns, Row::Columns[column]) - AcceptedColumns.begin()] = fields[column];
        lines += CsvLine(line);
    }
    return lines;
}

/// The content of accepted-register.csv: its header, then the lines of the departments, persons and readers.
std::array<std::string, 4> AcceptedParts(const Register& company)
{
    return {CsvLine(AcceptedColumns), AcceptedLines<DepartmentRow>(company.Departments),
            AcceptedLines<PersonRow>(company.Persons), AcceptedLines<ReaderRow>(company.Readers)};
}

/// A register that the host could not read back at its next start is not taken: the file that holds most of it is
/// named.
void CheckCanBeReadBack(const std::array<std::string, 4>& parts)
{
    std::size_t size = 0;
    for (const std::string& part : parts)
        size += part.size();
    if (size <= static_cast<std::size_t>(LargestCsvFile))
        return;
    const auto largest = std::ranges::max_element(parts.begin() + 1, parts.end(), {}, &std::string::size);
    throw CFileError(PathOf(RegisterFileNames[largest - parts.begin() - 1]),
                     "the register would take more than the " + std::to_string(LargestCsvFile >> 20) + " MB that " +
                         AcceptedFileName + " may have, so it is not taken");
}

} // namespace

Register ReadRegisterFiles(const Register& accepted)
{
    Register company = MergeAll(accepted, RegisterFileNames);
    CheckCanBeReadBack(AcceptedParts(company));
    return company;
}

void CheckRegisterFilesAreWhole()
{
    for (const char* fileName : RegisterFileNames)
        ReadFinishedSiteFile(PathOf(fileName));
}

void WriteRegisterFiles(const Register& company)
{
    WriteFile<DepartmentRow>(RegisterFileNames[0], company.Departments);
    WriteFile<PersonRow>(RegisterFileNames[1], company.Persons);
    WriteFile<ReaderRow>(RegisterFileNames[2], company.Readers);
}

std::optional<Register> ReadAcceptedRegister()
{
    if (!QFile::exists(QString::fromStdString(PathOf(AcceptedFileName))))
        return std::nullopt;
    return MergeAll({}, {AcceptedFileName, AcceptedFileName, AcceptedFileName});
}

void WriteAcceptedRegister(const Register& company)
{
    const std::array<std::string, 4> parts = AcceptedParts(company);
    WriteWholeFile(PathOf(AcceptedFileName), parts[0] + parts[1] + parts[2] + parts[3]);
}

} // namespace Pellucor
