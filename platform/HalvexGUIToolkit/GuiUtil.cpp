#include "HalvexGUIToolkit/GuiUtil.h"

#include <QDir>
#include <QEvent>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>

#include <ranges>

namespace HalvexGUIToolkit {

namespace {

/// The items above it, the top-level one first.
std::vector<QModelIndex> AncestorsOf(const QModelIndex& item)
{
    std::vector<QModelIndex> ancestors;
    for (QModelIndex parent = item.parent(); parent.isValid(); parent = parent.parent())
        ancestors.push_back(parent);
    std::ranges::reverse(ancestors);
    return ancestors;
}

class CWheelWithFocus : public QObject
{
public:
    explicit CWheelWithFocus(QWidget& field) : QObject(&field), m_field(field) { field.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || m_field.hasFocus())
            return false;
        // Ignored, the wheel goes on to the scroll area around the field.
        event->ignore();
        return true;
    }

private:
    QWidget& m_field;
};

} // namespace

void TakeWheelOnlyWithFocus(QWidget& field)
{
    // Qt gives the focus to a field turned by the wheel before the field sees the wheel.
    field.setFocusPolicy(Qt::StrongFocus);
    new CWheelWithFocus(field);
}

QString GetTargetPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QLocale GetGuiLocale()
{
    return QLocale::English;
}

QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

std::vector<QModelIndex> ListItems(const QAbstractItemModel& model, const QModelIndex& parent)
{
    std::vector<QModelIndex> items;
    // The items still to list, the next one last.
    std::vector<QModelIndex> pending;
    const auto putChildren = [&](const QModelIndex& item) {
        for (int row = model.rowCount(item) - 1; row >= 0; --row)
            pending.push_back(model.index(row, 0, item));
    };
    putChildren(parent);
    while (!pending.empty()) {
        items.push_back(pending.back());
        pending.pop_back();
        putChildren(items.back());
    }
    return items;
}

void ExpandAll(QTreeView& view)
{
    // Unlike expandAll(), this lays out one level a call.
    view.expandToDepth(MostOpenedLevels - 1);
}

void ScrollToItem(QTreeView& view, const QModelIndex& item)
{
    const std::vector<QModelIndex> ancestors = AncestorsOf(item);
    if (std::ssize(ancestors) >= MostOpenedLevels)
        return;
    // From the top down, each opening lays out one level; scrollTo() would open them from the bottom up.
    for (const QModelIndex& ancestor : ancestors)
        view.expand(ancestor);
    view.scrollTo(item);
}

void ClearDeepestFirst(QStandardItemModel& model)
{
    std::vector<QStandardItem*> items = {model.invisibleRootItem()};
    for (std::size_t next = 0; next < items.size(); ++next) {
        for (int row = 0; row < items[next]->rowCount(); ++row) {
            if (QStandardItem* child = items[next]->child(row))
                items.push_back(child);
        }
    }
    for (QStandardItem* item : items | std::views::drop(1) | std::views::reverse) {
        QStandardItem* parent = item->parent() ? item->parent() : model.invisibleRootItem();
        delete parent->takeChild(item->row(), item->column());
    }
    model.clear();
}

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace HalvexGUIToolkit
