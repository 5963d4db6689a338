#pragma once

#include <string>

class QLineEdit;

namespace Rollcall {

class CDepartmentBox;

/// Gives the edit for a person's name its limit, tool tip and placeholder.
void SetUpNameCriterion(QLineEdit* nameEdit);

/// Turns the chosen department and the name typed beside it into the IDs to query with; the person's is empty when no
/// name was typed. On failure a tool tip has told the user why, and both IDs are as they were.
[[nodiscard]] bool GetSearchCondition(CDepartmentBox* departmentBox, QLineEdit* nameEdit, std::string& departmentID,
                                      std::string& personID);

} // namespace Rollcall
