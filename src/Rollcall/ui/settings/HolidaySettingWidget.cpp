/*
 * Lists the stored holidays in a table and lets the user add, modify and delete them. FillTable
 * copies the manager's list into m_holidays and builds one model row for each entry in the same
 * order, so a row number is also an index into m_holidays. Adding and modifying go through Edit
 * and SaveEdit, deleting through Save. Both paths work out the days that the change affects and
 * use a wait dialog when there are some. FillTable runs again after a stored change, as the table
 * would otherwise keep showing the old list.
 */
#include "ui/settings/HolidaySettingWidget.h"

#include "HalvexGUIToolkit/TreeViewModel.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "logical/calculation/Recalculation.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/SettingsStore.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"
#include "ui/settings/HolidaySettingDialog.h"
#include "ui/settings/ListPage.h"
#include "ui_HolidaySettingWidget.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;
using Fondel::TimeUtil::TimeT2StrDate;

namespace {

// The values are places in the header list that the constructor gives the model, so both must
// change together.
enum Column
{
    NameColumn,
    StartColumn,
    EndColumn,
    DaysColumn
};

CHolidayConfigManager& Holidays()
{
    return *CHolidayConfigManager::Instance();
}

std::unique_ptr<CTreeViewItem> RowOf(const HolidayConfigParam& holiday)
{
    auto row = std::make_unique<CTreeViewItem>();
    row->SetText(NameColumn, QString::fromStdString(holiday.HolidayName));
    row->SetText(StartColumn, QString::fromStdString(TimeT2StrDate(holiday.StartDate)));
    row->SetText(EndColumn, QString::fromStdString(TimeT2StrDate(holiday.EndDate)));
    // Both end days count, hence the added one: a holiday from the 1st to the 3rd is two days
    // apart but lasts three. The value goes in as a number, not as text.
    row->SetData(DaysColumn, Qt::DisplayRole, static_cast<int>(DaysBetween(holiday.EndDate, holiday.StartDate) + 1));
    return row;
}

} // namespace

