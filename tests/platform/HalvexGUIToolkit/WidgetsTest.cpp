/*
 * Drives the toolkit's edits, combo boxes, dialogs and notices with simulated keys, clicks and
 * wheel turns, then compares what they show or return. The date and time tests run mostly from
 * tables: a row makes an edit, FieldInWindow places it between two line edits in an active window,
 * something enters it, digits are typed, and interpretText takes the pending text before Shown is
 * compared. Calls that block, such as exec or RunWithChaseDialog, need their answer scheduled
 * before they start.
 */
#include "HalvexGUIToolkit/Widgets.h"
#include "HalvexGUIToolkit/BaseDialog.h"
#include "HalvexGUIToolkit/MultilevelComboBox.h"
#include "HalvexGUIToolkit/PassingMessage.h"
#include "HalvexGUIToolkit/Validators.h"
#include "HalvexGUIToolkit/WaitWatcher.h"
#include "HalvexGUIToolkit/WarningDlg.h"
#include "support/GuiTest.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <future>

namespace Testing {
namespace {

using namespace HalvexGUIToolkit;

using Toolkit = CGuiTest;
using Reply = CUser::Reply;

// The limits count characters, not UTF-16 units: "𠮷" fills two units of a QString, yet three of
// them fit a limit of three. The ";" is dropped without stopping the characters after it.
TEST_F(Toolkit, EditsKeepTheirLimits)
{
    QLineEdit name;
    name.setValidator(new CRegExpValidator(3, &name, ";"));
    Type(name, "𠮷;𠮷𠮷𠮷");
    EXPECT_EQ(name.text(), "𠮷𠮷𠮷");
    Type(name, "az");
    // With the cursor between "a" and "z", one more character fits. The insertion is cut to "b"
    // instead of being refused whole, and the "z" is not pushed out.
    name.setCursorPosition(1);
    name.insert("bcd");
    EXPECT_EQ(name.text(), "abz");

    QLineEdit minutes;
    minutes.setValidator(new CIntValidator(1, 1440, &minutes));
    // Without the sign, comma and space the digits are 1, 4, 4, 1, 0. The second 1 would make
    // 1441, above the top, so it is dropped too and the 0 completes 1440.
    Type(minutes, "-1,44 10");
    EXPECT_EQ(minutes.text(), "1440");
    Type(minutes, "0");
    EXPECT_FALSE(minutes.hasAcceptableInput());

    CTextEdit notes;
    notes.SetMaxTextLength(4);
    Type(notes, "a\n𠮷bc");
    EXPECT_EQ(notes.toPlainText(), "a\n𠮷b");

    CYearMonthDayEdit day;
    // The expected text needs the current date to be 2026-03-10 while the test runs. The edit
    // holds whole days, so the time becomes midnight; left(19) cuts off any offset that
    // Qt::ISODate appends.
    day.setDateTime(QDateTime::currentDateTime().addDays(1));
    EXPECT_EQ(day.dateTime().toString(Qt::ISODate).left(19), "2026-03-11T00:00:00");
}

// Above::Kept leaves a number past the top in the edit, marked as not acceptable. With the
// validator's default, which drops such digits, "600" against 480 would silently become an
// acceptable 60. The eleven digits of the last case do not fit a 32-bit int and must be kept as
// well.
TEST_F(Toolkit, ANumberTypedPastItsTopCanBeKeptForTheFormToRefuse)
{
    const struct
    {
        int top;
        const char* typed;
    } cases[] = {{480, "600"}, {480, "481"}, {1440, "1500"}, {1440, "12345678901"}};
    for (const auto& [top, typed] : cases) {
        QLineEdit minutes;
        minutes.setValidator(new CIntValidator(0, top, &minutes, CIntValidator::Above::Kept));
        QTest::keyClicks(&minutes, typed);
        EXPECT_EQ(minutes.text(), typed);
        EXPECT_FALSE(minutes.hasAcceptableInput()) << typed;
    }
}

TEST_F(Toolkit, DatesCanBeTypedStraightThrough)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"2025-11-24 06:15:30", "2025-11-24 06:15:30"},
        {"20251124061530", "2025-11-24 06:15:30"},
        {"2026-1-2 3:4:5", "2026-01-02 03:04:05"},
        {"2026-02-14 23:59:59", "2026-02-14 23:59:59"},
    };
    const auto type = [](QDateTimeEdit&& edit, const QString& keys) {
        // Starting on the 31st makes the month a trap: November has no 31st and February is
        // shorter still, yet the month typed before the day has to be taken, and the day after it.
        edit.setDate({2026, 3, 31});
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, keys);
        edit.interpretText();
        return edit.dateTime().toString(edit.displayFormat());
    };
    for (const auto& each : cases)
        EXPECT_EQ(type(CDateTimeEdit(), each.typed), each.shown) << each.typed;
    EXPECT_EQ(type(CYearMonthDayEdit(), "2025-11-24"), "2025-11-24");
}

