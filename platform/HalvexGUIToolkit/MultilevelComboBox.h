#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>

namespace HalvexGUIToolkit {

class CTreeView;

/// A combo box that drops down a tree. Any selectable item can be chosen; the box follows its text, and is empty
/// again when the item leaves the model.
class CMultilevelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CMultilevelComboBox(QWidget* parent = nullptr);

    /// The model stays the caller's. Nothing is chosen afterwards.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const;

    /// An invalid index clears the choice.
    void SetCurrentIndex(const QModelIndex& index);
    QModelIndex GetCurrentIndex() const { return m_current; }

    void showPopup() override;
    void hidePopup() override;

signals:
    /// The user or SetCurrentIndex chose another item.
    void SignalCurrentIndexChanged(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnItemPicked(const QModelIndex& index);
    void ShowCurrent();
    QRect PopupGeometry() const;

    QFrame* m_pPopup;
    CTreeView* m_pTree;
    QPersistentModelIndex m_current;
};

} // namespace HalvexGUIToolkit
