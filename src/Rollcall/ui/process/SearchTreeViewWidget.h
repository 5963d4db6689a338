#pragma once

#include <QModelIndex>
#include <QSet>
#include <QWidget>

#include <memory>

class QTreeView;
class Ui_CSearchTreeViewWidget;

namespace Rollcall {

/// A search field over a tree. It colours the items whose text contains what is typed, and steps through them.
/// The tree's model must keep its rows while it is shown.
class CSearchTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchTreeViewWidget(QWidget* parent = nullptr);
    ~CSearchTreeViewWidget() override;

    QTreeView* GetTreeView() const;

signals:
    /// With the match that became current or the item that was clicked; invalid when a search found nothing.
    void SignalTraverseIndexChanged(const QModelIndex& index);

private slots:
    void OnTextChanged();
    void OnSearchBtnClicked();
    void OnTreeViewClicked(const QModelIndex& index);

private:
    void MarkMatches(const QString& wanted);
    void MakeCurrent(const QModelIndex& index);
    QModelIndex SeekMatch(const QModelIndex& from) const;

    std::unique_ptr<Ui_CSearchTreeViewWidget> m_ui;
    QModelIndexList m_matches;
    int m_position = 0;
};

} // namespace Rollcall
