#pragma once

#include "logical/database/DateHelpers.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QDateTime;
class QDateTimeEdit;
class QLineEdit;
class QWidget;

namespace Rollcall {

class CDepartmentBox;

struct QueryCriteria
{
    std::string DepartmentID; ///< with the departments below it
    std::string PersonID;     ///< empty for everybody
    Fondel::TimeT Begin = 0;
    Fondel::TimeT End = 0; ///< included; a list that asks for dates gets the start of the last day
};

/// The criteria of a list's search, in widgets of a form: a department with those below it, a person's name and a time
/// window, which may not begin too long ago.
class CQueryCriteria
{
public:
    enum class Window
    {
        Dates,
        DatesAndTimes
    };

    struct Widgets
    {
        CDepartmentBox* Department;
        QLineEdit* Name;
        QDateTimeEdit* Begin;
        QDateTimeEdit* End;
    };

    /// Why the window's two ends are in the wrong order; empty when they are not.
    using OrderCheck = std::function<QString(const QDateTime& begin, const QDateTime& end)>;

    struct Rules
    {
        Window Kind = Window::Dates;
        int Months = KeptMonths; ///< how far back a search may begin
        QString TooEarlyText;    ///< with %1 for the months
        OrderCheck CheckOrder;
    };

    CQueryCriteria(const Widgets& widgets, Rules rules);

    /// Gives the name its limit and placeholder and the window its format, and resets them.
    void SetUp() const;
    /// The root department, no name, and today as the window.
    void Reset() const;
    void ResetWindow() const;
    /// What to search with. When the window or the person is refused, the user has been told why.
    std::optional<QueryCriteria> Read(QWidget* parent) const;

private:
    QString CheckWindow() const;
    TimeT MomentIn(const QDateTimeEdit* edit) const;

    const Widgets m_widgets;
    const Rules m_rules;
};

} // namespace Rollcall
