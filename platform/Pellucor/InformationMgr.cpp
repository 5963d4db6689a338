#include "Pellucor/InformationMgr.h"

#include "HalvexGUIToolkit/PassingMessage.h"

namespace Pellucor {

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent)
{
    HalvexGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent);
}

} // namespace Pellucor
