#pragma once

#include "logical/schedule/ShiftStore.h"

#include <QObject>
#include <QPersistentModelIndex>

#include <string>

class QAbstractButton;
class QStackedWidget;

namespace HalvexGUIToolkit {
class CTreeView;
}

namespace Rollcall {

/// Runs a tab of the shift settings: a list of entries beside the form of the current one. The form is the only
/// copy of an edit, so the user is asked about it before it is left. A new entry exists only as a row of the list
/// until it is saved.
class CEntryEditor : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        HalvexGUIToolkit::CTreeView* List;
        QAbstractButton* Add;
        QAbstractButton* Remove;
        QStackedWidget* Pages; ///< the form, then the page for an empty list
    };

    void ShowFirstEntry();
    /// Stores the current entry and tells the user.
    void Save();
    /// Offers to store an edit, and otherwise discards it. False if it could not be stored and stays in the form.
    [[nodiscard]] bool SaveIfChanged();

protected:
    enum class Occasion
    {
        SaveButton,
        Leaving
    };

    /// What differs between the tabs in words and numbers.
    struct Kind
    {
        int IDRole;
        QString DefaultName;
        QString NothingChosenText; ///< said when Delete finds no current entry; empty to say nothing
        QString SavedText;
    };

    CEntryEditor(const Controls& controls, QAbstractItemModel* model, Kind kind, QWidget* dialog);

    virtual bool IsStored(const std::string& id) const = 0;
    virtual bool IsNameStored(const std::string& name) const = 0;
    virtual std::optional<FormRefusal> CheckRoom(int more) const = 0;
    virtual std::optional<FormRefusal> CheckDeletion(const std::string& id) const = 0;
    // The rows of entries that are not stored yet; the list shows the stored ones by itself.
    virtual void AppendNewRow() = 0;
    virtual void RemoveRow(int row) = 0;

    virtual void LoadStored(const std::string& id) = 0;
    virtual void LoadNew(const std::string& id, const std::string& name) = 0;
    /// Whether the user has changed the form since a stored entry was loaded or saved.
    virtual bool IsContentChanged() = 0;
    /// Checks the form, stores it and updates its row. Tells the user why if it cannot.
    virtual bool Store(Occasion occasion) = 0;
    /// Its row leaves the list when the deletion is stored.
    virtual EntryOutcome DeleteStored(const std::string& id) = 0;

    /// As a tip at the field, or without one as a notice.
    void ShowRefusal(const QString& text, QWidget* field = nullptr) const;
    /// Tells the user why the store refused or failed, with a refusal of one field as a tip at `field`.
    /// Whether it stored.
    bool Succeeded(const EntryOutcome& outcome, QWidget* field = nullptr) const;

private:
    /// Shows the current entry as it is stored.
    void Reload();
    std::string CurrentID() const;
    /// New entries that are shown but not stored yet.
    int UnsavedRows() const;
    std::string ProposeName() const;
    void SetCurrent(const QModelIndex& entry);
    void ShowEntry(const QModelIndex& entry);
    void SelectCurrentRow();
    void DropUnsavedRow();

    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnListViewCurrentChanged(const QPersistentModelIndex& chosen);

    const Controls m_controls;
    QAbstractItemModel* const m_model;
    const Kind m_kind;
    QWidget* const m_dialog;
    QPersistentModelIndex m_current; ///< the entry in the form
    bool m_disableSelectionChanged = false;
};

} // namespace Rollcall
