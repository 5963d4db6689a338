/*
 * Drives real widgets with synthetic mouse, key and wheel events, and reads back what they show.
 * CUser filters the events of the whole application: each dialog shown is recorded, left alone or
 * worked, with the answers taken in order from queues that the test fills beforehand. The free
 * functions find widgets by object name through Find, and those for lists go through ViewOf, so
 * they accept a view or a widget around one. Failures show up either as test assertions, which
 * leave only the function they stand in, or as exceptions, which RunScript turns into test
 * failures.
 */
#include "support/GuiTest.h"

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "HalvexGUIToolkit/MultilevelComboBox.h"
#include "HalvexGUIToolkit/PassingMessage.h"
#include "HalvexGUIToolkit/Theme.h"
#include "HalvexGUIToolkit/WaitWatcher.h"
#include "HalvexGUIToolkit/WarningDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace Testing {

using namespace HalvexGUIToolkit;

namespace {

template <class Queue>
auto TakeFirst(Queue& queue)
{
    // The entry leaves the queue before it is used, so a script can announce further dialogs while
    // it runs, and one that throws is not run again.
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

QAbstractItemView& ViewOf(QWidget& list)
{
    if (auto* table = qobject_cast<CMultiPageTableView*>(&list)) {
        table->GetListedRows(); // shows what the table was about to show
        return *table->GetTableView();
    }
    auto* view = qobject_cast<QAbstractItemView*>(&list);
    // Any other widget must have a tree view inside; Find throws when it has none.
    return view ? *view : Find<QTreeView>(list);
}

void ClickIndex(QAbstractItemView& view, const QModelIndex& index, Qt::KeyboardModifiers modifiers = {})
{
    ASSERT_TRUE(index.isValid()) << "no such cell";
    view.scrollTo(index);
    // Clipped to the viewport, as the middle of a wide cell may lie outside it: a cell 400 wide in
    // a viewport 150 wide is clicked at 74, not at 199.
    const QRect cell = view.visualRect(index) & view.viewport()->rect();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, cell.center());
}

} // namespace

CUser::CUser()
{
    ApplyTheme();
    // On the application object the filter sees the events of every widget, so the QApplication
    // must exist before a CUser does.
    qApp->installEventFilter(this);
}

CUser::~CUser()
{
    // Whatever is still queued was announced but never came, which fails the test as well.
    for (const auto& question : m_questions)
        ADD_FAILURE() << "never asked: " << question.first.toStdString();
    EXPECT_TRUE(m_files.empty()) << "an expected file dialog never opened";
    EXPECT_TRUE(m_scripts.empty()) << "an expected dialog never opened";
}

void CUser::ExpectQuestion(const QString& text, bool answer)
{
    ExpectQuestion(text, answer ? Reply::Yes : Reply::No);
}

void CUser::ExpectQuestion(const QString& text, Reply reply)
{
    m_questions.emplace_back(text, reply);
}

void CUser::ChooseFile(const QString& path)
{
    m_files.push_back(path);
}

bool CUser::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and would
    // count the same dialog twice. Returning false lets the event go on to its receiver.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;

    // Notices and hints are only recorded. A modal dialog is worked by a queued call, because at
    // its show event it is not yet ready for input; the call then runs in the dialog's own event
    // loop, and is dropped if the dialog is destroyed first.
    if (const auto* notice = qobject_cast<CInformationDlg*>(watched))
        m_notices.push_back(notice->text());
    else if (const auto* hint = qobject_cast<CToolTip*>(watched))
        m_hints.push_back(hint->GetField()->objectName() + ": " + hint->text());
    else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { Attend(*dialog); }, Qt::QueuedConnection);
    return false;
}

void CUser::Attend(QDialog& dialog)
{
    // Left open, and no announced answer is used up for it.
    if (qobject_cast<CChaseDialog*>(&dialog))
        return;

    if (qobject_cast<CWarningDlg*>(&dialog))
        AnswerQuestion(dialog);
    else if (qobject_cast<QFileDialog*>(&dialog))
        AnswerFileDialog(dialog);
    else
        RunScript(dialog);

    // A dialog left open would keep its event loop, and so the test, waiting. This also closes
    // those whose handler gave up at an assertion. The qualified call goes past any override of
    // done that might refuse.
    if (dialog.isVisible())
        dialog.QDialog::done(QDialog::Rejected);
}

