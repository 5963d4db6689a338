/*
 * Exercises the dialog that picks persons from a tree of departments: ticking, searching, and the
 * context menu. The picker gets the address of the fixture's list, reads the initial choice from
 * it and writes the new one back on confirmation only. Helpers read the tick state and the current
 * item from the tree.
 */
#include "ui/process/AddStaffDlg.h"

#include "support/Company.h"
#include "support/PersonPicker.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

namespace Testing {
namespace {

using Rollcall::CAddStaffDlg;
using testing::ElementsAre;

class PersonPicker : public CGuiTest
{
protected:
    CCompany m_company;
    std::vector<std::string> m_chosen;
};

int StateOf(QDialog& picker, const QString& name)
{
    return FindItem(picker, name).data(Qt::CheckStateRole).toInt();
}

QString Current(QDialog& picker)
{
    // Gives an empty string when the tree has no current item, which is how a search without a
    // match is recognised.
    return Find<QTreeView>(picker).currentIndex().data().toString();
}

TEST_F(PersonPicker, ReturnsTheTickedPersonsInTreeOrder)
{
    m_company.PutDepartment("empty", "acme", "Vacant");
    // The id "gone" belongs to nobody in the tree: it survives a cancel, but a confirmation drops
    // it.
    m_chosen = {"dan", "gone", "ann"};
    CAddStaffDlg picker(&m_chosen, nullptr);
    picker.show();
    EXPECT_EQ(StateOf(picker, "Office"), Qt::PartiallyChecked);
    EXPECT_EQ(StateOf(picker, "Night Crew"), Qt::Checked);

    Tick(picker, {"Plant", "Vacant"});
    EXPECT_EQ(StateOf(picker, "Acme"), Qt::PartiallyChecked);
    ClickCancel(picker);
    EXPECT_THAT(m_chosen, ElementsAre("dan", "gone", "ann"));

    // The ticks made before the cancel are still there when the dialog is shown again, so
    // confirming now returns them. The empty department adds no person.
    picker.show();
    ClickConfirm(picker);
    EXPECT_THAT(m_chosen, ElementsAre("ann", "cat", "dan"));

    picker.show();
    Tick(picker, {"Bob Baker"});
    EXPECT_EQ(StateOf(picker, "Acme"), Qt::Checked);
    // Acme is fully ticked at this point, so this clears the whole tree.
    Tick(picker, {"Acme"});
    ClickConfirm(picker);
    EXPECT_THAT(m_chosen, ElementsAre());
}

TEST_F(PersonPicker, SearchColoursMatchesAndStepsThroughThem)
{
    CAddStaffDlg picker(&m_chosen, nullptr);
    picker.show();
    QWidget& search = Find(picker, "lineEdit_");
    const auto next = [&] {
        PressKey(search, Qt::Key_Return);
        return Current(picker);
    };

    Type(search, " AN ");
    EXPECT_EQ(Current(picker), "Ann Archer");
    EXPECT_EQ(FindItem(picker, "Plant").data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
    // Elements of a braced list are evaluated from left to right, so the three presses happen in
    // this order. The last one wraps round to the first match.
    EXPECT_THAT((Texts{next(), next(), next()}), ElementsAre("Plant", "Dan Dyer", "Ann Archer"));
    EXPECT_TRUE(picker.isVisible());

    ClickItem(picker, "Plant");
    EXPECT_EQ(next(), "Dan Dyer");
    // Not a match itself; the search goes on from the current item, not from the last match.
    ClickItem(picker, "Bob Baker");
    EXPECT_EQ(next(), "Plant");

    // As a regular expression this would match "Ann"; the text has to be taken literally.
    Type(search, "A.n");
    EXPECT_EQ(Current(picker), "");
    EXPECT_FALSE(FindItem(picker, "Plant").data(Qt::ForegroundRole).isValid());
}

TEST_F(PersonPicker, AClickDuringASearchStaysQuickWithManyDepartments)
{
    for (int department = 0; department < 15; ++department) {
        const std::string id = "team" + std::to_string(department);
        m_company.PutDepartment(id, "acme", id);
        for (const char letter : std::string("abcdefgh"))
            m_company.PutPerson(Person(id + letter, id, id + letter));
    }
    CAddStaffDlg picker(&m_chosen, nullptr);
    picker.show();
    Type(picker, "lineEdit_", "Acme");
    ClickItem(picker, "team0a"); // 8^14 steps if every person led through all later departments again
    // Only the root matches, so the search must run through the rest of the tree and wrap round.
    PressKey(Find(picker, "lineEdit_"), Qt::Key_Return);
    EXPECT_EQ(Current(picker), "Acme");
}

TEST_F(PersonPicker, MenuOpensOnItemsOnlyAndCollapsesTheTree)
{
    CAddStaffDlg picker(&m_chosen, nullptr);
    picker.show();
    auto& tree = Find<QTreeView>(picker);
    auto& menu = Find<QMenu>(picker);
    const auto opensAt = [&](const QPoint& position) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position);
        QCoreApplication::sendEvent(tree.viewport(), &event);
        return menu.isVisible();
    };

    // The empty area is tried first, because a menu that had opened would still be visible at the
    // second check.
    EXPECT_FALSE(opensAt(tree.viewport()->rect().bottomLeft()));
    EXPECT_TRUE(opensAt(tree.visualRect(FindItem(picker, "Office")).center()));
    menu.actions().last()->trigger();
    EXPECT_FALSE(tree.isExpanded(FindItem(picker, "Acme")));
}

} // namespace
} // namespace Testing
