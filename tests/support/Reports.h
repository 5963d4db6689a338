#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class QUrl;
class QWidget;

namespace Testing {

/// Closes the report preview that a page has opened and returns its data: the heading, then the records, each with
/// its fields joined by "|". Empty when there is no preview.
std::vector<QString> TakePreview(QWidget& page);

/// While it lives, takes the place of the programs that would open files.
class COpenedFiles : public QObject
{
    Q_OBJECT

public:
    COpenedFiles();
    ~COpenedFiles() override;

    /// The paths opened since the last call.
    std::vector<QString> Take();

private slots:
    void OnOpen(const QUrl& url);

private:
    std::vector<QString> m_paths;
};

} // namespace Testing
