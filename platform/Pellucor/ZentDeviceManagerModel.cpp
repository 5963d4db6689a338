/*
 * Builds a two-level tree from one copy of the card readers, with device names at the top and
 * readers below, and finds a reader's index by the ID stored in its item.
 */
#include "Pellucor/ZentDeviceManagerModel.h"

namespace Pellucor {

CIZentDeviceManagerModel::CIZentDeviceManagerModel(const ZentDeviceNodeParam& filter,
                                                   const corvane::IAbstractZentDeviceManager* devices, QObject* parent)
    : QStandardItemModel(parent)
{
    for (const corvane::CardReaderInfo& reader : devices->GetCardReaders()) {
        // Devices are added only for readers that pass, so a device without one does not appear,
        // and an empty filter gives an empty tree.
        if (std::ranges::count(filter.DeviceTypes, reader.DeviceType) == 0)
            continue;
        auto* item = new QStandardItem(QString::fromStdString(reader.Name));
        item->setEditable(false);
        item->setData(QString::fromStdString(reader.ID), CardReaderIDRole);
        DeviceItem(QString::fromStdString(reader.DeviceName))->appendRow(item);
    }
}

QModelIndex CIZentDeviceManagerModel::GetCardReaderIndex(const std::string& readerID) const
{
    // The search must be recursive, as readers lie below the top level. Without a match, value(0)
    // yields an invalid index.
    return match(index(0, 0), CardReaderIDRole, QString::fromStdString(readerID), 1,
                 Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

QStandardItem* CIZentDeviceManagerModel::DeviceItem(const QString& name)
{
    // Searches the top level only, so a reader of the same name is not taken for a device.
    if (QStandardItem* known = findItems(name).value(0))
        return known;
    auto* item = new QStandardItem(name);
    item->setEditable(false);
    appendRow(item);
    return item;
}

} // namespace Pellucor
