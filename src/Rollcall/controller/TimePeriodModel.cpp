#include "controller/TimePeriodModel.h"

#include "Fondel/GuidUtil.h"
#include "controller/NamedRows.h"

namespace Rollcall {

void CTimePeriodModel::AddNewTimePeriod()
{
    PutNamedRow(*this, IDRole, Fondel::GuidUtil::CreateGuid(), tr("New Time Period"));
}

void CTimePeriodModel::RemoveTimePeriod(int row)
{
    removeRow(row);
}

void CTimePeriodModel::PutTimePeriod(const TimePeriodBrief& period)
{
    const QString name = QString::fromStdString(period.Name);
    QStandardItem& row = PutNamedRow(*this, IDRole, period.ID, name);
    row.setData(qint64{period.AddSerial}, AddSerialRole);
    row.setData(name, NameRole);
    row.setData(qint64{period.OnTime}, OnTimeRole);
    row.setData(qint64{period.OffTime}, OffTimeRole);
}

TimePeriodList CTimePeriodModel::GetTimePeriodList() const
{
    TimePeriodList list;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem& period = *item(row);
        list.emplace(period.data(OnTimeRole).toLongLong(),
                     TimePeriodItem{period.data(IDRole).toString().toStdString(),
                                    period.data(NameRole).toString().toStdString(),
                                    period.data(OffTimeRole).toLongLong()});
    }
    return list;
}

} // namespace Rollcall
