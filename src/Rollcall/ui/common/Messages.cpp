/*
 * Gathers the pages' notices, hints and questions, so that each kind of message has one way to the
 * screen. The questions reduce the dialog's result codes to a bool or an Answer, while the failure
 * messages go through ShowNotice and expect no reply.
 */
#include "ui/common/Messages.h"

#include "HalvexGUIToolkit/PassingMessage.h"
#include "HalvexGUIToolkit/Singleton.h"
#include "HalvexGUIToolkit/WarningDlg.h"
#include "Pellucor/InformationMgr.h"
#include "logical/calculation/Recalculation.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;

void ShowNotice(const QString& text, QWidget* parent)
{
    CUiSingleton<Pellucor::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

void ShowHint(QWidget* field, const QString& text)
{
    // QPoint() is (0, 0), the field's own top left corner, so the tip is placed from there.
    CToolTip::ShowText(field->mapToGlobal(QPoint()), text, field);
}

bool Confirm(const QString& question, QWidget* parent)
{
    return CWarningDlg::CheckMessageInfo(QObject::tr("Info"), question, parent) == QDialog::Accepted;
}

bool ConfirmDelete(QWidget* parent)
{
    return Confirm(QObject::tr("Sure delete?"), parent);
}

bool AskYesNo(const QString& question, QWidget* parent)
{
    // A dismissal counts as No here; a caller that must tell the two apart needs AskYesNoOrBack.
    return AskYesNoOrBack(question, parent) == Answer::Yes;
}

Answer AskYesNoOrBack(const QString& question, QWidget* parent)
{
    // Rejected stands for the No button, so a dismissal is any other value and falls to the
    // default.
    switch (CWarningDlg::ConfirmYesNoMessageInfo(QObject::tr("Info"), question, parent)) {
    case QDialog::Accepted:
        return Answer::Yes;
    case QDialog::Rejected:
        return Answer::No;
    default:
        return Answer::Dismissed;
    }
}

void ShowSaveFailed(QWidget* parent)
{
    ShowNotice(QObject::tr("Save failed, the database could not be written."), parent);
}

bool ReportIfFailed(bool stored, QWidget* parent)
{
    if (!stored)
        ShowSaveFailed(parent);
    return stored;
}

void ShowQueryFailed(QWidget* parent)
{
    ShowNotice(QObject::tr("Query failed, the database could not be read."), parent);
}

void ShowFailure(const RecalcOutcome& outcome, QWidget* parent)
{
    // Any other status passes both tests in silence.
    if (outcome.Result == RecalcOutcome::Status::NotSaved)
        ShowSaveFailed(parent);
    else if (outcome.Result == RecalcOutcome::Status::CalcFailed)
        ShowNotice(FailedDaysText(outcome.FailedDays) + ' ' + QObject::tr("The change itself was not saved."), parent);
}

} // namespace Rollcall
