/*
 * Builds the settings pages, each in its own scroll area, and keeps the entry list and the page
 * stack in step. Row n of the list belongs to page n of the stack, because AddPage appends to
 * both. A new selection first goes through ConfirmLeave; after that either the stack follows the
 * list, or the list is put back to the page still shown.
 */
#include "ui/settings/AttendanceSettingsWidget.h"

#include "ui/common/Messages.h"
#include "ui/settings/AttendanceRuleWidget.h"
#include "ui/settings/BaseSettingWidget.h"
#include "ui/settings/CheckPointWidget.h"
#include "ui/settings/HolidaySettingWidget.h"
#include "ui/settings/VacateTypeWidget.h"
#include "ui_AttendanceMainFrame.h"

#include <QScrollArea>

namespace Rollcall {

CAttendanceSettingsWidget::CAttendanceSettingsWidget(Ui_AttendanceMainFrame* form, QWidget* frame)
    : m_pMainFrameUi(form), m_pMainFrame(frame)
{
    AddPage(tr("Basic Settings"), "base_set.png", new BaseSettingWidget);
    AddPage(tr("Attendance Rules Settings"), "attendance_rule_set.png", new AttendanceRuleWidget);
    AddPage(tr("Attendance Check Point Management"), "attendance_point_set.png", new CheckPointWidget);
    AddPage(tr("Holiday Settings"), "holiday.png", new HolidaySettingWidget);
    AddPage(tr("Leave / Business Trip Type Settings"), "vacate_type.png", new VacateTypeWidget);

    form->treeView_Config->SetCurrentRow(0);
    // Queued: the list must be done with the key or click before its selection may be put back.
    connect(form->treeView_Config->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAttendanceSettingsWidget::OnSelectionChanged, Qt::QueuedConnection);
}

void CAttendanceSettingsWidget::ConfirmLeave(bool* leave)
{
    // The stack holds scroll areas, so the page is the widget inside one. The cast gives null for
    // a page that is no CSettingsForm, such as the check point page, which has nothing left to
    // save.
    const auto* shown = qobject_cast<QScrollArea*>(m_pMainFrameUi->stackedWidget_Config->currentWidget());
    auto* page = shown ? qobject_cast<CSettingsForm*>(shown->widget()) : nullptr;
    if (!page || !page->IsConfigChanged())
        return;

    const Answer answer = AskYesNoOrBack(tr("Content changed, will save?"), m_pMainFrame);
    if (answer == Answer::Yes && page->SaveConfig())
        return;
    // A failed save gets here with Yes: if the flag is set, the user stays and keeps the input; if
    // it came in cleared, the page is reloaded. No reloads in both cases.
    if (answer == Answer::Dismissed || (answer == Answer::Yes && *leave))
        *leave = false;
    else
        page->ReloadConfig();
}

void CAttendanceSettingsWidget::SetOperRight(bool mayManage, bool)
{
    m_pMainFrameUi->treeView_Config->setEnabled(mayManage);
    m_pMainFrameUi->stackedWidget_Config->setEnabled(mayManage);
}

void CAttendanceSettingsWidget::OnSelectionChanged()
{
    QStackedWidget* const pages = m_pMainFrameUi->stackedWidget_Config;
    const int chosenRow = m_pMainFrameUi->treeView_Config->CurrentRow();
    // Putting the list back below changes the selection once more and queues another call. That
    // call ends here, since row and page agree by then.
    if (chosenRow == pages->currentIndex())
        return;

    bool leave = true;
    ConfirmLeave(&leave);
    if (leave)
        pages->setCurrentIndex(chosenRow);
    else
        m_pMainFrameUi->treeView_Config->SetCurrentRow(pages->currentIndex());
}

void CAttendanceSettingsWidget::AddPage(const QString& text, const QString& iconName, QWidget* page)
{
    m_pMainFrameUi->treeView_Config->AddEntry(text, iconName);
    // A page wider than a small screen scrolls, instead of widening the window beyond the screen.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    m_pMainFrameUi->stackedWidget_Config->addWidget(scroll);
}

} // namespace Rollcall
