#pragma once

#include "support/GuiTest.h"

#include <QTreeView>

namespace Testing {

/// Toggles the check boxes of these persons or departments in an open person picker.
inline void Tick(QDialog& picker, const Texts& names)
{
    for (const QString& name : names) {
        ClickItem(picker, name);
        PressKey(Find<QTreeView>(picker), Qt::Key_Space);
    }
}

/// Opens the person picker from a person field, toggles the names and confirms.
inline void PickPersons(CUser& user, QWidget& field, const Texts& names)
{
    user.OnNextDialog([names](QDialog& picker) {
        Tick(picker, names);
        ClickConfirm(picker);
    });
    Click(field);
}

} // namespace Testing
