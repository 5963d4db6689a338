/*
 * Tells which controls of a dialog or page ought to take Tab, and which ones really get the focus
 * when Tab is pressed. One function judges the widgets by their properties, the other sends real
 * key presses and watches the focus of the window. Both name a control through NameOf and fold
 * inner widgets into the control around them with ControlOf, so a test can compare the two lists
 * once it has put them in the same order.
 */
#include "support/FocusOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace Testing {

namespace {

/// A control that Tab passes over as one, whatever it is made of.
bool IsWhole(const QWidget& widget)
{
    return qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget);
}

/// The outermost whole control that the widget is part of, or the widget itself.
QWidget* ControlOf(QWidget* widget, const QWidget& root)
{
    QWidget* control = widget;
    // The last match on the way up wins: from the line edit inside a spin box, control is first
    // the line edit, then the spin box. The root itself is not looked at.
    for (QWidget* part = widget; part && part != &root; part = part->parentWidget()) {
        if (IsWhole(*part))
            control = part;
    }
    return control;
}

bool IsUncheckedRadio(const QWidget& widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(&widget);
    if (!radio || radio->isChecked())
        return false;
    // A group decides alone, even across parents. While nothing in it is checked, each of its
    // buttons counts as a Tab stop.
    if (const QButtonGroup* group = radio->group())
        return group->exclusive() && group->checkedButton();
    const QList<QRadioButton*> siblings =
        radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    return radio->autoExclusive() && std::ranges::any_of(siblings, [](const QRadioButton* sibling) {
               return sibling->autoExclusive() && sibling->isChecked();
           });
}

} // namespace

QString NameOf(const QWidget& control)
{
    if (!control.objectName().isEmpty())
        return control.objectName();
    return QString(control.metaObject()->className()).section("::", -1);
}

Texts ControlsTakingTab(QWidget& root)
{
    Texts names;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // A widget with a focus proxy hands the focus on, so the proxy is judged in its place.
        const bool takesTab = widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
                              !widget->focusProxy() && !widget->isWindow();
        if (takesTab && ControlOf(widget, root) == widget && !IsUncheckedRadio(*widget))
            names.push_back(NameOf(*widget));
    }
    return names;
}

Texts ControlsReachedByTab(QWidget& root, const QString& first)
{
    QWidget& start = Find(root, first);
    start.setFocus(Qt::TabFocusReason);
    Texts reached;
    // Ends the walk when Tab runs in a circle that leaves out the start, such as A, B, C, B, C.
    constexpr int MostControls = 100;
    for (QWidget* current = &start; reached.size() < MostControls;) {
        // The key goes to the widget that has the focus, but the name listed is that of the whole
        // control around it.
        reached.push_back(NameOf(*ControlOf(current, root)));
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget* const next = root.window()->focusWidget();
        if (!next || next == current || next == &start || !root.isAncestorOf(next))
            break;
        current = next;
    }
    return reached;
}

} // namespace Testing
