#pragma once

#include <QString>

#include <string>

namespace Rollcall {

/// The person whose row of the staff list the user chose to view.
struct StaffDetailInfo
{
    std::string PersonID;
    qint64 JobNumber = 0;
    QString PersonName;
    QString DepartmentName;
};

} // namespace Rollcall
