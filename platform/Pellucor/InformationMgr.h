#pragma once

class QString;
class QWidget;

namespace Pellucor {

/// The host's notification area.
class CInformationMgr
{
public:
    /// A passing notice on the parent's screen, for the GUI thread.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent);
    /// A notice that stays at the bottom of the host's window until the user dismisses it, and is logged; for any
    /// thread. It is for what nobody may have watched happen, such as the work of the night.
    void ShowInformationInWindow(const QString& text);
};

} // namespace Pellucor
