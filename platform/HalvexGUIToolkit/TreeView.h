#pragma once

#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QTreeView>

#include <optional>

namespace HalvexGUIToolkit {

/// A read-only tree or list.
class CTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

    /// For a tree of one column: it fills the view, and scrolls sideways rather than cutting a text short.
    void SetColumnResizeToContents(int column);

signals:
    /// The role is HyperlinkRole for a link, which the space bar follows as well, and otherwise Qt::DisplayRole.
    void SignalClicked(const QModelIndex& index, int role);
    /// Also when the program moves the current index.
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QModelIndex LinkOfCurrentRow() const;

    bool m_fitsContents = false;
};

/// A read-only table whose rows are selected whole.
class CTableView : public CTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    /// The column grows from its present width into the room that the others leave, until the user sizes it. Where
    /// there is no room, the list scrolls sideways; the last column too keeps its present width then.
    void LetColumnGrow(int column, int maximumWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct GrowingColumn
    {
        int Column;
        int MinimumWidth;
        int MaximumWidth;
        int GivenWidth;
    };

    void FitGrowingColumn();

    std::optional<GrowingColumn> m_growing;
};

} // namespace HalvexGUIToolkit
