#pragma once

#include "SampleSite/Plan.h"

#include <functional>

class QDialog;
class QString;
class QWidget;

// Works the real pages as a clerk does.
namespace Bench {

void Click(const QWidget& page, const char* buttonName);
void SetDay(const QWidget& page, const char* editName, Fondel::TimeT day);

/// Fills in the next modal dialog and confirms it; cancels it if it stays open.
void OnNextDialog(const std::function<void(QDialog&)>& script);

bool IsNoticeShown(const QString& text);

/// Clicks the export of a query page and answers its file dialog with the path.
void ExportTo(QWidget& page, const QString& path);

/// Searches a query page for everybody, up to the painted first page, and returns how many rows it lists.
std::size_t Search(QWidget& page, Fondel::TimeT firstDay, Fondel::TimeT lastDay);

/// Shows the main frame's list of leave, and deletes all stored leave so that nothing new overlaps it.
void PrepareForLeave(QWidget& frame);
/// From the click on "Add" to the filled list: picking, the overlap check, storing and recalculating.
void RecordLeaveForEverybody(QWidget& frame, Fondel::TimeT day);
/// Fails the benchmark unless everybody has leave on the day.
void RequireLeaveOfEverybody(const SampleSite::Plan& plan, Fondel::TimeT day);

} // namespace Bench
