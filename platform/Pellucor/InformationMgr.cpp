/*
 * Passes notices on to where the user sees them: passing ones to the toolkit's dialog, those for
 * the window to the client controller as problem reports.
 */
#include "Pellucor/InformationMgr.h"

#include "HalvexGUIToolkit/PassingMessage.h"
#include "Pellucor/PublicClientController.h"

#include <QString>

namespace Pellucor {

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent)
{
    HalvexGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent);
}

void CInformationMgr::ShowInformationInWindow(const QString& text)
{
    CPublicClientController::Instance()->ReportProblem(text.toStdString());
}

} // namespace Pellucor