/// A field between two others, shown, with the focus in the one before it.
struct FieldInWindow
{
    // The layout reparents the three widgets to window, which then deletes them. The edit passed
    // in must therefore be made with new and not be deleted by the caller.
    explicit FieldInWindow(QDateTimeEdit* made) : edit(made)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(edit);
        layout->addWidget(after);
        window.show();
        // Focus and keys depend on an active window. ASSERT_TRUE cannot stand here, because it
        // returns from the function with a value-less return that a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
    }

    QLineEdit& Line() const { return *edit->findChild<QLineEdit*>(); }
    QString Shown() const { return edit->dateTime().toString(edit->displayFormat()); }

    /// Where the cursor stands before the character at this position of the shown text.
    QPoint PointAt(int position) const
    {
        QLineEdit& line = Line();
        int x = 0;
        // Walks right pixel by pixel until Qt would put the cursor at the position or beyond it.
        // For position 4 in "09:00" that is the first point that lands between the two minute
        // digits. Position 0 gives the left edge, and the width ends a walk that finds nothing.
        while (x < line.width() && line.cursorPositionAt(QPoint(x, line.height() / 2)) < position)
            ++x;
        return {x, line.height() / 2};
    }

    void ClickAt(int position) const { QTest::mouseClick(&Line(), Qt::LeftButton, {}, PointAt(position)); }

    QWidget window;
    QLineEdit* before = new QLineEdit;
    QDateTimeEdit* edit;
    QLineEdit* after = new QLineEdit;
};

/// Types into the edit, where "→" and "←" are Right and Left, "⇧" holds Shift for the arrow after it, "↖" is Home
/// and "^A" is Ctrl+A.
void Press(QWidget& edit, const QString& strokes)
{
    const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"→", {Qt::Key_Right, {}}},
        {"←", {Qt::Key_Left, {}}},
        {"⇧←", {Qt::Key_Left, Qt::ShiftModifier}},
        {"⇧↖", {Qt::Key_Home, Qt::ShiftModifier}},
        {"^A", {Qt::Key_A, Qt::ControlModifier}}};
    for (int at = 0; at < strokes.size();) {
        // Two characters are tried before one: "⇧←" is a key, while "⇧" alone is not. For "→8" the
        // pair is unknown, so "→" is taken by itself and the 8 is typed in the next round.
        const auto key =
            keys.find(strokes.mid(at, 2)) != keys.end() ? keys.find(strokes.mid(at, 2)) : keys.find(strokes.mid(at, 1));
        if (key == keys.end()) {
            QTest::keyClicks(&edit, strokes.mid(at, 1));
            ++at;
            continue;
        }
        QTest::keyClick(&edit, key->second.first, key->second.second);
        at += key->first.size();
    }
}

