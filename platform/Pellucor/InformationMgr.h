#pragma once

class QString;
class QWidget;

namespace Pellucor {

/// The host's notification area, for the GUI thread.
class CInformationMgr
{
public:
    /// A passing notice on the parent's screen.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent);
};

} // namespace Pellucor
