#include "Fondel/FileUtil.h"
#include "logical/database/DatabaseConnection.h"
#include "support/Bench.h"

#include <malloc.h>
#include <sqlite3.h>

#include <fstream>

namespace Bench {

namespace {

double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the process status lacks " + field);
}

void FetchAllRows(sqlite3* database, const std::string& statement)
{
    sqlite3_stmt* query = nullptr;
    Require(sqlite3_prepare_v2(database, statement.c_str(), -1, &query, nullptr) == SQLITE_OK, statement);
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(query); ++column) {
            if (sqlite3_column_type(query, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(query, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(query, column));
        }
    }
    Require(sqlite3_finalize(query) == SQLITE_OK, statement);
}

} // namespace

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(const std::function<void()>& work, int runs)
{
    double best = Seconds(work);
    for (int run = 1; run < runs; ++run)
        best = std::min(best, Seconds(work));
    return best;
}

double BareQuerySeconds(const std::string& statement)
{
    sqlite3* database = nullptr;
    const std::string path = Fondel::FileUtil::GetCurExeDirUtf8() + Rollcall::DatabaseName;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
    return BestSeconds([&] { FetchAllRows(database, statement); });
}

double AddedMegabytes(const std::function<void()>& work)
{
    constexpr char ResetPeak[] = "5";
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    const double before = StatusMegabytes("VmRSS:");
    work();
    return StatusMegabytes("VmHWM:") - before;
}

void Require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error(what);
}

} // namespace Bench
