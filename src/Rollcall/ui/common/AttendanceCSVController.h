#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>

namespace Fondel::CSVConvert {
class CSVWriter;
}

namespace Rollcall {

/// Writes one list to a CSV file that a spreadsheet program can open safely.
class CAttendanceCSVController
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::CAttendanceCSVController)

public:
    using RowSource = std::function<QStringList(int row)>;

    CAttendanceCSVController();
    ~CAttendanceCSVController();

    /// Asks for the rows one after the other and holds only a few of them at a time.
    [[nodiscard]] bool Export(const QString& path, const QStringList& header, int rowCount, const RowSource& rowAt);
    QString GetLastError() const { return m_error; }
    /// After an export that put the file in place: the step after that which failed, with its reason, or nothing.
    QString GetLaterFailure() const { return m_laterFailure; }

private:
    bool OpenFile(const QString& path);
    bool WriteLines(const QStringList& header, int rowCount, const RowSource& rowAt);
    bool CloseFile();
    /// The message followed by the writer's reason.
    QString WithReason(const QString& message) const;

    QString m_error;
    QString m_laterFailure;
    std::string m_reason; ///< why the writer failed, once it is closed
    std::unique_ptr<Fondel::CSVConvert::CSVWriter> m_writer;
};

} // namespace Rollcall
