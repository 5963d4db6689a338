#pragma once

#include "ui_ManualCalcWidget.h"

namespace Rollcall {

/// Collects the swipes of a period again and recalculates it.
class ManualCalcWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ManualCalcWidget(QWidget* parent = nullptr);

private:
    void OnCalc();

    Ui_ManualCalcWidget m_ui;
};

} // namespace Rollcall
