/*
 * Reports the text of a line edit at each change, and asks for a search on Enter or a click on the
 * icon. SignalSearch carries no text, so a receiver reads it from the field.
 */
#include "HalvexGUIToolkit/SearchLineEdit.h"

#include "HalvexGUIToolkit/Validators.h"

#include <QAction>
#include <QKeyEvent>

namespace HalvexGUIToolkit {

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : CValidateLineEdit(parent)
{
    setPlaceholderText(tr("Search"));
    QAction* search = addAction(QIcon(":/HalvexGUIToolkit/Control/Search.png"), TrailingPosition);
    search->setToolTip(tr("Find next"));
    connect(search, &QAction::triggered, this, &CSearchLineEdit::SignalSearch);
    connect(this, &QLineEdit::textChanged, this, &CSearchLineEdit::SignalFilterChanged);
}

void CSearchLineEdit::SetMaxLineEditLength(int characters)
{
    setValidator(new CRegExpValidator(characters, this));
}

void CSearchLineEdit::keyPressEvent(QKeyEvent* event)
{
    // A key event starts out accepted; not passing it to the base class is what ends it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit SignalSearch();
    else
        CValidateLineEdit::keyPressEvent(event);
}

} // namespace HalvexGUIToolkit
