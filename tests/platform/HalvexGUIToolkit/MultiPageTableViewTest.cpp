#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "HalvexGUIToolkit/LocationViewWidget.h"
#include "HalvexGUIToolkit/RowOrder.h"
#include "HalvexGUIToolkit/TreeViewModel.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace Testing {
namespace {

using namespace HalvexGUIToolkit;
using testing::ElementsAre;

std::unique_ptr<CTreeViewItem> MakeRow(const QVariant& first, const QString& second = {})
{
    auto item = std::make_unique<CTreeViewItem>();
    item->SetData(0, Qt::DisplayRole, first);
    item->SetText(1, second);
    return item;
}

/// The numbers 250 down to 1, each with the text "row <number>", shown ascending.
class PagedTable : public CGuiTest
{
protected:
    PagedTable()
    {
        for (int number = 250; number >= 1; --number)
            m_model.AppendRow(MakeRow(number, QString("row %1").arg(number)));
        m_table.SetModel(&m_model);
        m_table.SetSortingEnabled(true, 0);
        m_table.GetTableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_table.show();
    }

    QString Summary()
    {
        const Texts shown = Column(m_table, 0);
        return QString("%1..%2, %3 %4, %5")
            .arg(shown.front(), shown.back(), Find(m_table, "pageNumber").property("text").toString(),
                 Find<QLabel>(m_table, "pageCount").text(), Find<QLabel>(m_table, "pageTotal").text());
    }

    Texts Selected()
    {
        Texts numbers;
        for (const int row : m_table.GetSelectedRows())
            numbers.push_back(m_model.GetItem(row)->data(0).toString());
        return numbers;
    }

    CTreeViewModel m_model{{"Number", "Text"}};
    CMultiPageTableView m_table;
};

TEST_F(PagedTable, TurnsPagesAndSortsAndFiltersOverAllRows)
{
    EXPECT_EQ(Summary(), "1..100, 1 of 3, Total: 250");
    Click(m_table, "LastPage");
    EXPECT_EQ(Summary(), "201..250, 3 of 3, Total: 250");
    EXPECT_FALSE(Find(m_table, "NextPage").isEnabled());
    Click(m_table, "PreviousPage");
    EXPECT_EQ(Summary(), "101..200, 2 of 3, Total: 250");

    ClickHeader(m_table, 0);
    EXPECT_EQ(Summary(), "250..151, 1 of 3, Total: 250");

    m_table.SetFilter([](int row) { return row % 2 == 1; });
    EXPECT_EQ(Summary(), "249..51, 1 of 2, Total: 125");
    EXPECT_EQ(m_table.GetListedRows().back(), 249);
}

TEST_F(PagedTable, TheWheelTurnsThePageOnlyOnceItsNumberHasTheFocus)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_table));
    QWidget& number = Find(m_table, "pageNumber");
    TurnWheel(number, 1);
    EXPECT_EQ(Summary(), "1..100, 1 of 3, Total: 250");
    number.setFocus();
    TurnWheel(number, 1);
    EXPECT_EQ(Summary(), "101..200, 2 of 3, Total: 250");
}

TEST_F(PagedTable, FollowsChangesInOneStepAndKeepsPageAndSelection)
{
    Click(m_table, "NextPage");
    SelectRows(m_table, {0, 4, 5});
    const QSignalSpy repagings(m_table.GetPageProxyModel(), &QAbstractItemModel::modelReset);

    m_model.removeRow(250 - 105);
    m_model.insertRow(MakeRow(-1), 0);
    m_model.GetItem(1)->SetData(0, Qt::DisplayRole, 0);

    ASSERT_TRUE(WaitUntil([&] { return !repagings.isEmpty(); }));
    EXPECT_EQ(Summary(), "99..199, 2 of 3, Total: 250");
    EXPECT_THAT(Selected(), ElementsAre("101", "106"));
    EXPECT_EQ(repagings.size(), 1);

    m_model.removeRows(0, 240);
    EXPECT_EQ(Summary(), "1..10, 1 of 1, Total: 10");
}

TEST_F(PagedTable, LocateBoxStepsThroughMatchesOnAllPages)
{
    CLocationViewWidget box;
    box.SetView(&m_table);
    Type(box, "ROW 25");
    EXPECT_THAT(Selected(), ElementsAre("25"));
    PressKey(box, Qt::Key_Return);
    EXPECT_THAT(Selected(), ElementsAre("250"));
    PressKey(box, Qt::Key_Return);
    EXPECT_THAT(Selected(), ElementsAre("25"));

    Type(box, "nobody");
    EXPECT_TRUE(box.property("noMatch").toBool());
}

TEST(RowOrder, SortsByValue)
{
    const struct
    {
        const char* name;
        QVariantList cells;
        std::vector<int> order;
    } cases[] = {
        {"numbers", {100, 9, 20, -1, QString()}, {4, 3, 1, 2, 0}},
        {"64 bits", {9007199254740993LL, 9007199254740992LL}, {1, 0}},
        {"names", {"Zoe", "Émile", "adam", "Zoe", "Fay"}, {2, 1, 4, 0, 3}},
    };
    for (const auto& each : cases) {
        CTreeViewModel model({"Value", "Keyed"});
        for (const QVariant& cell : each.cells) {
            model.AppendRow(MakeRow(cell, "same"));
            model.GetItem(model.rowCount() - 1)->SetData(1, SortRole, cell);
        }
        EXPECT_EQ(SortRows(model, 0, Qt::AscendingOrder), each.order) << each.name;
        EXPECT_EQ(SortRows(model, 1, Qt::AscendingOrder), each.order) << each.name;
    }
}

} // namespace
} // namespace Testing
