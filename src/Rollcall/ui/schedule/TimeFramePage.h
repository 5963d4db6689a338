#pragma once

#include "logical/schedule/ShiftValidation.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLineEdit;
class QTimeEdit;

namespace Ui {
class TimeFramePage;
}

namespace Rollcall {

/// The form of one time frame.
class CTimeFramePage : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeFramePage(QWidget* parent = nullptr);
    ~CTimeFramePage() override;

    void LoadTimePeriodToForm(const TimePeriodParam& period);
    /// The loaded time frame with the user's changes, in disabled fields too. Trims the name in its field.
    TimeFrameInput CollectTimePeriodFromForm();

    /// Null for FormField::None.
    QLineEdit* GetField(FormField field) const;

private:
    /// Which control edits which member of the record.
    template <class Control, class Value>
    using Bindings = std::vector<std::pair<Control, Value TimePeriodParam::*>>;

    void BindControls();
    void LimitInput();
    void OnRefreshUI();

    const std::unique_ptr<Ui::TimeFramePage> m_ui;
    std::map<FormField, QLineEdit*> m_fields;
    Bindings<QLineEdit*, std::uint16_t> m_minutes;
    Bindings<QTimeEdit*, TimeT> m_times;
    Bindings<QCheckBox*, bool> m_flags;
    TimePeriodParam m_loaded;
};

} // namespace Rollcall
