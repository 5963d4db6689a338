#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;

namespace HalvexGUIToolkit {
class CTextEdit;
}

// Finishing touches to a form's fields. Each limit also becomes the field's tool tip.
namespace Rollcall {

void AppendColon(std::initializer_list<QLabel*> labels);

/// The least length is only named in the tool tip; an empty field is the caller's to refuse.
void LimitLength(QLineEdit* field, int least, int most, const QString& forbiddenCharacters = {});
void LimitLength(HalvexGUIToolkit::CTextEdit* field, int most);

/// Digits only, all that are typed: a number past the most stays as it was typed, for the form to refuse at its save.
void LimitToDigits(QLineEdit* field, int least, int most);

/// Takes the blanks off both ends of the field's text, and returns what is left.
QString TrimText(QLineEdit* field);

} // namespace Rollcall
