#pragma once

#include <QFrame>

#include <vector>

class QLabel;
class QSpinBox;
class QToolButton;

namespace HalvexGUIToolkit {

/// The strip below a paged table: the row total, the page, the page count and the buttons that turn pages.
class CPageBar : public QFrame
{
    Q_OBJECT

public:
    explicit CPageBar(QWidget* parent = nullptr);

    /// Pages count from 0.
    void Show(int page, int pageCount, int rowTotal);
    /// The controls that Tab reaches, from left to right.
    std::vector<QWidget*> GetControls() const;

signals:
    void SignalPageRequested(int page);

private:
    QToolButton* AddButton(const QString& name, const QString& toolTip);

    QLabel* m_pTotal;
    QToolButton* m_pFirst;
    QToolButton* m_pPrevious;
    QSpinBox* m_pPage;
    QLabel* m_pPageCount;
    QToolButton* m_pNext;
    QToolButton* m_pLast;
};

} // namespace HalvexGUIToolkit