// Whichever way the edit was entered, the digits must start at its first part. Seven ways are
// crossed with six fields, which makes 42 runs, each with its own window.
TEST_F(Toolkit, DatesAndTimesCanBeTypedHoweverTheFieldWasEntered)
{
    /// Brings the focus to the edit, which shows what the clerk may have typed in it before: `other`.
    using Entry = std::function<void(FieldInWindow & field, const QString& other)>;
    const Entry clickOnTheFirstDigit = [](FieldInWindow& field, const QString&) { field.ClickAt(1); };
    const struct
    {
        const char* way;
        Entry enter;
    } entries[] = {
        {"a click on the first digit", clickOnTheFirstDigit},
        {"a click and Ctrl+A",
         [](FieldInWindow& field, const QString&) {
             field.ClickAt(field.Line().text().size() - 1);
             QTest::keyClick(field.edit, Qt::Key_A, Qt::ControlModifier);
         }},
        {"Tab", [](FieldInWindow& field, const QString&) { QTest::keyClick(field.before, Qt::Key_Tab); }},
        {"Shift+Tab from the field after it",
         [](FieldInWindow& field, const QString&) {
             field.after->setFocus();
             QTest::keyClick(field.after, Qt::Key_Tab, Qt::ShiftModifier);
         }},
        {"the focus handed on to it while its window was away, as after the person picker",
         [=](FieldInWindow& field, const QString& other) {
             // The edit is given the focus while another window is active and so receives it
             // through the activation of its own window, with neither a click nor Tab to announce
             // it.
             clickOnTheFirstDigit(field, other);
             field.before->setFocus();
             QWidget away;
             away.show();
             QApplication::setActiveWindow(&away);
             field.edit->setFocus(Qt::TabFocusReason);
             QApplication::setActiveWindow(&field.window);
         }},
        {"a click on its frame, beside the parts, where the cursor stood before the first digit",
         [](FieldInWindow& field, const QString&) {
             field.Line().setCursorPosition(0);
             QTest::mouseClick(field.edit, Qt::LeftButton, {}, {1, field.edit->height() / 2});
         }},
        {"a click again, before the field has taken what was typed",
         [=](FieldInWindow& field, const QString& other) {
             // Without keyboard tracking the typed text stays pending. The second click may find
             // 19:30 typed but not yet taken, and "0800" must still start over at the hour.
             field.edit->setKeyboardTracking(false);
             clickOnTheFirstDigit(field, other);
             QTest::keyClicks(field.edit, other);
             clickOnTheFirstDigit(field, other);
         }},
    };
    // The earlier value differs from the typed one, so leftovers would show. It can be 2024-02-29,
    // a day that 2025 lacks, so typing the new year over it must not block the month and day. In
    // "8:5" the separator ends the hour early.
    const struct
    {
        std::function<QDateTimeEdit*()> make;
        const char* other;
        const char* typed;
        const char* shown;
    } fields[] = {
        {[] { return new CTimeEdit; }, "1930", "0800", "08:00"},
        {[] { return new CTimeEdit; }, "1930", "8:5", "08:05"},
        {[] { return new CTimeEdit; }, "1930", "23:59", "23:59"},
        {[] { return new CYearMonthDayEdit; }, "20240229", "20251124", "2025-11-24"},
        {[] { return new CDateTimeEdit; }, "20240229235959", "20251124061530", "2025-11-24 06:15:30"},
        {[] { return new CDateTimeEdit; }, "20240229235959", "2026-1-2 3:4:5", "2026-01-02 03:04:05"},
    };
    for (const auto& [way, enter] : entries) {
        for (const auto& [make, other, typed, shown] : fields) {
            FieldInWindow field(make());
            enter(field, other);
            QTest::keyClicks(field.edit, typed);
            field.edit->interpretText();
            EXPECT_EQ(field.Shown(), QString(shown)) << way << ", " << typed;
        }
    }
}

