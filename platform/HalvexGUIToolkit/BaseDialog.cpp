/*
 * Lays out a dialog as a content widget that takes the spare height and, in the subclass, a bar
 * with two buttons below it. A key that the subclass does not use goes on to the base class, and
 * from there to QDialog.
 */
#include "HalvexGUIToolkit/BaseDialog.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace HalvexGUIToolkit {

CBaseDialog::CBaseDialog(QWidget* parent) : QDialog(parent), m_pContent(new QWidget(this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_pContent, 1);
}

void CBaseDialog::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Exit)
        reject();
    else
        QDialog::keyPressEvent(event);
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent), m_pBottomBar(new QFrame(this)), m_pConfirm(new QPushButton(tr("OK"), m_pBottomBar)),
      m_pCancel(new QPushButton(tr("Cancel"), m_pBottomBar))
{
    m_pBottomBar->setObjectName("dialogBottomBar");
    m_pConfirm->setObjectName("confirmButton");
    m_pCancel->setObjectName("cancelButton");
    m_pConfirm->setDefault(true);
    m_pConfirm->setProperty("role", "primary");

    auto* row = new QHBoxLayout(m_pBottomBar);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    row->addStretch();
    for (QPushButton* button : {m_pConfirm, m_pCancel}) {
        button->setMinimumWidth(84);
        row->addWidget(button);
    }
    layout()->addWidget(m_pBottomBar);

    connect(m_pConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text)
{
    m_pConfirm->setText(text);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& text)
{
    m_pCancel->setText(text);
}

void CBaseDialogWithBottom::setVisible(bool visible)
{
    // Read before the base call, which may itself give a widget the focus. A field focused before
    // the dialog is shown keeps it.
    const bool focusWasChosen = focusWidget() != nullptr;
    CBaseDialog::setVisible(visible);

    // The buttons were made before the form's fields, and would get the focus first.
    if (visible && !focusWasChosen) {
        // Cancel is the last widget made here, so the next in the tab order is the first field
        // made after it; without one, the step wraps round.
        m_pCancel->setFocus();
        focusNextChild();
    }
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A click runs whatever the button is connected to by now, so a slot set with ReConnect serves
    // these keys too, and a disabled button ignores them.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
        m_pConfirm->click();
    else
        CBaseDialog::keyPressEvent(event);
}

} // namespace HalvexGUIToolkit
