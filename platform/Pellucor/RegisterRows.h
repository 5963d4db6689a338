#pragma once

#include "Pellucor/Register.h"

// How each record of the register is written as a row. The ID comes first. Parse throws CBadRow.
namespace Pellucor {

using Fields = std::vector<std::string>;

/// The most characters that a name or another text of a row may have, more than any page shows; IDs have their own
/// limit of 64.
constexpr std::size_t MaxTextLength = 300;

/// The text, or CBadRow that names what it is when it is longer than MaxTextLength.
const std::string& CheckedText(const std::string& text, const char* what);

/// The ID, or CBadRow when it has more than 64 characters, which it says without quoting the ID.
const std::string& CheckedIDLength(const std::string& id);

struct DepartmentRow
{
    using Record = corvane::DepartmentInfo;
    static constexpr char Kind[] = "department";
    static inline const Fields Columns = {"id", "parent_id", "name"};

    static Record Parse(const Fields& fields);
    static Fields Format(const Record& department);
};

struct PersonRow
{
    using Record = corvane::PersonInfo;
    static constexpr char Kind[] = "person";
    static inline const Fields Columns = {"id",     "department_id", "job_number", "name",
                                          "gender", "designation",   "joined"};

    static Record Parse(const Fields& fields);
    static Fields Format(const Record& person);
};

struct ReaderRow
{
    using Record = corvane::CardReaderInfo;
    static constexpr char Kind[] = "reader";
    static inline const Fields Columns = {"id", "device", "name"};

    static Record Parse(const Fields& fields);
    static Fields Format(const Record& reader);
};

} // namespace Pellucor
