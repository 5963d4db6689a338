#pragma once

#include "corvane/Records.h"

#include <QStandardItemModel>

#include <unordered_map>

namespace Pellucor {

/// The department tree, for the GUI thread. Its one top-level row is the root.
class COrgnizationExModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int DepartmentIDRole = 956;

    using QStandardItemModel::QStandardItemModel;
    ~COrgnizationExModel() override;

    /// Invalid for an unknown department.
    QModelIndex GetDepartmentIndex(const std::string& departmentID) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void SignalBatchOrgAddStarted();
    void SignalBatchOrgAddFinished();

private:
    friend class COrgnizationManager;

    // For any thread: the change is made on the GUI thread, in the order of the calls.
    void PostDepartment(const corvane::DepartmentInfo& department);
    void PostRemoval(const std::string& departmentID);
    void PostBatchStarted();
    void PostBatchFinished();

    void PutItem(const corvane::DepartmentInfo& department);
    QStandardItem* ParentOf(const QStandardItem* item) const;

    std::unordered_map<std::string, QStandardItem*> m_items;
};

} // namespace Pellucor
