#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Fondel::CSVConvert {
class CSVWriter;
}

namespace Rollcall {

/// Writes one list to a CSV file that a spreadsheet program can open safely.
class CAttendanceCSVController
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::CAttendanceCSVController)

public:
    /// The text of a cell: one that the list keeps, or `room`, into which it is written.
    using CellSource = std::function<const QString&(int row, int column, QString& room)>;

    CAttendanceCSVController();
    ~CAttendanceCSVController();

    /// Asks for the cells of the header's columns row after row, and holds only a few lines at a time. The cells of the
    /// text column that are not empty begin with an apostrophe, which keeps its digits from being read as a number.
    /// Where `cellAt` may be called from several threads at once, each with rooms of its own, the lines are made in
    /// pieces of rows on a pool of threads, while this thread writes them in order.
    [[nodiscard]] bool Export(const QString& path, const QStringList& header, int rowCount, const CellSource& cellAt,
                              std::optional<int> textColumn = {}, bool isShared = false);
    QString GetLastError() const { return m_error; }
    /// After an export that put the file in place: the step after that which failed, with its reason, or nothing.
    QString GetLaterFailure() const { return m_laterFailure; }

private:
    bool OpenFile(const QString& path);
    bool WriteLines(const QStringList& header, int rowCount, const CellSource& cellAt, std::optional<int> textColumn,
                    bool isShared);
    bool CloseFile();
    /// The message followed by the writer's reason.
    QString WithReason(const QString& message) const;

    QString m_error;
    QString m_laterFailure;
    std::string m_reason; ///< why the writer failed, once it is closed
    std::unique_ptr<Fondel::CSVConvert::CSVWriter> m_writer;
};

} // namespace Rollcall