// A full part hands over to the next: at position 9 of "2026-03-10 08:00:00", "24063015" sets day
// 24, hour 06, minute 30 and second 15. Past the last part digits are lost: "5930" at position 18
// sets the seconds to 59 and the 30 goes nowhere.
TEST_F(Toolkit, AClickedOrSelectedPartTakesTheDigitsAndTheNextPartFollows)
{
    enum class Way
    {
        Click,
        DoubleClick,
    };
    const struct
    {
        std::function<QDateTimeEdit*()> make;
        const char* before;
        Way way;
        int position; // of the character clicked, in the shown text
        const char* typed;
        const char* shown;
    } cases[] = {
        {[] { return new CTimeEdit; }, "09:00", Way::Click, 4, "15", "09:15"},
        {[] { return new CTimeEdit; }, "08:30", Way::Click, 4, "45", "08:45"},
        {[] { return new CTimeEdit; }, "08:30", Way::Click, 1, "7", "07:30"},
        {[] { return new CTimeEdit; }, "08:30", Way::Click, 1, "0945", "09:45"},
        // Nothing follows the minutes, and the digits after them do not start over at the hour.
        {[] { return new CTimeEdit; }, "08:30", Way::DoubleClick, 4, "0915", "08:09"},
        {[] { return new CTimeEdit; }, "08:30", Way::Click, 5, "5", "08:05"},
        {[] { return new CYearMonthDayEdit; }, "2026-03-10", Way::Click, 9, "24", "2026-03-24"},
        {[] { return new CYearMonthDayEdit; }, "2026-03-10", Way::DoubleClick, 6, "1124", "2026-11-24"},
        {[] { return new CDateTimeEdit; }, "2026-03-10 08:00:00", Way::Click, 9, "24063015", "2026-03-24 06:30:15"},
        {[] { return new CDateTimeEdit; }, "2026-03-10 08:00:00", Way::Click, 18, "5930", "2026-03-10 08:00:59"},
    };
    for (const auto& [make, before, way, position, typed, shown] : cases) {
        FieldInWindow field(make());
        field.edit->setDateTime(QDateTime::fromString(before, field.edit->displayFormat()));
        field.ClickAt(position);
        if (way == Way::DoubleClick)
            QTest::mouseDClick(&field.Line(), Qt::LeftButton, {}, field.PointAt(position));
        QTest::keyClicks(field.edit, typed);
        field.edit->interpretText();
        EXPECT_EQ(field.Shown(), QString(shown)) << before << " at " << position << ", " << typed;
    }
}

// The arrows move by parts and stop at the ends: from the hour of "17:30", one Right and two both
// reach the minutes, so "45" gives 17:45 either way. Rows without digits use Up or Down to show
// which part was reached.
TEST_F(Toolkit, ArrowKeysHomeAndEndGoFromPartToPartAndTheDigitsTypeThePartReached)
{
    const struct
    {
        std::function<QDateTimeEdit*()> make;
        const char* before;
        int position; // of the character clicked, in the shown text
        std::vector<Qt::Key> keys;
        const char* typed;
        const char* shown;
    } cases[] = {
        {[] { return new CTimeEdit; }, "17:30", 1, {Qt::Key_Right}, "45", "17:45"},
        {[] { return new CTimeEdit; }, "17:30", 1, {Qt::Key_Right, Qt::Key_Right}, "45", "17:45"},
        {[] { return new CTimeEdit; }, "17:30", 4, {Qt::Key_Left}, "08", "08:30"},
        {[] { return new CTimeEdit; }, "17:30", 4, {Qt::Key_Left, Qt::Key_Left}, "0815", "08:15"},
        {[] { return new CTimeEdit; }, "17:30", 1, {Qt::Key_Right, Qt::Key_Up}, "", "17:31"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 6, {Qt::Key_Right}, "15", "2026-12-15"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 9, {Qt::Key_Home}, "2027", "2027-12-30"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 1, {Qt::Key_End}, "05", "2026-12-05"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 6, {Qt::Key_Right, Qt::Key_Down}, "", "2026-12-29"},
        {[] { return new CDateTimeEdit; },
         "2026-12-21 08:55:00",
         9,
         {Qt::Key_Right, Qt::Key_Right},
         "3015",
         "2026-12-21 08:30:15"},
        {[] { return new CDateTimeEdit; },
         "2026-12-21 08:55:00",
         15,
         {Qt::Key_Left, Qt::Key_Left},
         "22",
         "2026-12-22 08:55:00"},
        {[] { return new CDateTimeEdit; }, "2026-12-21 08:55:00", 1, {Qt::Key_End}, "7", "2026-12-21 08:55:07"},
    };
    for (const auto& [make, before, position, keys, typed, shown] : cases) {
        FieldInWindow field(make());
        field.edit->setDateTime(QDateTime::fromString(before, field.edit->displayFormat()));
        field.ClickAt(position);
        for (const Qt::Key key : keys)
            QTest::keyClick(field.edit, key);
        QTest::keyClicks(field.edit, typed);
        field.edit->interpretText();
        EXPECT_EQ(field.Shown(), QString(shown))
            << before << " at " << position << ", " << keys.size() << " keys, " << typed;
    }
}

