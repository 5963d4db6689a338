/*
 * Gives the process tests a visible main frame turned to the process tab, and wraps its clicks in
 * helpers for searching, adding, modifying and deleting. Dialogs and questions are answered by
 * scripts that must be registered before the click that brings them up, which the helpers take
 * care of. StoreLeave and StoreFillCheck write through the managers instead, without the checks of
 * the dialog.
 */
#pragma once

#include "logical/config/VacateTypeManager.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Attendance.h"
#include "support/PersonPicker.h"
#include "ui/frame/AttendanceMainFrame.h"

#include <QTabWidget>

namespace Testing {

inline const QString ImpactQuestion = "If you delete these records will impact on the attendance result, sure delete?";

/// The main frame, turned to the process tab, with the leave types "Off" (Ill, Wedding) and "Trip".
class CProcessTabTest : public CAttendanceTest, public CUser
{
protected:
    CProcessTabTest()
    {
        // The empty parts in "Ill;;Wedding;" are dropped, which leaves two subtypes. EXPECT is
        // used because a fatal assertion cannot return from a constructor.
        EXPECT_TRUE(Rollcall::CVacateTypeManager::Instance()->AddVacateTypes({{"Off", "Ill;;Wedding;"}, {"Trip", ""}}));
        Find<QTabWidget>(m_frame, "tabWidget").setCurrentWidget(&m_tab);
        m_frame.resize(1500, 700);
        m_frame.show();
    }

    static void StoreLeave(const Rollcall::VacateInfoRecord& record)
    {
        ASSERT_TRUE(Rollcall::CVacateInfoManager::AddVacateInfo({record}));
    }

    static void StoreFillCheck(const Rollcall::FillCheckRecord& record)
    {
        ASSERT_TRUE(Rollcall::CFillCheckManager::AddFillCheck({record}));
    }

    void ShowFillChecks() { ClickCell(Find(m_tab, "m_pListWidgetProcess"), 0); }
    void ShowLeave() { ClickCell(Find(m_tab, "m_pListWidgetProcess"), 1); }

    // The default range is March 2026. An end without a time means midnight at the start of that
    // day.
    void Search(const QString& begin = "2026-03-01", const QString& end = "2026-03-31")
    {
        SetTime(m_tab, "m_pDateTimeEditBegin", begin);
        SetTime(m_tab, "m_pDateTimeEditEnd", end);
        Click(m_tab, "m_pToolButtonSearch");
    }

    void Add(const std::function<void(QDialog&)>& script)
    {
        // Comes before the click, because the dialog opens during it.
        OnNextDialog(script);
        Click(m_tab, "m_pToolButtonAdd");
    }

    // Selecting the single row first is what enables the button.
    void Modify(int row, const std::function<void(QDialog&)>& script)
    {
        SelectRows(m_list, {row});
        OnNextDialog(script);
        Click(m_tab, "m_pToolButtonMod");
    }

    // With answer set to false the question is declined.
    void Delete(std::initializer_list<int> rows, const QString& question, bool answer = true)
    {
        SelectRows(m_list, rows);
        ExpectQuestion(question, answer);
        Click(m_tab, "m_pToolButtonDel");
    }

    /// Confirms the dialog and returns the hint with which it refuses.
    QString Refusal(QDialog& dialog)
    {
        ClickConfirm(dialog);
        const Texts hints = TakeHints();
        // Counts as a refusal only if the dialog is still open and gave exactly one hint. An
        // accepted entry, a missing hint or several hints yield "not refused", which makes the
        // comparison in the test fail.
        return dialog.isVisible() && hints.size() == 1 ? hints.front() : "not refused";
    }

    // The references below are looked up in the frame and then in the tab, so the three members
    // must keep this order.
    Rollcall::AttendanceMainFrame m_frame;
    QWidget& m_tab = Find(m_frame, "tab_Process");
    QWidget& m_list = Find(m_tab, "m_pProcessListView");
};

} // namespace Testing
