/*
 * Passes the begin and end dates that the form holds at the moment of the click to RunManualCalc,
 * and keeps no state besides the form.
 */
#include "ui/statistics/ManualCalcWidget.h"

#include "ui/common/Fields.h"
#include "ui/common/ManualCalc.h"

namespace Rollcall {

ManualCalcWidget::ManualCalcWidget(QWidget* parent) : QWidget(parent)
{
    m_ui.setupUi(this);
    AppendColon({m_ui.label_date});
    connect(m_ui.pushButton_calc, &QPushButton::clicked, this, &ManualCalcWidget::OnCalc);
}

void ManualCalcWidget::OnCalc()
{
    RunManualCalc(this, m_ui.dateEdit_beginDate->date(), m_ui.dateEdit_endDate->date());
}

} // namespace Rollcall
