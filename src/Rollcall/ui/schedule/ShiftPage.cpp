/*
 * Turns a shift record into form fields and back. Loading keeps the base record, sets the cycle
 * and then places the periods of each day; collecting starts from the kept record and overwrites
 * what the form holds. The cycle decides how many day rows the frame has, so every change of unit
 * or count ends in OnCycleChanged. The periods live in the frame alone and are read from it
 * whenever they are needed.
 */
#include "ui/schedule/ShiftPage.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "Tryssel/Schema.h"
#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/ShiftValidation.h"
#include "ui/common/Fields.h"
#include "ui/schedule/FramePeriods.h"
#include "ui_ShiftPage.h"

#include <algorithm>

namespace Rollcall {

namespace {

// The longest cycle on offer: 10 days, 2 weeks, or 1 for the remaining unit, the month.
int MaxCycleCount(CycleUnit unit)
{
    constexpr int MaxDays = 10;
    constexpr int MaxWeeks = 2;
    if (unit == CycleUnit::Day)
        return MaxDays;
    return unit == CycleUnit::Week ? MaxWeeks : 1;
}

/// The day from which the shift is in use. The form keeps it for the shift but does not offer it: a new shift is in use
/// from today.
HalvexGUIToolkit::CYearMonthDayEdit* InUseFromField(const Ui::ShiftPage& form)
{
    return form.dateEdit_startUsing;
}

} // namespace

CShiftPage::CShiftPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ShiftPage>())
{
    m_ui->setupUi(this);
    m_ui->label_startUsing->hide();
    InUseFromField(*m_ui)->hide();
    AppendColon({m_ui->label_shiftName, m_ui->label_cycleUnit});
    LimitLength(m_ui->lineEdit_shiftName, 1, Tryssel::Longest::Name);
    // The order must match the values of CycleUnit, because GetCycleUnit and SetCycle convert
    // directly between the enum and the index in this box.
    for (const QString& unit : {tr("Day"), tr("Week"), tr("Month")})
        m_ui->comboBox_cycleUnit->AddItem(unit, unit);

    m_ui->strip->AttachFrame(m_ui->frame_shift);
    m_ui->frame_shift->AttachEditButtons(m_ui->toolButton_deleteSelected, m_ui->toolButton_CleanAll);

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The choice of counts depends on the unit, so a new unit starts again from 1.
    connect(m_ui->comboBox_cycleUnit, indexChanged, this, [this] { SetCycle(GetCycleUnit(), 1); });
    connect(m_ui->comboBox_cycleTimes, indexChanged, this, &CShiftPage::OnCycleChanged);
    SetCycle(CycleUnit::Day, 1);
    connect(CModelMananger::Instance()->GetTimePeriodModel(), &QAbstractItemModel::dataChanged, this,
            &CShiftPage::RedrawPlacedPeriods);
}

CShiftPage::~CShiftPage() = default;

void CShiftPage::LoadShiftToForm(const ShiftParam& shift)
{
    // Kept whole so that fields without a control, such as the ID, survive the way through the
    // form.
    m_loaded = shift.Base;
    InUseFromField(*m_ui)->setDate(ToQDate(shift.Base.StartDate));
    m_ui->lineEdit_shiftName->setText(HalvexGUIToolkit::ConvertToUnicode(shift.Base.Name));
    m_ui->lineEdit_shiftName->setCursorPosition(0);
    // Has to come before the days are placed: it gives the frame the rows of this shift's cycle,
    // and the day count below is taken from them.
    SetCycle(shift.Base.PeriodType, shift.Base.PeriodCount);

    std::vector<ShiftDetailParam> days = shift.Details;
    // Fits the details to the cycle: missing days become empty ones and surplus days are dropped.
    // A new shift has no details at all and so gets only empty days.
    days.resize(m_ui->frame_shift->GetDayCount());
    PlaceShiftDays(*m_ui->frame_shift, days);
}

ShiftParam CShiftPage::CollectShiftFromForm()
{
    ShiftParam shift{.Base = m_loaded};
    shift.Base.Name = HalvexGUIToolkit::ConvertFromUnicode(TrimText(m_ui->lineEdit_shiftName));
    shift.Base.StartDate = FromQDate(InUseFromField(*m_ui)->date());
    shift.Base.PeriodType = GetCycleUnit();
    shift.Base.PeriodCount = static_cast<std::uint16_t>(GetCycleCount());
    shift.Details = PlacedDays();
    return shift;
}

QLineEdit* CShiftPage::GetNameField() const
{
    return m_ui->lineEdit_shiftName;
}

CTimeFrameStrip& CShiftPage::GetStrip() const
{
    return *m_ui->strip;
}

CycleUnit CShiftPage::GetCycleUnit() const
{
    return static_cast<CycleUnit>(m_ui->comboBox_cycleUnit->currentIndex());
}

int CShiftPage::GetCycleCount() const
{
    return m_ui->comboBox_cycleTimes->currentIndex() + 1;
}

void CShiftPage::SetCycle(CycleUnit unit, int count)
{
    // Refilling the boxes would otherwise emit index changes halfway through. After clear() the
    // index is -1, which GetCycleCount would read as a count of 0. OnCycleChanged is called once
    // at the end instead.
    const QSignalBlocker unitBlocker(m_ui->comboBox_cycleUnit);
    const QSignalBlocker countBlocker(m_ui->comboBox_cycleTimes);
    m_ui->comboBox_cycleUnit->setCurrentIndex(static_cast<int>(unit));
    m_ui->comboBox_cycleTimes->clear();
    for (int choice = 1; choice <= MaxCycleCount(unit); ++choice)
        m_ui->comboBox_cycleTimes->addItem(QString::number(choice));
    // A count outside the choices is moved to the nearest one: 3 weeks becomes 2, at index 1, and
    // 0 becomes 1, at index 0.
    m_ui->comboBox_cycleTimes->setCurrentIndex(std::clamp(count, 1, MaxCycleCount(unit)) - 1);
    OnCycleChanged();
}

std::vector<ShiftDetailParam> CShiftPage::PlacedDays() const
{
    std::vector<ShiftDetailParam> days;
    for (int day = 0; day < m_ui->frame_shift->GetDayCount(); ++day) {
        // Serial numbers count from 1 while rows count from 0, so row 0 is stored as day 1.
        days.push_back({.ID = m_loaded.ID,
                        .SerialNumber = static_cast<std::uint16_t>(day + 1),
                        .TimePeriods = GetPlacedPeriodIDs(*m_ui->frame_shift, day)});
    }
    return days;
}

void CShiftPage::RedrawPlacedPeriods()
{
    // PlacedDays has copied the IDs out of the frame before PlaceShiftDays starts to change it.
    PlaceShiftDays(*m_ui->frame_shift, PlacedDays());
}

void CShiftPage::OnCycleChanged()
{
    ShowCycle(*m_ui->frame_shift, GetCycleUnit(), GetCycleCount());
    m_ui->frame_shift->ReloadTimePeriods(m_ui->frame_shift->GetDayCount());
}

} // namespace Rollcall
