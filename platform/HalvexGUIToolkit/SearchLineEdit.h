#pragma once

#include "HalvexGUIToolkit/Widgets.h"

namespace HalvexGUIToolkit {

/// A search field with a magnifier button.
class CSearchLineEdit : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);

    void SetMaxLineEditLength(int characters);
    QString GetCurrentFilterText() const { return text(); }

signals:
    void SignalFilterChanged(const QString& text);
    /// The button or Enter was pressed. Enter does not reach a dialog around the field.
    void SignalSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace HalvexGUIToolkit
