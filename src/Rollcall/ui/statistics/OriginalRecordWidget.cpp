/*
 * Lists stored swipes through the base page's search, and separately stores new ones whenever the
 * client controller signals that a card log search has finished. Both paths go through
 * COriginalRecordManager: the search fills m_rows on a worker thread, while the intake runs on a
 * pool of its own. The intake does not touch the list, so what it stores can appear only with a
 * later search.
 */
#include "ui/statistics/OriginalRecordWidget.h"

#include "Pellucor/PublicClientController.h"

#include <QDateTime>

namespace Rollcall {
namespace {

// The first three are the person columns that InitTableView puts in front; the others must keep
// the order of the columns passed to it. Sorting, export and report address columns by these
// numbers.
enum Column
{
    JobNumber,
    Name,
    Department,
    Time,
    Certificate,
    CardNumber
};

constexpr int CertificateWidth = 160;
constexpr int CardNumberWidth = 100;

} // namespace

OriginalRecordWidget::OriginalRecordWidget(QWidget* parent)
    : CQueryPage({.Kind = Window::DatesAndTimes,
                  .WindowLabel = tr("Time"),
                  .Months = RecalculableMonths,
                  .TooEarlyText = tr("Only can search attendance original record in recent %1 months."),
                  .Export = {.Title = tr("Original Record"),
                             .Caption = tr("Export Original Record"),
                             .TextColumn = CardNumber,
                             .InPieces = true},
                  .SortColumn = Time},
                 parent)
{
    // May return a reference, since GetAuthTypeText hands out only strings that it keeps in
    // statics.
    const auto certificate = [this](int row) -> const QString& {
        return GetAuthTypeText(m_rows[row].AuthenticationType);
    };
    InitTableView(m_rows,
                  {
                      TimeColumn(tr("Time"), FieldOf(m_rows, &OriginalRecordParam::SwipCardTime)),
                      KeptTextColumn(tr("Certificate"), certificate, CertificateWidth),
                      StoredTextColumn(tr("Card Num"), FieldOf(m_rows, &OriginalRecordParam::CardID), CardNumberWidth),
                  });

    // A single thread stores the answers one after another, in the order of their signals.
    m_intake.setMaxThreadCount(1);
    connect(CPublicClientController::Instance(), &CPublicClientController::SignalCardLogSearchFinished, this,
            &OriginalRecordWidget::OnRecieveOrignalRecord);
}

// The mode is the position in the list, so entries may not be reordered: 4 gives "Card And Face".
// Modes below 0 or above 17 give an empty text. The texts are translated once, at the first call.
const QString& OriginalRecordWidget::GetAuthTypeText(int verificationMode)
{
    static const QStringList texts = {
        tr("Unkown Type"),
        tr("Only Card"),
        tr("Card And Password"),
        tr("Card And Finger"),
        tr("Card And Face"),
        tr("Only Finger"),
        tr("Finger And Job Code"),
        tr("Finger And Password"),
        tr("Finger And Password And Job Code"),
        tr("Card And Finger And Pasword"),
        tr("Only Face"),
        tr("Face And Job Code"),
        tr("Face And Password"),
        tr("Card And Face And Finger"),
        tr("Card And Face And Password"),
        tr("Face And Finger"),
        tr("Face And Finger And Passord"),
        tr("Job Code And Passord"),
    };
    static const QString unknown;
    return verificationMode >= 0 && verificationMode < texts.size() ? texts[verificationMode] : unknown;
}

void OriginalRecordWidget::OnRecieveOrignalRecord()
{
    m_intake.start([] { COriginalRecordManager::Instance()->RecieveSwipCardRecord(); });
}

// Compares times as well as dates, unlike the base page: 09:00 to 08:00 on one day is refused
// here. Equal ends are accepted.
QString OriginalRecordWidget::CheckOrder(const QDateTime& begin, const QDateTime& end) const
{
    return begin > end ? tr("The start time can't be later than the end time.") : QString();
}

bool OriginalRecordWidget::QueryThread(const QueryCriteria& criteria)
{
    return COriginalRecordManager::QueryOriginalRecord(criteria.DepartmentID, criteria.PersonID, criteria.Begin,
                                                       criteria.End, m_rows);
}

ListReport OriginalRecordWidget::Report() const
{
    return {.Type = ReportType::OriginalRecord,
            .Title = {tr("Original Record")},
            .Columns = {{JobNumber, 115},
                        {Name, 220, 210},
                        {Department, 208, 210, true},
                        {Time, 133},
                        {Certificate, 208, 210},
                        {CardNumber, 87}}};
}

} // namespace Rollcall
