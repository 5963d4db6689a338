/*
 * Builds the list column that shows a work status as text with a coloured dot. The texts are
 * prepared when the column is made and only looked up for a cell, while tooltip and dot are worked
 * out on request. All of them get the row's status from the function passed in.
 */
#include "ui/statistics/WorkStatusColumn.h"

#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QCoreApplication>
#include <QPixmap>

#include <array>
#include <memory>

namespace Rollcall {
namespace {

constexpr int StatusWidth = 130;
// Blanks in front of the cell text keep it clear of the dot; the tooltip goes without them.
constexpr QLatin1String RoomForDot("      ", 6);

// Lends its translation context, so that the texts are looked up under AttendanceDetailWidget.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::AttendanceDetailWidget)
};

// The status code is the position in the list, so the order must match the enumeration. A code
// beyond the list gives an empty text.
QString GetStatusText(ShownStatus shown)
{
    static const QStringList texts = {
        Texts::tr("Normal"),        Texts::tr("Free Fill Check"), Texts::tr("Over Time"),
        Texts::tr("Late"),          Texts::tr("Early"),           Texts::tr("Absence"),
        Texts::tr("Fill Check In"), Texts::tr("Fill Check Out"),  Texts::tr("Vacate"),
    };
    const QString text = texts.value(static_cast<int>(shown.Status));
    return shown.LacksTime ? text + '(' + Texts::tr("Lack of time") + ')' : text;
}

QPixmap GetStatusIcon(ShownStatus shown)
{
    const QString folder = ":/Corvane/Attendance/Images/Attendance/";
    switch (shown.Status) {
    case WorkStatus::Overtime:
        return QPixmap(folder + "GreenPoint.png");
    case WorkStatus::OnLeave:
        return QPixmap(folder + "GreyPoint.png");
    case WorkStatus::Late:
    case WorkStatus::EarlyLeave:
    case WorkStatus::NoValidPunch:
        return QPixmap(folder + "RedPoint.png");
    default:
        // Any other status gets a dot only when time is lacking.
        return shown.LacksTime ? QPixmap(folder + "RedPoint.png") : QPixmap();
    }
}

} // namespace

ResultColumn WorkStatusColumn(const QString& header, ValueOfRow<ShownStatus> status)
{
    // Each status has two texts, with and without the lack of time, made ahead, so that several threads may read them.
    constexpr int StatusCount = static_cast<int>(WorkStatus::OnLeave) + 1;
    // Shared, so that copies of the column's function use one table. Each code takes two
    // neighbouring places: code 3 has its plain text at 6 and the one with the lack of time at 7.
    auto known = std::make_shared<std::array<QString, 2 * StatusCount>>();
    for (int code = 0; code < StatusCount; ++code) {
        for (const bool lacksTime : {false, true})
            (*known)[static_cast<std::size_t>(2 * code + (lacksTime ? 1 : 0))] =
                RoomForDot + GetStatusText({static_cast<WorkStatus>(code), lacksTime});
    }
    const auto text = [status, known = std::move(known)](int row, QString& room) -> const QString& {
        const ShownStatus shown = status(row);
        const int code = static_cast<int>(shown.Status);
        if (code >= 0 && code < StatusCount)
            return (*known)[static_cast<std::size_t>(2 * code + (shown.LacksTime ? 1 : 0))];
        // A code outside the table is written to the caller's string, so that the returned
        // reference stays valid after the call.
        room = RoomForDot + GetStatusText(shown);
        return room;
    };
    const auto data = [status](int row, int role) -> QVariant {
        if (role == Qt::ToolTipRole)
            return GetStatusText(status(row));
        return role == HalvexGUIToolkit::PixmapRole ? GetStatusIcon(status(row)) : QVariant();
    };
    return {.Header = header, .Text = text, .Data = data, .Width = StatusWidth};
}

} // namespace Rollcall
