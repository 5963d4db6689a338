#pragma once

#include "HalvexGUIToolkit/SearchLineEdit.h"

#include <QPointer>

class QTreeView;

namespace HalvexGUIToolkit {

class CMultiPageTableView;

/// The locate box: typing selects the first row that contains the text in any column, whatever its case, and Enter
/// steps on to the next. It keeps nothing of the model, so changes of the model cost it nothing.
/// The property "noMatch" is true while the text is found nowhere.
class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    void SetView(QTreeView* tree);
    /// Searches all pages.
    void SetView(CMultiPageTableView* table);

private:
    enum class From
    {
        Top,
        Current,
    };

    void Locate(From from);
    bool LocateInTree(const QString& wanted, From from);
    bool LocateInTable(const QString& wanted, From from);

    QPointer<QTreeView> m_pTree;
    QPointer<CMultiPageTableView> m_pTable;
};

} // namespace HalvexGUIToolkit
