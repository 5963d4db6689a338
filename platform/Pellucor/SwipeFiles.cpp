#include "Pellucor/SwipeFiles.h"

#include "Fondel/FileUtil.h"
#include "Fondel/TimeUtil.h"
#include "Pellucor/RegisterRows.h"

#include <QDate>

#include <charconv>
#include <filesystem>
#include <variant>

namespace Pellucor {

namespace {

using namespace Fondel::TimeUtil;

enum Column
{
    Time,
    PersonID,
    ReaderID,
    Card,
    Method
};
enum Factor
{
    ByCard = 1,
    ByFinger = 2,
    ByFace = 4
};

// clang-format off
/// What each verification mode checks, leaving aside passwords and job codes.
constexpr int FactorsOfMethod[] = {
    0,        ByCard,   ByCard,   ByCard | ByFinger,          ByCard | ByFace,
    ByFinger, ByFinger, ByFinger, ByFinger,                   ByCard | ByFinger,
    ByFace,   ByFace,   ByFace,   ByCard | ByFinger | ByFace, ByCard | ByFace,
    ByFinger | ByFace,  ByFinger | ByFace,                    0};
// clang-format on

/// What the authentication types from 2 on accept. Every other type accepts all methods.
constexpr int FirstSelectiveType = 2;
constexpr int FactorsOfType[] = {
    ByCard, ByFinger, ByFace, ByCard | ByFinger, ByCard | ByFace, ByFinger | ByFace, ByCard | ByFinger | ByFace};

bool Selects(int authType, int method)
{
    if (authType < FirstSelectiveType || authType >= FirstSelectiveType + std::ssize(FactorsOfType))
        return true;
    return FactorsOfType[authType - FirstSelectiveType] & FactorsOfMethod[method];
}

std::string SwipeFolder()
{
    return Fondel::FileUtil::GetCurExeDirUtf8() + "swipes/";
}

/// The method, or -1 when it is not one.
int ParseMethod(const std::string& text)
{
    int method = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, method).ptr != end || method < 0 || method >= std::ssize(FactorsOfMethod))
        return -1;
    return method;
}

/// The swipe of a row, or why the row is bad.
std::variant<Swipe, std::string> ParseSwipe(std::vector<std::string>& fields, const std::string& day)
{
    const std::optional<Fondel::WallTime> time = ParseDatetime(fields[Time]);
    if (!time)
        return "the time is not of the form 2026-03-09 07:58:12";
    if (!fields[Time].starts_with(day))
        return "the swipe belongs in the file of another day";
    if (fields[PersonID].empty() || fields[ReaderID].empty())
        return "the person or the reader is missing";
    const int method = ParseMethod(fields[Method]);
    if (method < 0)
        return "the method is not a number from 0 to 17";
    CheckedText(fields[Card], "card");
    return Swipe{FromWallTime(*time), std::move(fields[PersonID]), std::move(fields[ReaderID]), std::move(fields[Card]),
                 method};
}

/// A missing folder looks like an unmounted share: it is a failure, not a span without swipes.
void CheckSwipeFolder()
{
    std::error_code error;
    if (!std::filesystem::is_directory(SwipeFolder(), error))
        throw CFileError(SwipeFolder(), error ? error.message() : "the folder of swipes is missing");
}

/// A broken link or a folder that cannot be entered is a failure, not a day without swipes.
bool IsAbsent(const std::string& path)
{
    std::error_code error;
    return !exists(std::filesystem::symlink_status(path, error)) && error == std::errc::no_such_file_or_directory;
}

QDate DateOf(std::int64_t moment)
{
    return QDate::fromString(QString::fromStdString(TimeT2StrDate(moment)), Qt::ISODate);
}

/// 12345 as "12,345".
std::string Grouped(int number)
{
    std::string digits = std::to_string(number);
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

/// The bad lines of one file, told as one notice: a file written with the wrong separator has one on every line.
class CSkippedLines
{
public:
    void Count(int line, const std::string& reason)
    {
        if (m_count++ == 0)
            m_first = {line, reason};
    }

    void Tell(const std::string& path, const SkippedLinesHandler& onSkipped) const
    {
        if (m_count == 1)
            onSkipped(CFileError(path, m_first.first, m_first.second + "; the line is skipped").what());
        else if (m_count > 1)
            onSkipped(path + ": " + Grouped(m_count) + " lines skipped, the first at line " +
                      std::to_string(m_first.first) + ": " + m_first.second);
    }

private:
    int m_count = 0;
    std::pair<int, std::string> m_first;
};

} // namespace

std::vector<Swipe> ReadSwipes(const corvane::CardLogSearchParam& search, const SkippedLinesHandler& onSkipped,
                              std::vector<std::string>* missing, const std::stop_token& stop)
{
    CheckSwipeFolder();
    std::vector<Swipe> swipes;
    for (QDate date = DateOf(search.Start); date.isValid() && date <= DateOf(search.End - 1) && !stop.stop_requested();
         date = date.addDays(1)) {
        const std::string day = date.toString(Qt::ISODate).toStdString();
        const std::string path = SwipeFolder() + day + ".csv";
        CSkippedLines skipped;
        const auto skip = [&](int line, const std::string& reason) { skipped.Count(line, reason); };
        const auto keepIfWanted = [&](CsvRow& row) {
            std::variant<Swipe, std::string> parsed = ParseSwipe(row.Fields, day);
            if (const auto* reason = std::get_if<std::string>(&parsed))
                return skip(row.Line, *reason);
            Swipe& swipe = std::get<Swipe>(parsed);
            if (swipe.Time >= search.Start && swipe.Time < search.End && Selects(search.AuthType, swipe.Method))
                swipes.push_back(std::move(swipe));
        };
        if (IsAbsent(path)) {
            if (missing)
                missing->push_back(path);
            continue;
        }
        // A last line without its line break may be cut short mid-field: a method "1" that was to be "13".
        ReadCsvText(path, ReadFinishedSiteFile(path), {{"time"}, {"person_id"}, {"reader_id"}, {"card"}, {"method"}},
                    keepIfWanted, skip, stop);
        if (!stop.stop_requested())
            skipped.Tell(path, onSkipped);
    }
    return swipes;
}

void WriteSwipeFile(const std::string& day, const std::vector<Swipe>& swipes)
{
    std::string content = "time,person_id,reader_id,card,method\n";
    for (const Swipe& swipe : swipes) {
        content += CsvLine(
            {TimeT2StrDatetime(swipe.Time), swipe.PersonID, swipe.ReaderID, swipe.Card, std::to_string(swipe.Method)});
    }
    std::filesystem::create_directories(SwipeFolder());
    WriteWholeFile(SwipeFolder() + day + ".csv", content);
}

} // namespace Pellucor