void CUser::AnswerQuestion(QDialog& dialog)
{
    const QString asked = Find<QLabel>(dialog, "question").text();
    ASSERT_FALSE(m_questions.empty()) << "unexpected question: " << asked.toStdString();
    // An announced question is used up even when its text turns out not to match.
    const auto [expected, reply] = TakeFirst(m_questions);
    ASSERT_EQ(asked, expected);
    switch (reply) {
    case Reply::No:
        return ClickCancel(dialog);
    case Reply::Yes:
        return ClickConfirm(dialog);
    case Reply::Escape:
        return PressKey(dialog, Qt::Key_Escape);
    case Reply::CloseButton:
        return CloseWindow(dialog);
    }
}

void CUser::AnswerFileDialog(QDialog& dialog)
{
    auto& chooser = static_cast<QFileDialog&>(dialog);
    // Kept before the check, so the proposal can be read even when the dialog is cancelled; empty
    // when nothing was selected.
    m_proposedFile = chooser.selectedFiles().value(0);
    ASSERT_FALSE(m_files.empty()) << "unexpected file dialog: " << dialog.windowTitle().toStdString();
    // With an empty path nothing happens here, and Attend rejects the dialog that is still open.
    if (const QString path = TakeFirst(m_files); !path.isEmpty()) {
        // The name belongs to the line edit of Qt's own file dialog, so a native one would not do.
        // Accepting through QDialog skips the checks of QFileDialog, such as asking whether to
        // replace a file.
        Find<QLineEdit>(chooser, "fileNameEdit").setText(path);
        chooser.QDialog::accept();
    }
}

