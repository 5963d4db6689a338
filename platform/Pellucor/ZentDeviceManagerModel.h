#pragma once

#include "corvane/ZentDevice.h"

#include <QStandardItemModel>

namespace Pellucor {

/// Which devices a tree shows.
struct ZentDeviceNodeParam
{
    std::vector<int> DeviceTypes;
};

/// The devices, each with its card readers below it, as they were when the model was built.
class CIZentDeviceManagerModel : public QStandardItemModel
{
public:
    /// Holds a reader's ID; empty for a device.
    static constexpr int CardReaderIDRole = 853;

    CIZentDeviceManagerModel(const ZentDeviceNodeParam& filter, const corvane::IAbstractZentDeviceManager* devices,
                             QObject* parent);

    /// Invalid for a reader that is not in the tree.
    QModelIndex GetCardReaderIndex(const std::string& readerID) const;

private:
    QStandardItem* DeviceItem(const QString& name);
};

} // namespace Pellucor
