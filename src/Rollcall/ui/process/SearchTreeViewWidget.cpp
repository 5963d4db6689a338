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
    const QModelIndex match = SeekMatch(index);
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
    ScrollToItem(*GetTreeView(), index);
    emit SignalTraverseIndexChanged(index);
}

// Looks in the item and below it, then goes on with what follows its parent. The search keeps its own stack rather
// than recursing, for a tree may be as deep as the register is long.
QModelIndex CSearchTreeViewWidget::SeekMatch(const QModelIndex& from) const
{
    struct Look
    {
        QModelIndex Item;
        int NextChild = -1; ///< -1 until the item itself is looked at
    };
    QSet<QModelIndex> visited;
    std::vector<Look> looks = {{from}};
    while (!looks.empty()) {
        Look& look = looks.back();
        if (look.NextChild < 0) {
            if (!look.Item.isValid() || visited.contains(look.Item)) {
                looks.pop_back();
                continue;
            }
            if (IsMarked(look.Item))
                return look.Item;
            visited.insert(look.Item);
            look.NextChild = 0;
        }
        if (look.NextChild < look.Item.model()->rowCount(look.Item)) {
            const QModelIndex child = look.Item.model()->index(look.NextChild++, 0, look.Item);
            looks.push_back({child});
        } else {
            // What follows the parent takes the place of this look, as the last step of its search.
            look = {look.Item.parent().siblingAtRow(look.Item.parent().row() + 1)};
        }
    }
    return {};
}

} // namespace Rollcall
