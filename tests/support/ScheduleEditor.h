#pragma once

#include "support/GuiTest.h"

// Works the time-period editor. `frame` is a schedule frame or a widget with exactly one inside; rows count from 0.
namespace Testing {

/// Clicks a row's bar at a time "HH:mm".
void ClickDay(QWidget& frame, int row, const QString& time = "12:00");
/// The row as a widget, which holds the buttons "DayBtn", "ModBtn" and "DelBtn".
QWidget& DayRow(QWidget& frame, int row);
/// Each shown row's caption, followed by the spans on its bar, such as "Mon 00:00-06:00 22:00-24:00". The times are
/// read off the drawing, to the nearest five minutes.
Texts ShownDays(QWidget& frame);

} // namespace Testing
