/*
 * Builds the preview dialog around one page view and ties its paging, zoom and print controls to
 * it. The view holds the pages and, through them, the report, so the title, page count and print
 * settings are read back from there. The page controls ask the view to move, and its scroll signal
 * then brings the page box and buttons up to date. Pages count from 1 in the controls and from 0
 * in the view.
 */
#include "ReportEngine/PreviewWindow.h"

#include "ReportEngine/PageView.h"
#include "ui_PreviewWindow.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace ReportEngine {

namespace {
constexpr int ZoomPercents[] = {50, 75, 100, 125, 150, 200, 300};
constexpr int FirstZoomPercent = 100;
/// The zoom box's entry that fits a page's width into the window.
constexpr int FitWidthEntry = 0;
constexpr QSize PreferredSize(1190, 880);
constexpr double LargestShareOfScreen = 0.92;
} // namespace

// The report is moved on into the view, so the body must use GetReport() and not the emptied
// parameter.
CPreviewWindow::CPreviewWindow(Report report, QWidget* parent)
    : QDialog(parent, Qt::Window), m_ui(std::make_unique<Ui::ReportPreview>()),
      m_view(new CPageView(CPages(std::move(report)), this))
{
    m_ui->setupUi(this);
    m_ui->windowLayout->addWidget(m_view);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(GetReport().Title);
    // On a screen with 1280 by 800 available, the limit is 1178 by 736, which is smaller than the
    // preferred size both ways and so becomes the window's size.
    resize(PreferredSize.boundedTo(screen()->availableSize() * LargestShareOfScreen));
    // Centred on the page, so tall a window would lose its title bar above the screen.
    move(screen()->availableGeometry().center() - rect().center());

    InitPaging();
    InitZoom();
    connect(m_ui->printButton, &QPushButton::clicked, this, &CPreviewWindow::OnPrint);
    m_view->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::ReportPreview to delete it, and the
// header only declares that class.
CPreviewWindow::~CPreviewWindow() = default;

const Report& CPreviewWindow::GetReport() const
{
    return m_view->GetPages().GetReport();
}

void CPreviewWindow::InitPaging()
{
    const int count = m_view->GetPages().Count();
    m_ui->pageBox->setMaximum(count);
    m_ui->pageCountLabel->setText(tr("of %1").arg(count));

    connect(m_ui->pageBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int number) { m_view->ShowPage(number - 1); });
    connect(m_ui->previousButton, &QPushButton::clicked, this, [this] { m_view->ShowPage(m_view->CurrentPage() - 1); });
    connect(m_ui->nextButton, &QPushButton::clicked, this, [this] { m_view->ShowPage(m_view->CurrentPage() + 1); });
    connect(m_view, &CPageView::SignalScrolled, this, &CPreviewWindow::OnScrolled);
}

void CPreviewWindow::InitZoom()
{
    for (const int percent : ZoomPercents)
        m_ui->zoomBox->addItem(tr("%1%").arg(percent), percent);
    m_ui->zoomBox->addItem(tr("Fit Width"), FitWidthEntry);
    // Connected before the first zoom is chosen below, so that this choice reaches the view
    // through the same handler as the user's.
    connect(m_ui->zoomBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (const int percent = m_ui->zoomBox->currentData().toInt(); percent == FitWidthEntry)
            m_view->FitWidth();
        else
            m_view->SetZoom(percent);
    });
    m_ui->zoomBox->setCurrentIndex(m_ui->zoomBox->findData(FirstZoomPercent));
}

void CPreviewWindow::OnScrolled()
{
    const int number = m_view->CurrentPage() + 1;
    // Without the blocker, setting the number would emit valueChanged and call ShowPage in the
    // middle of the user's scrolling.
    const QSignalBlocker blocker(m_ui->pageBox);
    m_ui->pageBox->setValue(number);
    m_ui->previousButton->setEnabled(number > 1);
    m_ui->nextButton->setEnabled(number < m_view->GetPages().Count());
}

void CPreviewWindow::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(GetReport().Title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(GetReport().Orientation);

    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_view->GetPages().Count());
    // Cancelling the dialog ends the test before Print, so it neither prints nor warns.
    if (dialog.exec() == QDialog::Accepted && !m_view->GetPages().Print(printer))
        QMessageBox::warning(this, windowTitle(), tr("The report could not be printed."));
}

} // namespace ReportEngine
