#pragma once

#include "HalvexGUIToolkit/Widgets.h"

#include <string>
#include <vector>

namespace Rollcall {

/// Empty for a person whom the host does not know.
QString GetPersonName(const std::string& personID);

/// Shows the names of the chosen persons. A click or the space bar opens the person picker; after a pick the focus goes
/// on to the next field.
class CPersonField : public HalvexGUIToolkit::CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CPersonField(QWidget* parent = nullptr);

    const std::vector<std::string>& GetPersonIDs() const { return m_personIDs; }
    /// Shows one person, who cannot be exchanged.
    void FixPerson(const std::string& personID);
    /// Puts the semicolons between the names, not after each.
    void OmitLastSeparator() { m_omitLastSeparator = true; }

private slots:
    void OnEditPerson();

private:
    std::vector<std::string> m_personIDs;
    bool m_omitLastSeparator = false;
};

} // namespace Rollcall
