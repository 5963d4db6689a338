#pragma once

#include <QLocale>
#include <QModelIndex>
#include <QString>

#include <vector>

namespace HalvexGUIToolkit {

/// The folder that a first export offers.
QString GetTargetPath();

/// The locale of the interface's language.
QLocale GetGuiLocale();

/// A tool tip that shows a text as it stands, even if it looks like markup.
QString PlainToolTip(const QString& text);

/// Every item of a tree below a parent, each before its children.
std::vector<QModelIndex> ListItems(const QAbstractItemModel& model, const QModelIndex& parent = {});

class CFile
{
public:
    /// A UTF-8 file or resource; empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

} // namespace HalvexGUIToolkit
