#pragma once

#include "ReportEngine/Report.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ReportPreview;
}

namespace ReportEngine {

class CPageView;

/// The print preview of one report. It holds its own copy of the report and deletes itself when closed.
class CPreviewWindow : public QDialog
{
    Q_OBJECT

public:
    CPreviewWindow(Report report, QWidget* parent);
    ~CPreviewWindow() override;

    const Report& GetReport() const;

private slots:
    void OnScrolled();
    void OnPrint();

private:
    void InitPaging();
    void InitZoom();

    std::unique_ptr<Ui::ReportPreview> m_ui;
    CPageView* m_view;
};

} // namespace ReportEngine
