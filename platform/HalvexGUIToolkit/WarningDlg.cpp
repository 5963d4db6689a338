#include "HalvexGUIToolkit/WarningDlg.h"

#include "HalvexGUIToolkit/Widgets.h"

#include <QHBoxLayout>

namespace HalvexGUIToolkit {

CWarningDlg::CWarningDlg(const QString& title, const QString& text, QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(title);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(":/HalvexGUIToolkit/Dialog/Images/Dialog/Question.png").pixmap(32));
    auto* question = new CLabel(this);
    question->setObjectName("question");
    question->setText(text);
    question->setWordWrap(true);
    question->setFixedWidth(300);

    auto* row = new QHBoxLayout(GetSetUpUiWidget());
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(14);
    row->addWidget(icon);
    row->addWidget(question);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return CWarningDlg(title, text, parent).exec();
}

int CWarningDlg::ConfirmYesNoMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg dialog(title, text, parent);
    dialog.SetConfirmBtnText(tr("Yes"));
    dialog.SetCancelBtnText(tr("No"));
    dialog.m_closedAnswer = Dismissed;
    ReConnect(dialog.GetCancelBtn(), &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
    return dialog.exec();
}

void CWarningDlg::reject()
{
    done(m_closedAnswer);
}

} // namespace HalvexGUIToolkit
