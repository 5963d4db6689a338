/*
 * Mirrors the stored time periods as rows of an item model, each found by the ID in its IDRole.
 * The constructor loads what is stored through PutTimePeriod; later changes arrive as observer
 * calls, move to the model's thread and end in PutTimePeriod or RemoveNamedRow. GetTimePeriodList
 * turns the rows back into plain data.
 */
#include "controller/TimePeriodModel.h"

#include "Fondel/GuidUtil.h"
#include "controller/NamedRows.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

CTimePeriodModel::CTimePeriodModel()
{
    // Observing first: a time period stored meanwhile is then put twice rather than missed.
    CTimePeriodManager::Instance()->RegisterObserver(this);
    for (const TimePeriodBrief& period : CTimePeriodManager::Instance()->GetAllTimePeriods())
        PutTimePeriod(period);
}

CTimePeriodModel::~CTimePeriodModel()
{
    CTimePeriodManager::Instance()->UnregisterObserver(this);
}

void CTimePeriodModel::AddNewTimePeriod()
{
    PutNamedRow(*this, IDRole, Fondel::GuidUtil::CreateGuid(), tr("New Time Period"));
}

void CTimePeriodModel::RemoveTimePeriod(int row)
{
    // Only the row goes; this deletes nothing from the store.
    removeRow(row);
}

void CTimePeriodModel::PutTimePeriod(const TimePeriodBrief& period)
{
    const QString name = QString::fromStdString(period.Name);
    PutNamedRow(*this, IDRole, period.ID, name, [&](QStandardItem& row) {
        row.setData(qint64{period.AddSerial}, AddSerialRole);
        row.setData(name, NameRole);
        row.setData(qint64{period.OnTime}, OnTimeRole);
        row.setData(qint64{period.OffTime}, OffTimeRole);
    });
}

void CTimePeriodModel::OnTimePeriodStored(const TimePeriodBrief& period)
{
    QMetaObject::invokeMethod(this, [this, period] { PutTimePeriod(period); });
}

void CTimePeriodModel::OnTimePeriodDeleted(const std::string& periodID)
{
    QMetaObject::invokeMethod(this, [this, periodID] { RemoveNamedRow(*this, IDRole, periodID); });
}

TimePeriodList CTimePeriodModel::GetTimePeriodList() const
{
    TimePeriodList list;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem& period = *item(row);
        // Rows that were never saved are listed too, with an empty name and both times 0, as their
        // roles are unset. Periods with the same on time keep their row order, because a multimap
        // inserts equal keys behind one another.
        list.emplace(period.data(OnTimeRole).toLongLong(),
                     TimePeriodItem{period.data(IDRole).toString().toStdString(),
                                    period.data(NameRole).toString().toStdString(),
                                    period.data(OffTimeRole).toLongLong()});
    }
    return list;
}

} // namespace Rollcall