// The strokes use the notation of Press. The text in before must match the edit's display format
// completely, as it is parsed with that format.
struct StrokesCase
{
    std::function<QDateTimeEdit*()> make;
    const char* before;
    int position; // of the character clicked, in the shown text
    const char* strokes;
    const char* shown;
};

/// Clicks the character at the position, presses the strokes, and looks at what the edit then holds.
void ExpectShownAfterStrokes(const StrokesCase& each)
{
    FieldInWindow field(each.make());
    field.edit->setDateTime(QDateTime::fromString(each.before, field.edit->displayFormat()));
    field.ClickAt(each.position);
    Press(*field.edit, each.strokes);
    field.edit->interpretText();
    EXPECT_EQ(field.Shown(), QString(each.shown)) << each.before << " at " << each.position << ", " << each.strokes;
}

// A full part moves on by itself, and a Right pressed out of habit must not skip the next one: in
// "22→08→55" the 22 already leads to the hour, and the first Right stays there. One Right is
// absorbed; in "2026→→05" the second goes on to the day. Left is not absorbed: in "11←05" it
// returns to the month, where 05 replaces 11.
TEST_F(Toolkit, ARightAfterAPartThatFilledItselfStaysOnThePartReached)
{
    const StrokesCase cases[] = {
        {[] { return new CDateTimeEdit; }, "2026-12-30 07:24:00", 9, "22→08→55", "2026-12-22 08:55:00"},
        {[] { return new CDateTimeEdit; }, "2026-12-30 07:24:00", 1, "2026→12→21", "2026-12-21 07:24:00"},
        // A single 8 is a whole hour.
        {[] { return new CDateTimeEdit; }, "2026-12-30 07:24:00", 9, "→8→5", "2026-12-30 08:05:00"},
        {[] { return new CYearMonthDayEdit; }, "2026-10-15", 1, "2027→06→30", "2027-06-30"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 1, "2026→→05", "2026-12-05"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 6, "11←05", "2026-05-30"},
        // A part not yet full has not moved on.
        {[] { return new CTimeEdit; }, "17:30", 1, "1→45", "01:45"},
    };
    for (const StrokesCase& each : cases)
        ExpectShownAfterStrokes(each);
}

// The start of the selection decides, not the place where the click fell. From position 9 of
// "2026-12-30", two Shift+Left steps start it at 7, the hyphen after the month, and "1124" fills
// month and day.
TEST_F(Toolkit, DigitsTypeThePartWhereASelectionBegins)
{
    const StrokesCase cases[] = {
        // After Ctrl+A, Right and Left go to the ends, as in a text field.
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 6, "^A→07", "2026-12-07"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 9, "^A←2027", "2027-12-30"},
        {[] { return new CDateTimeEdit; }, "2026-12-30 07:24:00", 1, "^A→15", "2026-12-30 07:24:15"},
        {[] { return new CTimeEdit; }, "17:30", 4, "⇧←45", "17:45"},
        {[] { return new CTimeEdit; }, "17:30", 4, "⇧↖0815", "08:15"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 9, "⇧←24", "2026-12-24"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 9, "⇧←⇧←1124", "2026-11-24"},
        {[] { return new CYearMonthDayEdit; }, "2026-12-30", 9, "⇧↖20270115", "2027-01-15"},
    };
    for (const StrokesCase& each : cases)
        ExpectShownAfterStrokes(each);
}

