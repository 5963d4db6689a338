#include "HalvexGUIToolkit/GuiUtil.h"

#include <QDir>
#include <QStandardPaths>
#include <QTextDocument>

namespace HalvexGUIToolkit {

namespace {

void AppendItems(const QAbstractItemModel& model, const QModelIndex& parent, std::vector<QModelIndex>& items)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        items.push_back(item);
        AppendItems(model, item, items);
    }
}

} // namespace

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
    AppendItems(model, parent, items);
    return items;
}

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace HalvexGUIToolkit
