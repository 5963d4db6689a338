/*
 * Fills and reads the widgets of a search form. SetUp ends in the same defaults that Reset
 * restores. Read checks the window before it looks up the department and the person, and gives
 * nothing if either step refuses.
 */
#include "ui/common/QueryCriteria.h"

#include "ui/common/DepartmentBox.h"
#include "ui/common/Messages.h"
#include "ui/common/SearchCondition.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace Rollcall {

CQueryCriteria::CQueryCriteria(const Widgets& widgets, Rules rules) : m_widgets(widgets), m_rules(std::move(rules)) {}

void CQueryCriteria::SetUp() const
{
    SetUpNameCriterion(m_widgets.Name);
    if (m_rules.Kind == Window::Dates) {
        for (QDateTimeEdit* edit : {m_widgets.Begin, m_widgets.End})
            edit->setDisplayFormat("yyyy-MM-dd");
    }
    Reset();
}

void CQueryCriteria::Reset() const
{
    m_widgets.Department->SelectRoot();
    m_widgets.Name->clear();
    ResetWindow();
}

void CQueryCriteria::ResetWindow() const
{
    m_widgets.Begin->setDateTime(QDateTime::fromSecsSinceEpoch(Today()));
    m_widgets.End->setDateTime(QDateTime::fromSecsSinceEpoch(EndOfDay(Today())));
}

std::optional<QueryCriteria> CQueryCriteria::Read(QWidget* parent) const
{
    if (const QString refusal = CheckWindow(); !refusal.isEmpty()) {
        ShowNotice(refusal, parent);
        return std::nullopt;
    }
    QueryCriteria criteria{.Begin = MomentIn(m_widgets.Begin), .End = MomentIn(m_widgets.End)};
    if (!GetSearchCondition(m_widgets.Department, m_widgets.Name, criteria.DepartmentID, criteria.PersonID))
        return std::nullopt;
    return criteria;
}

QString CQueryCriteria::CheckWindow() const
{
    const QDateTime begin = m_widgets.Begin->dateTime();
    // CheckOrder must be set, as an empty function throws when called. It comes first, so a window
    // with both faults is refused for its order.
    if (QString refusal = m_rules.CheckOrder(begin, m_widgets.End->dateTime()); !refusal.isEmpty())
        return refusal;
    // The begin's time of day is dropped before the comparison, and only a day earlier than the
    // limit is refused.
    const bool isTooEarly = FromQDate(begin.date()) < GetMonthsAgo(m_rules.Months);
    return isTooEarly ? m_rules.TooEarlyText.arg(m_rules.Months) : QString();
}

TimeT CQueryCriteria::MomentIn(const QDateTimeEdit* edit) const
{
    // With Dates the time of day is dropped: an end that ResetWindow set to the end of 5 May is
    // read as the start of 5 May.
    return m_rules.Kind == Window::Dates ? FromQDate(edit->date()) : edit->dateTime().toSecsSinceEpoch();
}

} // namespace Rollcall