TEST_F(Toolkit, TheWheelTurnsOnlyTheFieldThatHasTheFocusAndScrollsThePageElsewhere)
{
    QScrollArea page;
    auto* sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    auto* name = new QLineEdit;
    auto* offDuty = new CTimeEdit;
    auto* unit = new CComboBox;
    unit->addItems({"Day", "Week", "Month"});
    offDuty->setTime({17, 0});
    for (QWidget* field : std::initializer_list<QWidget*>{name, offDuty, unit})
        layout->addWidget(field);
    // The spacing makes the sheet taller than the 200-pixel page, so there is something to scroll.
    // The layout is filled before setWidget, because the sheet gets its size then and is not
    // resized later by default.
    layout->addSpacing(2000);
    page.setWidget(sheet);
    page.resize(300, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    name->setFocus();

    // Neither field has the focus, so the page takes these turns. Had the fields taken them, they
    // would show 15:00 and "Month", judging by the steps that the focused fields make below.
    for (QWidget* field : std::initializer_list<QWidget*>{offDuty, unit})
        TurnWheel(*field, -2);
    EXPECT_EQ(offDuty->time(), QTime(17, 0));
    EXPECT_EQ(unit->currentText(), "Day");
    EXPECT_TRUE(name->hasFocus());
    EXPECT_GT(page.verticalScrollBar()->value(), 0);

    page.verticalScrollBar()->setValue(0);
    offDuty->setFocus();
    TurnWheel(*offDuty, 2);
    EXPECT_EQ(offDuty->time(), QTime(19, 0));
    unit->setFocus();
    TurnWheel(*unit, -1);
    EXPECT_EQ(unit->currentText(), "Week");
}

// A plain QDateTimeEdit uses Tab to step through its parts. Here one Tab must reach the next field
// even when typing stopped early, as after "2026", and the parts not typed keep their values.
TEST_F(Toolkit, TabLeavesADateOrTimeFromAnyPartAndKeepsWhatWasTyped)
{
    const struct
    {
        std::function<QDateTimeEdit*()> make;
        const char* typed;
        const char* shown;
    } cases[] = {
        {[] { return new CDateTimeEdit; }, "20261222", "2026-12-22 08:00:00"},
        {[] { return new CDateTimeEdit; }, "2026", "2026-03-10 08:00:00"},
        {[] { return new CYearMonthDayEdit; }, "202612", "2026-12-10"},
        {[] { return new CTimeEdit; }, "09", "09:00"},
    };
    for (const auto& [make, typed, shown] : cases) {
        FieldInWindow field(make());
        field.edit->setDateTime(QDateTime::fromString("2026-03-10 08:00:00", "yyyy-MM-dd HH:mm:ss"));
        QTest::keyClick(field.before, Qt::Key_Tab);
        QTest::keyClicks(field.edit, typed);
        // No interpretText follows here: leaving the field has to take the typed text by itself.
        QTest::keyClick(field.edit, Qt::Key_Tab);
        EXPECT_TRUE(field.after->hasFocus()) << typed;
        EXPECT_EQ(field.Shown(), QString(shown)) << typed;

        QTest::keyClick(field.after, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(field.edit, Qt::Key_Right);
        QTest::keyClick(field.edit, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(field.before->hasFocus()) << typed;
    }
}

TEST_F(Toolkit, TreeBoxOffersSelectableItemsAndFollowsTheChosenOne)
{
    QStandardItemModel model;
    auto* device = new QStandardItem("Device");
    auto* reader = new QStandardItem("Reader");
    device->setSelectable(false);
    device->appendRow(reader);
    model.appendRow(device);
    QWidget page;
    CMultilevelComboBox box(&page);
    box.SetModel(&model);
    page.show();

    Choose(page, {}, "Device");
    EXPECT_FALSE(box.GetCurrentIndex().isValid());

    PressKey(box, Qt::Key_Down);
    Find<QTreeView>(box).setCurrentIndex(reader->index());
    PressKey(Find<QTreeView>(box), Qt::Key_Return);
    EXPECT_EQ(box.GetCurrentIndex(), reader->index());
    EXPECT_FALSE(Find<QTreeView>(box).isVisible());

    // The box follows the item, not a copy of its text: a new name shows, and removal empties the
    // box. removeRow deletes the item, so reader must not be used afterwards.
    reader->setText("Gate");
    EXPECT_EQ(box.currentText(), "Gate");
    device->removeRow(0);
    EXPECT_EQ(box.currentText(), "");
}

TEST_F(Toolkit, DialogKeysConfirmAndCancel)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_Exit, Qt::Key_Escape}) {
        CBaseDialogWithBottom dialog;
        auto* field = new QLineEdit(dialog.GetSetUpUiWidget());
        // Registered before exec, which blocks until the dialog closes; the handler runs inside
        // that call.
        OnNextDialog([&](QDialog&) {
            EXPECT_EQ(dialog.focusWidget(), field);
            PressKey(*field, key);
            EXPECT_FALSE(dialog.isVisible());
        });
        // exec returns 1 for Accepted and 0 for Rejected, which compare equal to true and false.
        // Exit and Escape cancel, the other three keys confirm.
        EXPECT_EQ(dialog.exec(), key != Qt::Key_Exit && key != Qt::Key_Escape);
    }
    ExpectQuestion("<b>Sure?", true);
    EXPECT_EQ(CWarningDlg::CheckMessageInfo("Info", "<b>Sure?", nullptr), QDialog::Accepted);
}

