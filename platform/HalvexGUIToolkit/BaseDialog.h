#pragma once

#include <QDialog>
#include <QFrame>
#include <QPushButton>

namespace HalvexGUIToolkit {

/// A dialog whose form is built on GetSetUpUiWidget(). Escape and the Exit key reject it.
class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    QWidget* GetSetUpUiWidget() const { return m_pContent; }
    void SetTitle(const QString& title);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_pContent;
};

/// A dialog with a confirm button ("OK"), which accepts, and a cancel button ("Cancel"), which rejects.
/// Return, Enter and Select press the confirm button.
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    QPushButton* GetConfirmBtn() const { return m_pConfirm; }
    QPushButton* GetCancelBtn() const { return m_pCancel; }
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);

    /// Makes a slot the only one that a click on the button runs.
    template <class Receiver, class Slot>
    static void ReConnect(QAbstractButton* button, Receiver* receiver, Slot slot)
    {
        disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        connect(button, &QAbstractButton::clicked, receiver, slot);
    }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* m_pBottomBar;
    QPushButton* m_pConfirm;
    QPushButton* m_pCancel;
};

} // namespace HalvexGUIToolkit