HolidaySettingWidget::HolidaySettingWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_HolidaySettingWidget>()),
      m_pHolidayModel(
          new CTreeViewModel({tr("Holiday Name"), tr("Start Date"), tr("End Date"), tr("Holiday Days")}, this))
{
    m_ui->setupUi(this);
    CTableView* const view = m_ui->m_pHolidayListView->GetTableView();
    m_ui->m_pHolidayListView->SetModel(m_pHolidayModel);
    m_ui->m_pHolidayListView->SetSortingEnabled(true, StartColumn);
    view->sortByColumn(StartColumn, Qt::DescendingOrder);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A failed load is reported, but the page is still filled with what the manager holds.
    if (!Holidays().LoadAll())
        ShowQueryFailed(this);
    FillTable();

    // A Qt view gets a new selection model when a model is set, so this connection has to come
    // after SetModel. FillTable has already set the buttons for the first time.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HolidaySettingWidget::UpdateButtons);
    connect(m_ui->m_pBtnAdd, &QToolButton::clicked, this, &HolidaySettingWidget::OnAddHoliday);
    connect(m_ui->m_pBtnModify, &QToolButton::clicked, this, &HolidaySettingWidget::OnModifyHoliday);
    connect(m_ui->m_pBtnDelete, &QToolButton::clicked, this, &HolidaySettingWidget::OnDelHoliday);
    connect(CAttendanceTimedTaskManager::Instance(), &CAttendanceTimedTaskManager::SignalDeleteOverDueHolday, this,
            &HolidaySettingWidget::OnDeleteOverDueHolday);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
HolidaySettingWidget::~HolidaySettingWidget() = default;

void HolidaySettingWidget::OnAddHoliday()
{
    // The limit is checked before a dialog opens, so that nobody fills in a holiday that has no
    // room.
    if (const auto refusal = CheckRoomForHoliday(Holidays().GetAllHolidayConfigs()))
        ShowRefusal(*refusal, nullptr);
    else
        Edit(std::nullopt);
}

void HolidaySettingWidget::OnModifyHoliday()
{
    // Does nothing unless exactly one row is selected, as the dialog can edit one holiday only.
    if (const auto selected = SelectedHolidays(); selected.size() == 1)
        Edit(selected.front());
}

void HolidaySettingWidget::OnDelHoliday()
{
    const std::vector<HolidayConfigParam> selected = SelectedHolidays();
    const auto remove = [&] { return Holidays().DeleteHolidayConfigs(selected); };
    // The order matters: nothing is deleted before the user confirms, and the table is filled
    // again only after a successful deletion.
    if (ConfirmDelete(this) && Save(this, remove, DaysAffected(selected, {})))
        FillTable();
}

// Works on the list as last shown and deletes without asking and without a recalculation. A
// holiday that ends exactly at the cutoff stays; one that ends a second earlier goes.
void HolidaySettingWidget::OnDeleteOverDueHolday()
{
    std::vector<HolidayConfigParam> overdue = m_holidays;
    const TimeT cutoff = GetTwelveMonthsAgo();
    std::erase_if(overdue, [cutoff](const HolidayConfigParam& holiday) { return holiday.EndDate >= cutoff; });
    if (!overdue.empty() && ReportIfFailed(Holidays().DeleteHolidayConfigs(overdue), this))
        FillTable();
}

// An empty `modified` adds a holiday, a filled one is replaced by what the dialog holds.
void HolidaySettingWidget::Edit(const std::optional<HolidayConfigParam>& modified)
{
    CHolidaySettingDialog dialog(modified, this);
    if (!dialog.Run([&] { return SaveEdit(dialog, modified); }))
        return;
    FillTable();
    // The list may have a new order after the change, so the saved holiday is looked up by its
    // value. Its distance from the beginning is its row: the third entry gives 2.
    const auto saved = std::ranges::find(m_holidays, dialog.GetHoliday());
    m_ui->m_pHolidayListView->SetCurrentRow(static_cast<int>(saved - m_holidays.begin()));
}

// Without affected days there is nothing to recalculate, so the change runs directly and no wait
// dialog appears.
bool HolidaySettingWidget::Save(QWidget* window, const std::function<bool()>& change, const std::vector<TimeT>& days)
{
    return days.empty() ? ReportIfFailed(change(), this) : SaveBehindWaitDialog(window, change, days);
}

bool HolidaySettingWidget::SaveEdit(CHolidaySettingDialog& dialog, const std::optional<HolidayConfigParam>& modified)
{
    const HolidayConfigParam holiday = dialog.GetHoliday();
    // A modified holiday counts with its old and its new dates: days that stop being holidays need
    // new results just as much as days that become holidays.
    const std::vector<TimeT> days = modified ? DaysAffected({*modified}, {holiday}) : DaysAffected({}, {holiday});
    HolidayOutcome outcome;
    RecalcOutcome recalculation{.Result = RecalcOutcome::Status::NotSaved};
    const auto save = [&] {
        // StoreAndRecalculate learns only whether the holiday was stored. The whole outcome is
        // kept outside the lambda, so that a refusal can still be told below.
        recalculation = StoreAndRecalculate([&] { return (outcome = SaveHoliday(modified, holiday)).Stored; }, days);
        return recalculation.IsStored();
    };
    const bool stored = days.empty() ? save() : RunBehindWaitDialog(&dialog, save);
    // Checked before ShowFailure, so that a refused entry is explained to the user and not
    // reported as a failed save.
    if (outcome.Refusal)
        return ShowRefusal(*outcome.Refusal, &dialog);
    ShowFailure(recalculation, days.empty() ? static_cast<QWidget*>(this) : &dialog);
    return stored;
}

// `dialog` may be null only for TooMany, which is handled before the pointer is used.
bool HolidaySettingWidget::ShowRefusal(HolidayFault refusal, CHolidaySettingDialog* dialog)
{
    if (refusal == HolidayFault::TooMany) {
        ShowNotice(tr("Up to %1 holidays can be added.").arg(MaxHolidays), this);
        return false;
    }
    return dialog->ShowRefusal(refusal);
}

std::vector<HolidayConfigParam> HolidaySettingWidget::SelectedHolidays() const
{
    std::vector<HolidayConfigParam> selected;
    for (const int row : m_ui->m_pHolidayListView->GetSelectedRows())
        selected.push_back(m_holidays.at(row));
    return selected;
}

void HolidaySettingWidget::FillTable()
{
    m_holidays = Holidays().GetAllHolidayConfigs();
    CTreeViewModel::Items rows;
    std::ranges::transform(m_holidays, std::back_inserter(rows), RowOf);
    m_pHolidayModel->SetItems(std::move(rows));
    FitColumns(*m_ui->m_pHolidayListView->GetTableView(), {120, 120, 120, 50});
    // Called directly because Qt clears the selection on a model reset without sending
    // selectionChanged.
    UpdateButtons();
}

void HolidaySettingWidget::UpdateButtons()
{
    EnableForSelection(*m_ui->m_pHolidayListView->GetTableView(), m_ui->m_pBtnModify, m_ui->m_pBtnDelete);
}

} // namespace Rollcall
