#pragma once

#include "ui/common/ListExport.h"
#include "ui/common/QueryCriteria.h"
#include "ui/common/ResultListModel.h"
#include "ui/report/ListReport.h"

#include <memory>

namespace Rollcall {

/// The words and forms in which the lists of the process tab differ.
struct RecordListTraits
{
    QString AddTitle;
    QString ModifyTitle;
    QString SearchTooOld; ///< names the months as %1
    int SortColumn = 0;   ///< at first, descending
    ListExport Export;
    ListReport Report;
};

/// One kind of record that is entered by hand, listed in a paged table. The operations talk to the user, and expect
/// the table to show this list's model. The list changes only after the store has, and then shows what is stored.
class CRecordList
{
public:
    virtual ~CRecordList() = default;

    virtual const RecordListTraits& Traits() const = 0;
    virtual CResultListModel& Model() = 0;

    virtual void Search(const QueryCriteria& criteria) = 0;
    virtual void Clear() = 0;
    virtual void Add() = 0;
    virtual void ModifySelected() = 0;
    virtual void DeleteSelected() = 0;
};

/// `frame` is the parent of the dialogs.
std::unique_ptr<CRecordList> MakeFillCheckList(QWidget* frame, HalvexGUIToolkit::CMultiPageTableView* table);
std::unique_ptr<CRecordList> MakeLeaveList(QWidget* frame, HalvexGUIToolkit::CMultiPageTableView* table);

} // namespace Rollcall
