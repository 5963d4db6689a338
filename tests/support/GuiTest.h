#pragma once

#include "support/SiteTest.h"

#include <QDialog>

#include <deque>

class QAbstractItemView;

namespace Testing {

using Texts = std::vector<QString>;

/// Plays the user's part: answers questions and file dialogs, works modal dialogs, and records notices and hints.
/// A question or modal dialog that was not announced fails the test and is cancelled; so does one that never came.
class CUser : private QObject
{
public:
    CUser();
    ~CUser() override;

    enum class Reply
    {
        No,
        Yes,
        /// Pressing Escape, or the close button of its title bar, answers neither.
        Escape,
        CloseButton,
    };

    /// The next question has this text and gets this answer.
    void ExpectQuestion(const QString& text, bool answer);
    void ExpectQuestion(const QString& text, Reply reply);
    /// The next file dialog gets this file; an empty path cancels it.
    void ChooseFile(const QString& path);
    /// The path that the last file dialog proposed.
    QString ProposedFile() const { return m_proposedFile; }

    /// Works the next modal dialog once it is open, and cancels it if the script leaves it open.
    /// Announce it before the click that opens it; a script may announce further dialogs.
    template <class Dialog = QDialog>
    void OnNextDialog(std::type_identity_t<std::function<void(Dialog&)>> script)
    {
        m_scripts.push_back([script](QDialog& dialog) {
            auto* expected = dynamic_cast<Dialog*>(&dialog);
            ASSERT_TRUE(expected) << "another dialog opened: " << dialog.metaObject()->className();
            script(*expected);
        });
    }

    /// Works every modal dialog for which no script is announced, such as one that comes back after a failure.
    void OnEveryDialog(std::function<void(QDialog&)> script) { m_standingScript = std::move(script); }

    /// The notices since the last call.
    Texts TakeNotices() { return std::exchange(m_notices, {}); }
    /// The tool tips at fields since the last call, each as "objectName: text".
    Texts TakeHints() { return std::exchange(m_hints, {}); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Attend(QDialog& dialog);
    void AnswerQuestion(QDialog& dialog);
    void AnswerFileDialog(QDialog& dialog);
    void RunScript(QDialog& dialog);

    std::deque<std::pair<QString, Reply>> m_questions;
    std::deque<QString> m_files;
    std::deque<std::function<void(QDialog&)>> m_scripts;
    std::function<void(QDialog&)> m_standingScript;
    QString m_proposedFile;
    Texts m_notices;
    Texts m_hints;
};

/// A site, and a user in front of the real widgets.
class CGuiTest : public CSiteTest, public CUser
{
};

/// The one descendant of that name and type, preferring a visible one. Throws when there is none.
template <class Widget = QWidget>
Widget& Find(const QObject& parent, const QString& name = {})
{
    const QList<Widget*> found = parent.findChildren<Widget*>(name);
    if (found.isEmpty())
        throw std::runtime_error("no such widget: " + name.toStdString());
    const auto visible = std::ranges::find_if(found, [](const Widget* widget) { return widget->isVisible(); });
    return visible == found.end() ? *found.first() : **visible;
}

/// Clicks with the mouse; a disabled widget fails the test.
void Click(QWidget& widget);
void Click(const QObject& parent, const QString& name);
/// Click a dialog's bottom buttons.
void ClickConfirm(const QDialog& dialog);
void ClickCancel(const QDialog& dialog);

/// Closes a window as its title bar's close button does.
void CloseWindow(QWidget& window);

/// Replaces an edit's text key by key, so that its limits apply.
void Type(QWidget& edit, const QString& text);
void Type(const QObject& parent, const QString& name, const QString& text);
void PressKey(QWidget& widget, Qt::Key key);
/// Turns the wheel over the middle of the widget, as the mouse does: the widget under the pointer gets it first, and
/// what it leaves goes on to those around it. Positive notches turn it up.
void TurnWheel(QWidget& widget, int notches);
/// Sets a date, time or date-time edit to "yyyy-MM-dd", "HH:mm[:ss]" or both.
void SetTime(const QObject& parent, const QString& name, const QString& text);
/// Chooses the entry with that text in a combo box, also in one that drops down a tree.
void Choose(const QObject& parent, const QString& name, const QString& text);

// `list` is an item view, or a widget with one inside, such as a paged table.

/// The rows of the shown page, each with its visible cells joined by "|".
Texts Rows(QWidget& list);
/// One column of the shown page.
Texts Column(QWidget& list, int column);
void ClickCell(QWidget& list, int row, int column = 0, Qt::KeyboardModifiers modifiers = {});
/// Clicks the first row and control-clicks the others.
void SelectRows(QWidget& list, std::initializer_list<int> rows);
void ClickHeader(QWidget& list, int column);
/// The first item with that text at any depth. Throws when there is none.
QModelIndex FindItem(QWidget& list, const QString& text);
void ClickItem(QWidget& list, const QString& text);

} // namespace Testing
