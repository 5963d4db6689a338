#pragma once

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "logical/records/RecordRules.h"
#include "ui/common/Messages.h"
#include "ui/common/ResultColumns.h"
#include "ui/common/Waiting.h"
#include "ui/process/RecordList.h"

#include <QDialog>

#include <algorithm>
#include <set>

namespace Rollcall {

/// The flow that both kinds of record share. A Kind names its Record and Dialog, the dialog's ShowRecord and
/// EnteredRecords, the store's Query, Add, Modify and Delete, and gives Traits() and the Columns() after the person's.
template <class Kind>
class CRecordListOf : public CRecordList
{
public:
    CRecordListOf(QWidget* frame, HalvexGUIToolkit::CMultiPageTableView* table) : m_pFrame(frame), m_pTable(table)
    {
        std::vector<ResultColumn> columns = m_company.PersonColumns(m_records);
        std::ranges::move(Kind::Columns(m_records), std::back_inserter(columns));
        m_model.SetColumns(std::move(columns));
    }

    const RecordListTraits& Traits() const override { return m_traits; }
    CResultListModel& Model() override { return m_model; }

    /// The list keeps showing its rows while the query runs.
    void Search(const QueryCriteria& criteria) override
    {
        Records found;
        const auto query = [&] {
            return Kind::Query(criteria.DepartmentID, criteria.PersonID, criteria.Begin, criteria.End, found);
        };
        const auto list = [&] {
            Show(std::move(found));
            return !m_records.empty();
        };
        SearchBehindWaitDialog(m_pFrame, query, list, QObject::tr("No result."), [this] { Clear(); });
    }

    void Clear() override { Show({}); }

    void Add() override
    {
        Dialog dialog(m_pFrame);
        dialog.SetTitle(m_traits.AddTitle);
        dialog.SetConfirmBtnText(QObject::tr("Add"));
        RunUntilSaved(dialog, {}, [](const Records& entered) { return Kind::Add(entered); });
    }

    void ModifySelected() override
    {
        const Records selected = Selected();
        if (selected.size() != 1)
            return;
        Dialog dialog(m_pFrame);
        dialog.SetTitle(m_traits.ModifyTitle);
        dialog.SetConfirmBtnText(QObject::tr("Modify"));
        std::invoke(Kind::ShowRecord, dialog, selected.front());
        RunUntilSaved(dialog, selected,
                      [&](const Records& entered) { return Kind::Modify(selected.front(), entered.front()); });
    }

    void DeleteSelected() override
    {
        const Records selected = Selected();
        if (selected.empty() || !ConfirmDeleting(selected))
            return;
        const auto place = m_pTable->GetPlace();
        if (Save(selected, {}, [&] { return Kind::Delete(selected); }))
            m_pTable->ShowPlace(place);
    }

private:
    using Dialog = typename Kind::Dialog;
    using Record = typename Kind::Record;
    using Records = std::vector<Record>;

    static std::set<RecordKey> KeysOf(const Records& records)
    {
        std::set<RecordKey> keys;
        for (const Record& record : records)
            keys.insert(KeyOf(record));
        return keys;
    }

    Records Selected() const
    {
        Records selected;
        for (const int row : m_pTable->GetSelectedRows())
            selected.push_back(m_records[row]);
        return selected;
    }

    bool ConfirmDeleting(const Records& records) const
    {
        const auto hasImpact = [](const Record& record) { return IsImpactOnAttendanceResult(SpanOf(record)); };
        if (std::ranges::none_of(records, hasImpact))
            return ConfirmDelete(m_pFrame);
        return Confirm(QObject::tr("If you delete these records will impact on the attendance result, sure delete?"),
                       m_pFrame);
    }

    /// After a failure the dialog comes back with everything that was entered.
    void RunUntilSaved(Dialog& dialog, const Records& replaced, const std::function<bool(const Records&)>& store)
    {
        while (dialog.exec() == QDialog::Accepted) {
            const Records entered = std::invoke(Kind::EnteredRecords, dialog);
            if (Save(replaced, entered, [&] { return store(entered); }))
                return;
        }
    }

    bool Save(const Records& removed, const Records& written, const std::function<bool()>& change)
    {
        Records touched = removed;
        touched.insert(touched.end(), written.begin(), written.end());

        // The store skips a fill check that it has already, and a record may have gone with its person meanwhile.
        Records stored;
        const auto changeAndReadBack = [&] { return change() && QueryAround(written, stored); };
        std::vector<std::string> persons;
        for (const Record& record : touched)
            persons.push_back(record.PersonGUID);
        if (!SaveBehindWaitDialog(m_pFrame, changeAndReadBack, AffectedDays(touched), WaitText::Loading, persons))
            return false;

        std::erase_if(stored, [keys = KeysOf(written)](const Record& each) { return !keys.contains(KeyOf(each)); });
        Exchange(KeysOf(touched), stored);
        return true;
    }

    void Exchange(const std::set<RecordKey>& outdated, const Records& stored)
    {
        Records records = m_records;
        std::erase_if(records, [&](const Record& record) { return outdated.contains(KeyOf(record)); });
        const auto firstNewRow = static_cast<int>(records.size());
        records.insert(records.end(), stored.begin(), stored.end());
        Show(std::move(records));
        m_pTable->SetCurrentRow(firstNewRow);
    }

    void Show(Records records)
    {
        m_model.SetRowCount(0);
        m_company.Forget();
        m_records = std::move(records);
        m_model.SetRowCount(m_records.size());
    }

    QWidget* m_pFrame;
    HalvexGUIToolkit::CMultiPageTableView* m_pTable;
    const RecordListTraits m_traits = Kind::Traits();
    Records m_records;
    CCompanyTexts m_company;
    CResultListModel m_model;
};

} // namespace Rollcall
