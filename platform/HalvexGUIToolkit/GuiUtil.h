#pragma once

#include <QLocale>
#include <QModelIndex>
#include <QString>

#include <vector>

class QStandardItemModel;
class QTreeView;
class QWidget;

namespace HalvexGUIToolkit {

/// The folder that a first export offers.
QString GetTargetPath();

/// The locale of the interface's language.
QLocale GetGuiLocale();

/// A tool tip that shows a text as it stands, even if it looks like markup.
QString PlainToolTip(const QString& text);

/// A field that the wheel steps takes it only while it has the focus, and no longer takes the focus from it: scrolling
/// over a page goes on past the field, and leaves its value as it is.
void TakeWheelOnlyWithFocus(QWidget& field);

/// Every item of a tree below a parent, each before its children.
std::vector<QModelIndex> ListItems(const QAbstractItemModel& model, const QModelIndex& parent = {});

// A tree may be as deep as the register is long, while Qt goes down a tree by recursion, one level a call, where it
// lays out the open branches of a view or deletes an item's children. The views open no more levels than this, and
// the models that hold trees delete their items the deepest first.
constexpr int MostOpenedLevels = 1000;

/// Opens every branch of the view's tree down to MostOpenedLevels.
void ExpandAll(QTreeView& view);
/// Opens the branches above the item and scrolls to it; an item deeper than MostOpenedLevels stays where it is.
void ScrollToItem(QTreeView& view, const QModelIndex& item);
/// Removes every item of the model, the deepest first.
void ClearDeepestFirst(QStandardItemModel& model);

class CFile
{
public:
    /// A UTF-8 file or resource; empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

} // namespace HalvexGUIToolkit