// Callers of ConfirmYesNoMessageInfo have to expect three results, since Escape and the close
// button give Dismissed and not the answer No. CheckMessageInfo reports the close button as
// Rejected.
TEST_F(Toolkit, AYesOrNoQuestionClosedUnansweredSaysNeither)
{
    const std::pair<Reply, int> cases[] = {{Reply::Yes, QDialog::Accepted},
                                           {Reply::No, QDialog::Rejected},
                                           {Reply::Escape, CWarningDlg::Dismissed},
                                           {Reply::CloseButton, CWarningDlg::Dismissed}};
    for (const auto& [reply, answer] : cases) {
        ExpectQuestion("Save?", reply);
        EXPECT_EQ(CWarningDlg::ConfirmYesNoMessageInfo("Info", "Save?", nullptr), answer);
    }
    ExpectQuestion("Sure?", Reply::CloseButton);
    EXPECT_EQ(CWarningDlg::CheckMessageInfo("Info", "Sure?", nullptr), QDialog::Rejected);
}

TEST_F(Toolkit, NoticesStackWrapAndGoAway)
{
    CInformationDlg::ShowInformationAtScreenRightBottom("Saved.");
    CInformationDlg::ShowInformationAtScreenRightBottom(QString("A long story. ").repeated(20));
    // Keying by the top edge sorts the windows from top to bottom. Notices at the same height
    // would share an entry and fail the size check, as would any other top-level widget still
    // alive. QPointer becomes null if a notice is deleted, which the wait below tests before using
    // it.
    std::map<int, QPointer<QWidget>> topToBottom;
    for (QWidget* window : QApplication::topLevelWidgets())
        topToBottom[window->y()] = window;

    ASSERT_EQ(topToBottom.size(), 2U);
    const QPointer<QWidget> older = topToBottom.begin()->second;
    const QPointer<QWidget> newer = topToBottom.rbegin()->second;
    EXPECT_LT(older->geometry().bottom(), newer->y());
    EXPECT_GT(newer->height(), older->height());
    EXPECT_TRUE(WaitUntil([&] { return !older || !older->isVisible(); }));
}

TEST_F(Toolkit, AHintOutlastsTheKeyThatCausedItButNotTheNext)
{
    QWidget page;
    QLineEdit name(&page);
    page.show();
    // The hint appears while Return is still being handled, so whatever hides it on a key must
    // leave this one out and react to the next.
    QLineEdit::connect(&name, &QLineEdit::returnPressed, [&] { CToolTip::ShowText({}, "No such person.", &name); });

    PressKey(name, Qt::Key_Return);
    const auto* hint = page.findChild<CToolTip*>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisible());
    QTest::keyClick(page.windowHandle(), Qt::Key_A);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(Toolkit, WaitDialogStaysUntilTheWorkEndsAndReportsAnException)
{
    std::promise<void> triedToDismiss;
    QTimer::singleShot(0, [&] {
        QWidget& dialog = *QApplication::activeModalWidget();
        PressKey(dialog, Qt::Key_Escape);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        triedToDismiss.set_value();
    });
    CWaitWatcher watcher;
    // The work waits for the promise that the timer callback sets from the dialog's event loop, so
    // the dialog is surely up during the attempt to dismiss it. The work must run on another
    // thread: on this one, its wait would block the callback that ends it.
    EXPECT_TRUE(watcher.RunWithChaseDialog([&] { triedToDismiss.get_future().wait(); }, nullptr, {}, "Wait"));

    // The same watcher is used again. The exception becomes a false result and a line in the log
    // and does not reach the caller.
    EXPECT_FALSE(watcher.RunWithChaseDialog([] { throw std::runtime_error("out of paper"); }, nullptr, {}, "Wait"));
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), testing::HasSubstr("out of paper"));
}

} // namespace
} // namespace Testing
