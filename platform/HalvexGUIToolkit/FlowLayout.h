#pragma once

#include <QLayout>

#include <vector>

namespace HalvexGUIToolkit {

/// Lays its widgets out from left to right, and goes on in a new line where the width ends: a row of check boxes or
/// buttons that wraps on a narrow screen instead of widening the window.
class CFlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit CFlowLayout(QWidget* parent, int horizontalSpacing = 6, int verticalSpacing = 6);
    ~CFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Places the items, or only measures them; gives the height used.
    int Arrange(const QRect& rect, bool isPlacing) const;

    std::vector<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

} // namespace HalvexGUIToolkit
