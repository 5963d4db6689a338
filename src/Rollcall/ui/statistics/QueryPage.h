#pragma once

#include "ui/common/ListExport.h"
#include "ui/common/QueryCriteria.h"
#include "ui/common/ResultColumns.h"
#include "ui/report/ListReport.h"

#include <QWidget>

#include <memory>

class Ui_QueryPage;

namespace HalvexGUIToolkit {
class CMultiPageTableView;
}

namespace Rollcall {

/// Criteria, a search behind the wait dialog, and a paged list that can be exported and reported. A page supplies its
/// columns and its query, and keeps the records.
class CQueryPage : public QWidget
{
    Q_OBJECT

public:
    ~CQueryPage() override;

protected:
    using Window = CQueryCriteria::Window;

    struct Setup
    {
        Window Kind = Window::Dates;
        QString WindowLabel;
        QChar WindowDash = u'\u2500'; ///< between the window's two ends
        int Months = KeptMonths;      ///< how far back a search may begin
        QString TooEarlyText;         ///< with %1 for the months
        ListExport Export;
        int SortColumn = 0;
        Qt::SortOrder SortOrder = Qt::DescendingOrder;
    };

    CQueryPage(Setup setup, QWidget* parent);

    /// Sets the list's columns, the three about the person first, and empties it.
    template <class Record>
    void InitTableView(const std::vector<Record>& records, const std::vector<ResultColumn>& furtherColumns)
    {
        std::vector<ResultColumn> columns = m_company.PersonColumns(records);
        columns.insert(columns.end(), furtherColumns.begin(), furtherColumns.end());
        SetColumns(std::move(columns));
    }

    /// Adds a row below the time window.
    void AddCriterion(const QString& label, QWidget* input);
    /// Adds a button in front of "Generate Report".
    void AddListButton(QWidget* button);

    HalvexGUIToolkit::CMultiPageTableView& List() const;
    /// Those of the search whose result is listed.
    const QueryCriteria& Criteria() const { return m_criteria; }

    void OnSearchClicked();
    virtual void OnResetClicked();

    /// Why the window's two ends are in the wrong order; empty when they are not.
    virtual QString CheckOrder(const QDateTime& begin, const QDateTime& end) const;
    /// Replaces the page's records. It runs on a worker thread, while the list is empty and leaves the records alone.
    [[nodiscard]] virtual bool QueryThread(const QueryCriteria& criteria) = 0;
    virtual std::size_t RecordCount() const = 0;
    /// Whether the query found nothing at all, which "No result." tells; a page may list fewer records than it found.
    virtual bool FoundNothing() const { return RecordCount() == 0; }
    virtual ListReport Report() const = 0;

private:
    void SetColumns(std::vector<ResultColumn> columns);
    void Search(const QueryCriteria& criteria);
    void OnExportClicked();
    void OnFormClicked();

    const Setup m_setup;
    std::unique_ptr<Ui_QueryPage> m_ui;
    const CQueryCriteria m_criteriaForm;
    CResultListModel* m_pModel;
    CCompanyTexts m_company;
    QueryCriteria m_criteria;
};

} // namespace Rollcall
