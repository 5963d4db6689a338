#pragma once

#include "support/GuiTest.h"

namespace Testing {

/// Names every control of a dialog or a page that Tab should reach, in no particular order: the shown and enabled
/// controls that take the focus by Tab. A control that Tab passes over as one, such as a combo box, counts once; of
/// a group of radio buttons, only the checked one counts, as the arrow keys choose among them.
Texts ControlsTakingTab(QWidget& root);

/// Gives the focus to the control of that name, presses Tab until the focus leaves the dialog or the page or comes
/// back to that control, and names the controls that had it in turn.
Texts ControlsReachedByTab(QWidget& root, const QString& first);

/// A control's object name, or its class when it has none.
QString NameOf(const QWidget& control);

} // namespace Testing
