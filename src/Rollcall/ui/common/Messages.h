#pragma once

#include <QString>

class QWidget;

// What the pages tell and ask the user. Every text is shown as plain text.
namespace Rollcall {

struct RecalcOutcome;

/// A passing notice at the bottom right of the screen.
void ShowNotice(const QString& text, QWidget* parent = nullptr);
/// A tool tip at a field whose input is refused.
void ShowHint(QWidget* field, const QString& text);

/// A question with "OK" and "Cancel".
[[nodiscard]] bool Confirm(const QString& question, QWidget* parent);
[[nodiscard]] bool ConfirmDelete(QWidget* parent);
/// A question with "Yes" and "No".
[[nodiscard]] bool AskYesNo(const QString& question, QWidget* parent);

enum class Answer
{
    Yes,
    No,
    /// Closed with Escape or its close button: the user wants neither, and goes back to what they were doing.
    Dismissed,
};
/// A question with "Yes" and "No" whose dismissal counts as neither.
[[nodiscard]] Answer AskYesNoOrBack(const QString& question, QWidget* parent);

void ShowSaveFailed(QWidget* parent = nullptr);
/// Passes on whether a change was stored, after telling the user if it was not.
bool ReportIfFailed(bool stored, QWidget* parent);
void ShowQueryFailed(QWidget* parent = nullptr);
/// Says why a change was not stored: the save or its recalculation failed. Says nothing when it was stored.
void ShowFailure(const RecalcOutcome& outcome, QWidget* parent = nullptr);

} // namespace Rollcall
