#include "support/Reports.h"

#include "ReportEngine/Fields.h"
#include "ReportEngine/PreviewWindow.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace Testing {

std::vector<QString> TakePreview(QWidget& page)
{
    const std::unique_ptr<ReportEngine::CPreviewWindow> window(page.findChild<ReportEngine::CPreviewWindow*>());
    if (!window)
        return {};

    std::vector<QString> lines{window->GetReport().Heading.join('|')};
    for (const QString& record : window->GetReport().Records)
        lines.push_back(ReportEngine::SplitFields(record).join('|'));
    return lines;
}

COpenedFiles::COpenedFiles()
{
    QDesktopServices::setUrlHandler("file", this, "OnOpen");
}

COpenedFiles::~COpenedFiles()
{
    QDesktopServices::unsetUrlHandler("file");
}

std::vector<QString> COpenedFiles::Take()
{
    return std::exchange(m_paths, {});
}

void COpenedFiles::OnOpen(const QUrl& url)
{
    m_paths.push_back(url.toLocalFile());
}

} // namespace Testing
