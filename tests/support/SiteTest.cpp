#include "support/SiteTest.h"

#include "Fondel/FileUtil.h"
#include "Tryssel/DBUpdate.h"
#include "logical/database/DatabaseConnection.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <utility>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Testing {

namespace {

constexpr int PatienceMilliseconds = 60'000;

int CollectRow(void* rows, int count, char** columns, char**)
{
    std::string& row = static_cast<std::vector<std::string>*>(rows)->emplace_back();
    for (int column = 0; column < count; ++column)
        row.append(column > 0 ? "|" : "").append(columns[column] ? columns[column] : "NULL");
    return 0;
}

} // namespace

CSiteTest::CSiteTest()
{
    static bool used = false;
    if (std::exchange(used, true))
        throw std::logic_error("Singletons are not fresh: run one test per process, with ctest or --gtest_filter.");

    Fondel::FileUtil::SetCurExeDirUtf8(SitePath().toStdString());
    if (Tryssel::CDBUpdate update; !update.Create(SitePath(Rollcall::DatabaseName).toStdString()))
        throw std::runtime_error(update.GetLastErrorMsg());
    PrepareDatabaseFaults();
}

QString CSiteTest::SitePath(const QString& fileName)
{
    // Static, so that it is removed after the singletons have closed their files.
    static const QTemporaryDir site;
    return QDir(site.path()).filePath(fileName);
}

std::vector<std::string> CSiteTest::Sql(const std::string& statement)
{
    sqlite3* connection = nullptr;
    sqlite3_open(qUtf8Printable(SitePath(Rollcall::DatabaseName)), &connection);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection, sqlite3_close);
    sqlite3_commit_hook(connection, nullptr, nullptr);
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    sqlite3_busy_timeout(connection, PatienceMilliseconds);

    std::vector<std::string> rows;
    if (sqlite3_exec(connection, statement.c_str(), CollectRow, &rows, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection) + (": " + statement));
    return rows;
}

std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteFile(const QString& path, const std::string& content)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), std::ssize(content)) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool WaitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

} // namespace Testing
