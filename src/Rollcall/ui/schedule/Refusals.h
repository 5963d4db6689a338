#pragma once

#include "logical/schedule/ArrangeValidation.h"
#include "logical/schedule/ShiftValidation.h"
#include "logical/schedule/TemporaryScheduling.h"

#include <QString>

// The words of the schedule rules' refusals, one mapping for each kind. Each text is said in the words of the page
// that shows it.
namespace Rollcall {

/// In the words of the shift settings, except the time-period editor's own rule.
QString RefusalText(const FormRefusal& refusal);

/// A bound of the field's range as the time frame's form shows it, with the field's decimals.
QString RangeBound(FormField field, int NumberRange::*bound);

/// The two dialogs that schedule departments and persons word a start after the end each in its own way.
enum class ArrangeForm
{
    Schedule, ///< the department and staff schedule dialog
    Details   ///< the schedule details dialog
};

QString RefusalText(ArrangeRefusal refusal, ArrangeForm form);

enum class TemporaryForm
{
    Add,
    Modify
};

/// A refusal to store nothing says what was passed over, and why.
QString RefusalText(const TemporaryRefusal& refusal, TemporaryForm form,
                    const std::vector<PassedOverDay>& passedOver = {});

/// Says whose temporary days were not saved and why, one sentence for each reason; empty for none.
QString PassedOverText(const std::vector<PassedOverDay>& passedOver);

} // namespace Rollcall
