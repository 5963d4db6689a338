#include "ui/process/SearchTreeViewWidget.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "ui_SearchTreeViewWidget.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;

namespace {

constexpr int MaxSearchLength = 1024;
constexpr QColor MatchColor(220, 82, 82);

bool IsMarked(const QModelIndex& item)
{
    return item.data(Qt::ForegroundRole).isValid();
}

} // namespace

CSearchTreeViewWidget::CSearchTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_CSearchTreeViewWidget>())
{
    m_ui->setupUi(this);
    m_ui->treeView_->SetColumnResizeToContents(0);
    m_ui->lineEdit_->SetMaxLineEditLength(MaxSearchLength);

    connect(m_ui->lineEdit_, &CSearchLineEdit::SignalFilterChanged, this, &CSearchTreeViewWidget::OnTextChanged);
    connect(m_ui->lineEdit_, &CSearchLineEdit::SignalSearch, this, &CSearchTreeViewWidget::OnSearchBtnClicked);
    connect(m_ui->treeView_, &CTreeView::SignalClicked, this, &CSearchTreeViewWidget::OnTreeViewClicked);
    connect(m_ui->treeView_, &CTreeView::SignalClicked, this, &CSearchTreeViewWidget::SignalTraverseIndexChanged);
}

CSearchTreeViewWidget::~CSearchTreeViewWidget() = default;

QTreeView* CSearchTreeViewWidget::GetTreeView() const
{
    return m_ui->treeView_;
}

void CSearchTreeViewWidget::OnTextChanged()
{
    if (!GetTreeView()->model())
        return;
    MarkMatches(m_ui->lineEdit_->GetCurrentFilterText().trimmed());
    m_position = 0;
    MakeCurrent(m_matches.value(0));
}

void CSearchTreeViewWidget::OnSearchBtnClicked()
{
    if (!m_matches.isEmpty()) {
        m_position = (m_position + 1) % m_matches.size();
        MakeCurrent(m_matches[m_position]);
    } else if (!m_ui->lineEdit_->GetCurrentFilterText().isEmpty()) {
        MakeCurrent({});
    }
}

void CSearchTreeViewWidget::OnTreeViewClicked(const QModelIndex& index)
{
    if (m_matches.isEmpty())
        return;
    QSet<QModelIndex> visited;
    const QModelIndex match = SeekMatch(index, visited);
    if (match.isValid())
        m_position = m_matches.indexOf(match) - (match == index ? 0 : 1);
}

void CSearchTreeViewWidget::MarkMatches(const QString& wanted)
{
    QAbstractItemModel& model = *GetTreeView()->model();
    m_matches.clear();
    {
        // A first letter matches thousands of persons; one repaint serves them all.
        const QSignalBlocker blocker(model);
        for (const QModelIndex& item : ListItems(model)) {
            const bool matches = !wanted.isEmpty() && item.data().toString().contains(wanted, Qt::CaseInsensitive);
            if (matches)
                m_matches.append(item);
            if (matches != IsMarked(item))
                model.setData(item, matches ? QVariant(MatchColor) : QVariant(), Qt::ForegroundRole);
        }
    }
    GetTreeView()->viewport()->update();
}

void CSearchTreeViewWidget::MakeCurrent(const QModelIndex& index)
{
    GetTreeView()->setCurrentIndex(index);
    GetTreeView()->scrollTo(index);
    emit SignalTraverseIndexChanged(index);
}

// Looks in the item and below it, then goes on with what follows its parent.
QModelIndex CSearchTreeViewWidget::SeekMatch(const QModelIndex& from, QSet<QModelIndex>& visited) const
{
    if (!from.isValid() || visited.contains(from))
        return {};
    if (IsMarked(from))
        return from;
    visited.insert(from);

    for (int row = 0; row < from.model()->rowCount(from); ++row) {
        if (const QModelIndex match = SeekMatch(from.model()->index(row, 0, from), visited); match.isValid())
            return match;
    }
    return SeekMatch(from.parent().siblingAtRow(from.parent().row() + 1), visited);
}

} // namespace Rollcall
