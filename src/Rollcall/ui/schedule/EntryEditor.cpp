/*
 * Keeps a list and its form in step around one current entry, which a subclass loads and stores.
 * Choosing another row or adding an entry first passes through SaveIfChanged, and neither goes on
 * if that returns false. An entry that is not stored is only a row with an ID, so IsStored on that
 * ID decides whether discarding it reloads the form or drops the row. Selections made by the
 * editor itself run under m_disableSelectionChanged, so that they are not taken for the user's.
 */
#include "ui/schedule/EntryEditor.h"

#include "HalvexGUIToolkit/TreeView.h"
#include "ui/common/Messages.h"
#include "ui/schedule/Refusals.h"

#include <QAbstractButton>
#include <QScopedValueRollback>
#include <QStackedWidget>

namespace Rollcall {

namespace {

constexpr int FormPage = 0;
constexpr int EmptyPage = 1;

} // namespace

CEntryEditor::CEntryEditor(const Controls& controls, QAbstractItemModel* model, Kind kind, QWidget* dialog)
    : QObject(dialog), m_controls(controls), m_model(model), m_kind(std::move(kind)), m_dialog(dialog)
{
    m_controls.List->setModel(model);
    connect(m_controls.List, &HalvexGUIToolkit::CTreeView::SignalCurrentChanged, this,
            [this](const QModelIndex& current) { OnListViewCurrentChanged(current); });
    connect(m_controls.Add, &QAbstractButton::clicked, this, &CEntryEditor::OnAddBtnClicked);
    connect(m_controls.Remove, &QAbstractButton::clicked, this, &CEntryEditor::OnRemoveBtnClicked);
}

void CEntryEditor::ShowFirstEntry()
{
    // In an empty model this index is invalid, so SetCurrent turns to the empty page and disables
    // Remove, and Reload does nothing.
    ShowEntry(m_model->index(0, 0));
}

void CEntryEditor::Reload()
{
    if (m_current.isValid())
        LoadStored(CurrentID());
}

void CEntryEditor::Save()
{
    if (!m_current.isValid())
        return;
    // Asked before Store, because a new entry counts as stored afterwards and would get the suffix
    // too.
    const QString suffix = IsStored(CurrentID()) ? ' ' + tr("Modify take effect from today.") : QString();
    if (Store(Occasion::SaveButton))
        ShowNotice(m_kind.SavedText + suffix, m_dialog);
}

bool CEntryEditor::SaveIfChanged()
{
    // A new entry is asked about even if untouched, because IsContentChanged speaks only of stored
    // ones.
    if (!m_current.isValid() || (IsStored(CurrentID()) && !IsContentChanged()))
        return true;
    const Answer answer = AskYesNoOrBack(tr("Content changed, will save?"), m_dialog);
    if (answer == Answer::Dismissed)
        return false;
    if (answer == Answer::Yes)
        return Store(Occasion::Leaving);

    if (IsStored(CurrentID()))
        Reload();
    else
        DropUnsavedRow();
    return true;
}

void CEntryEditor::ShowRefusal(const QString& text, QWidget* field) const
{
    if (field)
        ShowHint(field, text);
    else
        ShowNotice(text, m_dialog);
}

bool CEntryEditor::Succeeded(const EntryOutcome& outcome, QWidget* field) const
{
    if (const std::optional<FormRefusal>& refusal = outcome.Refusal) {
        // A refusal that concerns no field becomes a notice, even if the caller named a field for
        // the tip.
        ShowRefusal(RefusalText(*refusal), refusal->Field == FormField::None ? nullptr : field);
        return false;
    }
    return ReportIfFailed(outcome.Stored, m_dialog);
}

std::string CEntryEditor::CurrentID() const
{
    return m_current.data(m_kind.IDRole).toString().toStdString();
}

int CEntryEditor::UnsavedRows() const
{
    int unsaved = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        unsaved += IsStored(m_model->index(row, 0).data(m_kind.IDRole).toString().toStdString()) ? 0 : 1;
    return unsaved;
}

std::string CEntryEditor::ProposeName() const
{
    // Takes the lowest free number: with 1 and 3 stored, the proposal ends in 2. Names of unsaved
    // rows are not looked at.
    for (int number = 1;; ++number) {
        const std::string name = (m_kind.DefaultName + ' ' + QString::number(number)).toStdString();
        if (!IsNameStored(name))
            return name;
    }
}

void CEntryEditor::SetCurrent(const QModelIndex& entry)
{
    m_current = entry;
    SelectCurrentRow();
    m_controls.Pages->setCurrentIndex(m_current.isValid() ? FormPage : EmptyPage);
    m_controls.Remove->setEnabled(m_current.isValid());
}

void CEntryEditor::ShowEntry(const QModelIndex& entry)
{
    SetCurrent(entry);
    Reload();
}

void CEntryEditor::SelectCurrentRow()
{
    const QScopedValueRollback guard(m_disableSelectionChanged, true);
    m_controls.List->selectionModel()->setCurrentIndex(m_current, QItemSelectionModel::ClearAndSelect);
}

void CEntryEditor::DropUnsavedRow()
{
    const QScopedValueRollback guard(m_disableSelectionChanged, true);
    const int row = m_current.row();
    RemoveRow(row);
    // The row that moved up takes over, or the new last one: after dropping row 4 of rows 0 to 4,
    // row 3 is shown. With no rows left the index is invalid and the empty page appears.
    ShowEntry(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
}

void CEntryEditor::OnAddBtnClicked()
{
    // Rows that are not stored yet count too: with one of them, room is asked for two.
    if (const auto refusal = CheckRoom(1 + UnsavedRows()))
        return ShowRefusal(RefusalText(*refusal));
    if (!SaveIfChanged())
        return;
    AppendNewRow();
    // ShowEntry would not do here, since its Reload calls LoadStored for an ID that is not stored
    // yet.
    SetCurrent(m_model->index(m_model->rowCount() - 1, 0));
    LoadNew(CurrentID(), ProposeName());
}

void CEntryEditor::OnRemoveBtnClicked()
{
    if (!m_current.isValid()) {
        if (!m_kind.NothingChosenText.isEmpty())
            ShowRefusal(m_kind.NothingChosenText);
        return;
    }
    // Copied now, because m_current turns invalid once its row is removed.
    const std::string id = CurrentID();
    if (const auto refusal = CheckDeletion(id))
        return ShowRefusal(RefusalText(*refusal));
    if (!ConfirmDelete(m_dialog))
        return;
    // Without the guard, the view moving its current row during the removal could ask about saving
    // the entry being deleted.
    const QScopedValueRollback guard(m_disableSelectionChanged, true);
    const int row = m_current.row();
    // The list follows the store: deleted on this thread and outside a transaction, the row has gone already.
    if (Succeeded(DeleteStored(id)))
        ShowEntry(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
}

// The chosen index is persistent because SaveIfChanged may drop an unsaved row, which would leave
// a plain index pointing at the wrong row.
void CEntryEditor::OnListViewCurrentChanged(const QPersistentModelIndex& chosen)
{
    if (m_disableSelectionChanged || chosen == m_current)
        return;
    // The guards in the methods called below restore the value they found, which is true here, so
    // this one holds until the slot returns.
    const QScopedValueRollback guard(m_disableSelectionChanged, true);
    if (SaveIfChanged())
        ShowEntry(chosen);
    // The list goes on to highlight the clicked row after this slot, even if the user has to stay.
    QMetaObject::invokeMethod(this, &CEntryEditor::SelectCurrentRow, Qt::QueuedConnection);
}

} // namespace Rollcall
