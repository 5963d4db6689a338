/*
 * Operates widgets by their object names, so that benchmarks go through the same signals as a
 * user's clicks. Dialogs are modal and hold up the click that opens them; their answers are
 * therefore queued on a zero timer beforehand and run inside the dialog's own event loop. Search
 * and the functions for leave combine these steps and call Require where nothing was found or
 * stored.
 */
#include "support/Pages.h"

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Bench.h"
#include "ui/process/PersonField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace Bench {

using namespace Rollcall;

void Click(const QWidget& page, const char* buttonName)
{
    // The page must have a button of this name, because the result of findChild is used unchecked.
    // The same holds for the edits in SetDay.
    page.findChild<QAbstractButton*>(buttonName)->click();
}

void SetDay(const QWidget& page, const char* editName, TimeT day)
{
    page.findChild<QDateTimeEdit*>(editName)->setDate(ToQDate(day));
}

void OnNextDialog(const std::function<void(QDialog&)>& script)
{
    // Call this before the action that opens the dialog. The script is captured by copy, as this
    // function returns before the timer fires.
    QTimer::singleShot(0, [script] {
        auto& dialog = *qobject_cast<QDialog*>(QApplication::activeModalWidget());
        script(dialog);
        Click(dialog, "confirmButton");
        // A dialog that refuses the confirmation would otherwise keep its event loop, and the
        // waiting click, going forever.
        if (dialog.isVisible())
            dialog.reject();
    });
}

bool IsNoticeShown(const QString& text)
{
    return std::ranges::any_of(QApplication::allWidgets(), [&](const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        return label && label->isVisible() && label->text() == text;
    });
}

void ExportTo(QWidget& page, const QString& path)
{
    QTimer::singleShot(0, &page, [&path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(page, "toolButton_exportProcess");
}

std::size_t Search(QWidget& page, TimeT firstDay, TimeT lastDay)
{
    SetDay(page, "dateTimeEdit_begin", firstDay);
    SetDay(page, "dateTimeEdit_end", lastDay);
    Click(page, "pushButton_searchProcess");
    // Paints at once instead of queueing an update, so that a caller's timing includes it.
    page.repaint();
    const std::size_t rows = page.findChild<HalvexGUIToolkit::CMultiPageTableView*>()->GetListedRows().size();
    Require(rows > 0, "the search found nothing");
    return rows;
}

void PrepareForLeave(QWidget& frame)
{
    Require(CVacateInfoManager::DeleteVacateInfoByDate({}, "2000-01-01", ">"));
    auto* kinds = frame.findChild<QTreeView*>("m_pListWidgetProcess");
    kinds->setCurrentIndex(kinds->model()->index(1, 0));
    auto* tabs = frame.findChild<QTabWidget*>("tabWidget");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The list's tab is found by its content, so the order of the tabs does not matter.
        if (tabs->widget(tab)->isAncestorOf(kinds))
            tabs->setCurrentIndex(tab);
    }
    frame.show();
    QCoreApplication::processEvents();
}

void RecordLeaveForEverybody(QWidget& frame, TimeT day)
{
    OnNextDialog([day](QDialog& dialog) {
        SetDay(dialog, "pStartTime", day);
        SetDay(dialog, "pEndTime", day);
        // The picker's answer is queued before the key press that opens it. The picker closes
        // first, and only then does the outer script end and its dialog get confirmed.
        OnNextDialog([](QDialog& picker) { QTest::keyClick(picker.findChild<QTreeView*>(), Qt::Key_Space); });
        QTest::keyClick(dialog.findChild<CPersonField*>(), Qt::Key_Space);
    });
    Click(frame, "m_pToolButtonAdd");
    frame.repaint();
}

void RequireLeaveOfEverybody(const SampleSite::Plan& plan, TimeT day)
{
    RecordsByPerson<VacateInfoRecord> stored;
    Require(CVacateInfoManager::GetVacatesOfDay(day, stored) && stored.size() == plan.Company.Persons.size(),
            "the leave was not stored");
}

} // namespace Bench
