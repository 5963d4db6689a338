#include "Fondel/FileUtil.h"
#include "Pellucor/SwipeFiles.h"
#include "logical/database/DateHelpers.h"
#include "support/Bench.h"

#include <string_view>

using namespace Bench;

namespace {

constexpr int AllMethods = 1;

/// The best time of the search of one day in its file.
double SearchSeconds(Fondel::TimeT day)
{
    return BestSeconds([&] {
        const std::vector<Pellucor::Swipe> swipes =
            Pellucor::ReadSwipes({day, Rollcall::AddDays(day, 1), AllMethods}, [](const std::string&) {});
        Require(!swipes.empty(), "the day has no swipes");
    });
}

/// The file with a line "x" after each of its swipes, as many bad lines as good ones.
std::string WithABadLineAfterEach(std::string_view file)
{
    std::string flooded;
    const std::size_t body = file.find('\n') + 1;
    flooded.append(file.substr(0, body));
    for (std::size_t at = body; at < file.size();) {
        const std::size_t end = file.find('\n', at) + 1;
        flooded.append(file.substr(at, end - at)).append("x\n");
        at = end;
    }
    return flooded;
}

} // namespace

ROLLCALL_BENCHMARK(SearchASwipeFileOfTinyBadLines)
{
    const Figures figures = MeasureOnSite({}, [](const SampleSite::Plan& plan) {
        const std::string path =
            Fondel::FileUtil::GetCurExeDirUtf8() + "swipes/" + Fondel::TimeUtil::TimeT2StrDate(plan.LastDay) + ".csv";
        const double clean = SearchSeconds(plan.LastDay);
        Pellucor::WriteWholeFile(path, WithABadLineAfterEach(Pellucor::ReadSiteFile(path)));
        return Figures{{"flooded", SearchSeconds(plan.LastDay)}, {"clean", clean}};
    });
    // A bad line may cost about what a good one does.
    ReportRatio(state, "search", figures.at("flooded"), figures.at("clean"), 2);
}
