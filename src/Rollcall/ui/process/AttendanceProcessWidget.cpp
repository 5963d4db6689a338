/*
 * Lets one table and one set of search widgets serve two record lists in turn. m_pShown points at
 * the entry of m_kinds in use, and the list's buttons act on it, so a list must have been selected
 * before they run. On a change of row the widgets' contents and the sorting are saved in the old
 * entry, then the new entry's model, sorting and criteria are put in. Searching, adding, modifying
 * and deleting are left to the entry's CRecordList.
 */
#include "ui/process/AttendanceProcessWidget.h"

#include "ui/common/Fields.h"
#include "ui/common/ManualCalc.h"
#include "ui/process/RecordList.h"
#include "ui_AttendanceMainFrame.h"

#include <QHeaderView>

namespace Rollcall {

// MakeKind reads m_ui while m_kinds is being initialised, so m_ui must stay declared before
// m_kinds.
CAttendanceProcessWidget::CAttendanceProcessWidget(Ui_AttendanceMainFrame* form, QWidget* frame)
    : m_ui(form), m_pFrame(frame), m_kinds{MakeKind(MakeFillCheckList(frame, form->m_pProcessListView)),
                                           MakeKind(MakeLeaveList(frame, form->m_pProcessListView))}
{
    InitUI();
    ConnectButtons();

    connect(m_ui->m_pProcessListView->GetTableView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAttendanceProcessWidget::UpdateButtonState);
    connect(m_ui->m_pLineEditName, &QLineEdit::returnPressed, this, &CAttendanceProcessWidget::OnSearchClicked);
    connect(m_ui->m_pListWidgetProcess, &CNavigationList::SignalCurrentChanged, this,
            &CAttendanceProcessWidget::OnSelectionChanged);
    // Comes after the connection above, so that the change of row can reach OnSelectionChanged,
    // which sets m_pShown. Until then it is null.
    m_ui->m_pListWidgetProcess->SetCurrentRow(0);
}

// The lists in m_kinds are destroyed only after this body, so the table must let go of their model
// here.
CAttendanceProcessWidget::~CAttendanceProcessWidget()
{
    // The table outlives the lists.
    m_ui->m_pProcessListView->SetModel(nullptr);
}

void CAttendanceProcessWidget::SetOperRight(bool mayManage)
{
    m_ui->m_pListWidgetProcess->setEnabled(mayManage);
    m_ui->stackedWidget_process->setEnabled(mayManage);
}

void CAttendanceProcessWidget::OnSelectionChanged()
{
    // Must come first, while the shared widgets still hold the values of the list being left.
    SaveSearchCondition();
    const int row = m_ui->m_pListWidgetProcess->CurrentRow();
    // Rows 0 and 1 are the lists. Another row shows page_10 and leaves m_pShown as it was, so the
    // next change of row saves into the same entry again.
    const bool isList = row >= 0 && row < std::ssize(m_kinds);
    m_ui->stackedWidget_process->setCurrentWidget(isList ? m_ui->page_9 : m_ui->page_10);
    if (isList)
        SwitchListPage(m_kinds[row]);
}

void CAttendanceProcessWidget::OnSearchClicked()
{
    // Without criteria from Read there is no search, and the list stays as it is.
    if (const std::optional<QueryCriteria> criteria = m_pShown->Criteria.Read(m_pFrame))
        m_pShown->List->Search(*criteria);
}

void CAttendanceProcessWidget::OnResetClicked()
{
    m_pShown->Criteria.Reset();
    m_pShown->List->Clear();
}

void CAttendanceProcessWidget::OnFormClicked()
{
    ReportList(m_pFrame, *m_ui->m_pProcessListView, m_pShown->List->Traits().Report);
}

void CAttendanceProcessWidget::OnExportClicked()
{
    ExportList(m_pFrame, *m_ui->m_pProcessListView, m_pShown->List->Traits().Export);
}

void CAttendanceProcessWidget::OnManualCalcBtnClicked()
{
    RunManualCalc(m_pFrame, m_ui->m_pDateBeginManual->date(), m_ui->m_pDateEndManual->date());
}

CAttendanceProcessWidget::Kind CAttendanceProcessWidget::MakeKind(std::unique_ptr<CRecordList> list) const
{
    // Stays valid although list is moved from below: the move hands over the pointer, not the
    // object behind it. After the move, list itself is null.
    const RecordListTraits& traits = list->Traits();
    // Equal times pass, while 10:00 to 09:00 gets the text.
    const auto checkOrder = [](const QDateTime& begin, const QDateTime& end) {
        return begin > end ? tr("The start time should be earlier than the end time.") : QString();
    };
    return {.List = std::move(list),
            .Criteria = {{m_ui->m_pComboBoxDepart, m_ui->m_pLineEditName, m_ui->m_pDateTimeEditBegin,
                          m_ui->m_pDateTimeEditEnd},
                         {.Kind = CQueryCriteria::Window::DatesAndTimes,
                          .TooEarlyText = traits.SearchTooOld,
                          .CheckOrder = checkOrder}},
            .SortColumn = traits.SortColumn};
}

void CAttendanceProcessWidget::InitUI()
{
    // The entries must keep the order of m_kinds: row 0 is the fill checks, row 1 the leave.
    m_ui->m_pListWidgetProcess->AddEntry(tr("Fill Check In / Fill Check Out"), "fill_check_in.png");
    m_ui->m_pListWidgetProcess->AddEntry(tr("Leave / Business Trip"), "vacate.png");
    AppendColon({m_ui->label_7, m_ui->label_8, m_ui->label_9, m_ui->label_10, m_ui->label_11});
    // Both lists share the widgets of their criteria.
    m_kinds.front().Criteria.SetUp();

    m_ui->m_pProcessListView->SetSortingEnabled(true, 0);
    m_ui->m_pProcessListView->SetTabOrderAfter(m_ui->m_pToolButtonExport);
    m_ui->m_pProcessListView->GetTableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UpdateButtonState();
}

void CAttendanceProcessWidget::ConnectButtons()
{
    const auto onClick = [this](QAbstractButton* button, auto slot) {
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    // m_pShown is read at the click, not here, so one connection serves both lists.
    onClick(m_ui->m_pToolButtonAdd, [this] { m_pShown->List->Add(); });
    onClick(m_ui->m_pToolButtonMod, [this] { m_pShown->List->ModifySelected(); });
    onClick(m_ui->m_pToolButtonDel, [this] { m_pShown->List->DeleteSelected(); });
    onClick(m_ui->m_pToolButtonForm, &CAttendanceProcessWidget::OnFormClicked);
    onClick(m_ui->m_pToolButtonExport, &CAttendanceProcessWidget::OnExportClicked);
    onClick(m_ui->m_pToolButtonSearch, &CAttendanceProcessWidget::OnSearchClicked);
    onClick(m_ui->m_pToolButtonReset, &CAttendanceProcessWidget::OnResetClicked);
    onClick(m_ui->m_pPushButtonManualCalc, &CAttendanceProcessWidget::OnManualCalcBtnClicked);
}

void CAttendanceProcessWidget::SaveSearchCondition()
{
    // At the first selection no list has been shown yet, so there is nothing to keep.
    if (!m_pShown)
        return;
    m_pShown->Kept = {m_ui->m_pComboBoxDepart->GetDepartmentID(), m_ui->m_pLineEditName->text(),
                      m_ui->m_pDateTimeEditBegin->dateTime(), m_ui->m_pDateTimeEditEnd->dateTime()};
    const QHeaderView* header = m_ui->m_pProcessListView->GetTableView()->header();
    m_pShown->SortColumn = header->sortIndicatorSection();
    m_pShown->SortOrder = header->sortIndicatorOrder();
}

void CAttendanceProcessWidget::ShowCriteria(const SearchConditionParam& criteria)
{
    m_ui->m_pComboBoxDepart->SelectDepartment(criteria.DepartmentID);
    m_ui->m_pLineEditName->setText(criteria.Name);
    m_ui->m_pDateTimeEditBegin->setDateTime(criteria.Begin);
    m_ui->m_pDateTimeEditEnd->setDateTime(criteria.End);
}

void CAttendanceProcessWidget::SwitchListPage(Kind& kind)
{
    m_pShown = &kind;
    m_ui->m_pProcessListView->SetModel(&kind.List->Model());
    // Comes after SetModel, so that the new model is the one sorted. At first this is the time
    // column named by the traits, latest first; later it is what SaveSearchCondition kept.
    m_ui->m_pProcessListView->GetTableView()->sortByColumn(kind.SortColumn, kind.SortOrder);
    kind.List->Model().SizeColumns(m_ui->m_pProcessListView->GetTableView());

    // A list that is shown for the first time takes over the other's department and times.
    if (kind.Kept)
        ShowCriteria(*kind.Kept);
    else
        m_ui->m_pLineEditName->clear();
}

void CAttendanceProcessWidget::UpdateButtonState()
{
    const int selected = m_ui->m_pProcessListView->GetTableView()->selectionModel()->selectedRows().size();
    // Three selected rows can be deleted together but not modified.
    m_ui->m_pToolButtonMod->setEnabled(selected == 1);
    m_ui->m_pToolButtonDel->setEnabled(selected >= 1);
}

} // namespace Rollcall
