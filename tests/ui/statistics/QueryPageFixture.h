#pragma once

#include "support/GuiTest.h"
#include "support/Reports.h"

#include <QTemporaryDir>

#include <memory>

namespace Testing {

/// A user in front of one page of the statistics tab.
class CQueryPageUser : public CUser
{
protected:
    template <class Page>
    void Open()
    {
        m_page = std::make_unique<Page>();
        m_page->resize(2400, 800);
        m_page->show();
    }

    QWidget& List() const { return Find(*m_page, "m_pProcessListView"); }

    void Search(const QString& begin, const QString& end)
    {
        SetTime(*m_page, "dateTimeEdit_begin", begin);
        SetTime(*m_page, "dateTimeEdit_end", end);
        Click(*m_page, "pushButton_searchProcess");
    }

    /// The lines of the exported file, without the header.
    Texts Export()
    {
        const QString path = m_exportFolder.filePath("list.csv");
        ChooseFile(path);
        Click(*m_page, "toolButton_exportProcess");
        EXPECT_EQ(TakeNotices(), Texts{"Exported. File path:" + path});
        const QStringList lines =
            QString::fromStdString(ReadFile(path)).remove('\r').split('\n', Qt::SkipEmptyParts).mid(1);
        return {lines.begin(), lines.end()};
    }

    /// The report's heading and then its lines.
    Texts Report()
    {
        Click(*m_page, "toolButton_formProcess");
        return TakePreview(*m_page);
    }

    QTemporaryDir m_exportFolder;
    std::unique_ptr<QWidget> m_page;
};

} // namespace Testing
