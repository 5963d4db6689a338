/*
 * Supplies the shift-specific steps of the generic entry editor. Questions about stored shifts go
 * to the shift manager, row changes go to the shift model, and the form is filled and read through
 * the page. An edit is detected by comparing what the form gives now with a snapshot in
 * m_unchanged, which is taken after loading a stored shift and after each successful save.
 */
#include "ui/schedule/ShiftEditor.h"

#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/ShiftManager.h"
#include "ui/schedule/ShiftPage.h"

#include <QLineEdit>

namespace Rollcall {

namespace {

CShiftManager& Shifts()
{
    return *CShiftManager::Instance();
}

CShiftModel* Model()
{
    return CModelMananger::Instance()->GetShiftModel();
}

} // namespace

CShiftEditor::CShiftEditor(const Controls& controls, CShiftPage* page, QWidget* dialog)
    : CEntryEditor(
          controls, Model(),
          {.IDRole = CShiftModel::IDRole, .DefaultName = tr("New Shift"), .SavedText = tr("Save shift successful.")},
          dialog),
      m_page(page)
{
}

bool CShiftEditor::IsStored(const std::string& id) const
{
    return Shifts().HasShift(id);
}

bool CShiftEditor::IsNameStored(const std::string& name) const
{
    return Shifts().HasShiftName(name);
}

std::optional<FormRefusal> CShiftEditor::CheckRoom(int more) const
{
    return CheckRoomForShifts(more);
}

std::optional<FormRefusal> CShiftEditor::CheckDeletion(const std::string& id) const
{
    return CheckShiftDeletion(id);
}

void CShiftEditor::AppendNewRow()
{
    Model()->AddNewShift();
}

void CShiftEditor::RemoveRow(int row)
{
    Model()->RemoveShift(row);
}

void CShiftEditor::LoadStored(const std::string& id)
{
    ShiftParam shift;
    Shifts().GetShift(id, shift.Base, shift.Details);
    m_page->LoadShiftToForm(shift);
    // The snapshot is read back from the form and not taken from the stored record, because the
    // form may return it in another shape: it trims the name and gives one detail for each day of
    // the cycle. Comparing with the record itself could report an edit that the user never made.
    m_unchanged = m_page->CollectShiftFromForm();
}

void CShiftEditor::LoadNew(const std::string& id, const std::string& name)
{
    m_page->LoadShiftToForm({.Base = {.ID = id, .Name = name, .StartDate = Today()}});
    m_page->GetNameField()->setFocus();
    m_page->GetNameField()->selectAll();
}

bool CShiftEditor::IsContentChanged()
{
    return m_page->CollectShiftFromForm() != m_unchanged;
}

bool CShiftEditor::Store(Occasion)
{
    const ShiftParam shift = m_page->CollectShiftFromForm();
    // On failure the snapshot stays as it was, so the form still counts as changed.
    if (!Succeeded(SaveShift(shift), m_page->GetNameField()))
        return false;

    m_unchanged = shift;
    return true;
}

EntryOutcome CShiftEditor::DeleteStored(const std::string& id)
{
    return DeleteUnusedShift(id);
}

} // namespace Rollcall
