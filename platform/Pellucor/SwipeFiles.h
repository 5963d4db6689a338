#pragma once

#include "Pellucor/CsvFile.h"
#include "corvane/Records.h"

// The card logs of the site folder: one file a day in "swipes".
namespace Pellucor {

struct Swipe
{
    std::int64_t Time = 0;
    std::string PersonID;
    std::string ReaderID;
    std::string Card;
    int Method = 1; ///< the verification mode, 0 to 17; 1 is a card
};

/// Told the bad lines of a file in one sentence, which names the file, how many were skipped and the first of them.
using SkippedLinesHandler = std::function<void(const std::string& notice)>;

/// The swipes of the span whose method the authentication type selects; bad lines are skipped. A day without a file
/// has none; its file is added to `missing`. Throws CFileError when the folder is missing or a file cannot be read.
/// Once a stop is requested, it returns within a line with what it has read, which is not the span's.
std::vector<Swipe> ReadSwipes(const corvane::CardLogSearchParam& search, const SkippedLinesHandler& onSkipped,
                              std::vector<std::string>* missing = nullptr, const std::stop_token& stop = {});

/// Replaces the file of the day "yyyy-MM-dd", or throws.
void WriteSwipeFile(const std::string& day, const std::vector<Swipe>& swipes);

} // namespace Pellucor