void CUser::RunScript(QDialog& dialog)
{
    // The standing script steps in only when the queue is empty, and stays in place for the next
    // dialog.
    if (m_scripts.empty() && m_standingScript)
        m_scripts.push_back(m_standingScript);
    ASSERT_FALSE(m_scripts.empty()) << "unexpected dialog: " << dialog.windowTitle().toStdString();
    // Exceptions, such as those of Find, must not pass through Qt's event loop, from which this is
    // called.
    try {
        TakeFirst(m_scripts)(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void Click(QWidget& widget)
{
    ASSERT_TRUE(widget.isEnabled()) << widget.objectName().toStdString() << " is disabled";
    // Only the box and the text of these take a click, and they may be stretched far beyond both.
    const bool isOption = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    // A null point makes QTest click the middle. A check box 300 wide and 20 high is clicked at
    // (6, 10) instead.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, isOption ? QPoint(6, widget.height() / 2) : QPoint());
}

void Click(const QObject& parent, const QString& name)
{
    Click(Find(parent, name));
}

void ClickConfirm(const QDialog& dialog)
{
    // Throws std::bad_cast when the dialog has no such bottom.
    Click(*dynamic_cast<const CBaseDialogWithBottom&>(dialog).GetConfirmBtn());
}

void ClickCancel(const QDialog& dialog)
{
    Click(*dynamic_cast<const CBaseDialogWithBottom&>(dialog).GetCancelBtn());
}

void CloseWindow(QWidget& window)
{
    // As the window manager does: the window, not the widget, is asked to close.
    QCloseEvent close;
    // A widget gets its window handle when its native window is created, so it must be a top-level
    // window that has been shown.
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

void Type(QWidget& edit, const QString& text)
{
    ASSERT_TRUE(edit.isEnabled()) << edit.objectName().toStdString() << " is disabled";
    // Select all and delete come first, so an empty text just clears the edit.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // Going by code points sends a character beyond the 16-bit range as one key press, not as two
    // halves.
    for (const uint character : text.toUcs4()) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &edit, key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void Type(const QObject& parent, const QString& name, const QString& text)
{
    Type(Find(parent, name), text);
}

void PressKey(QWidget& widget, Qt::Key key)
{
    // Space carries its text so that it can also be typed into an edit; other keys are sent
    // without text.
    const bool isSpace = key == Qt::Key_Space;
    QTest::sendKeyEvent(QTest::Click, &widget, key, isSpace ? QString(" ") : QString(), Qt::NoModifier);
}

void TurnWheel(QWidget& widget, int notches)
{
    const QPoint middle = widget.rect().center();
    // The position of the event must be in the coordinates of the widget that receives it, hence
    // the mapping.
    QWidget* under = widget.childAt(middle) ? widget.childAt(middle) : &widget;
    const QPoint at = under->mapFrom(&widget, middle);
    QWheelEvent wheel(at, under->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt passes a wheel event on to the parents, and gives the focus by it, only as it comes from the window system.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Calls notify directly, as sendEvent would clear the spontaneous mark again.
    QApplication::instance()->notify(under, &wheel);
}

void SetTime(const QObject& parent, const QString& name, const QString& text)
{
    auto& edit = Find<QDateTimeEdit>(parent, name);
    // A hyphen tells that there is a date. A time alone, such as "08:30", leaves the date of the
    // edit as it is.
    if (text.contains('-'))
        edit.setDateTime(QDateTime::fromSecsSinceEpoch(At(text.toStdString())));
    else
        edit.setTime(QTime::fromString(text, Qt::ISODate));
}

void Choose(const QObject& parent, const QString& name, const QString& text)
{
    auto& box = Find<QComboBox>(parent, name);
    ASSERT_TRUE(box.isEnabled()) << name.toStdString() << " is disabled";
    // The entries of this box are in a tree, so it is opened and the item clicked as a user would.
    if (qobject_cast<CMultilevelComboBox*>(&box)) {
        box.showPopup();
        ClickItem(box, text);
        box.hidePopup();
        return;
    }
    const int entry = box.findText(text);
    ASSERT_GE(entry, 0) << name.toStdString() << " offers no " << text.toStdString();
    box.setCurrentIndex(entry);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so slots that
    // wait for it need this.
    emit box.activated(entry);
}

Texts Rows(QWidget& list)
{
    const QAbstractItemView& view = ViewOf(list);
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    Texts rows;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            // Hidden columns are left out for tree views only: cells A, B and C with B hidden give
            // "A|C".
            if (!tree || !tree->isColumnHidden(column))
                cells.append(view.model()->index(row, column).data().toString());
        }
        rows.push_back(cells.join('|'));
    }
    return rows;
}

Texts Column(QWidget& list, int column)
{
    const QAbstractItemModel& model = *ViewOf(list).model();
    Texts cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.push_back(model.index(row, column).data().toString());
    return cells;
}

void ClickCell(QWidget& list, int row, int column, Qt::KeyboardModifiers modifiers)
{
    QAbstractItemView& view = ViewOf(list);
    ClickIndex(view, view.model()->index(row, column), modifiers);
}

void SelectRows(QWidget& list, std::initializer_list<int> rows)
{
    Qt::KeyboardModifiers modifiers;
    // The exchange yields no modifier the first time and Control from then on: for {2, 5}, row 2
    // is clicked plainly, which drops an earlier selection, and row 5 is added.
    for (const int row : rows)
        ClickCell(list, row, 0, std::exchange(modifiers, Qt::ControlModifier));
}

void ClickHeader(QWidget& list, int column)
{
    const auto& header = Find<QHeaderView>(ViewOf(list));
    // The position allows for scrolling: a section that starts at 100 and is 80 wide is clicked at
    // 140.
    const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(middle, header.height() / 2));
}

QModelIndex FindItem(QWidget& list, const QString& text)
{
    const QAbstractItemModel& model = *ViewOf(list).model();
    // Without other match flags the whole text must be equal, so "Ann" does not find "Anna". Only
    // the first column is searched, at each level, and the search ends at the first hit.
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::runtime_error("no such item: " + text.toStdString());
    return found.first();
}

void ClickItem(QWidget& list, const QString& text)
{
    ClickIndex(ViewOf(list), FindItem(list, text));
}

} // namespace Testing
