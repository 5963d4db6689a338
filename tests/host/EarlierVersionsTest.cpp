#include "Pellucor/RegisterFiles.h"
#include "Tryssel/Schema.h"
#include "support/Company.h"
#include "support/HostProcess.h"
#include "support/SiteTest.h"

#include <QDir>
#include <sqlite3.h>

#include <boost/algorithm/string/join.hpp>

using namespace Testing;
using testing::IsSupersetOf;

namespace {

using Rows = std::vector<std::string>;

/// A database of each layout that a version of the program wrote, kept as the SQL that makes it.
QStringList EarlierDatabases()
{
    return QDir(EARLIER_DATABASES).entryList({"Attendance-*.sql"}, QDir::Files);
}

std::string DumpOf(const QString& name)
{
    return ReadFile(QDir(EARLIER_DATABASES).filePath(name));
}

class EarlierVersions : public CSiteTest
{
protected:
    EarlierVersions() { Pellucor::WriteRegisterFiles(SmallCompany()); }

    /// Makes the database anew from its dump, without the files of the one that was there.
    static void WriteDatabase(const QString& path, const std::string& dump)
    {
        for (const QString suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(path + suffix);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(path), &connection), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection, dump.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(connection);
    }

    /// What the database holds of its tables and indexes, and its version.
    static Rows LayoutOf(const QString& path)
    {
        const std::string attached = "ATTACH '" + path.toStdString() + "' AS other;";
        Rows layout = Sql(attached + "SELECT type, name, tbl_name, sql FROM other.sqlite_schema ORDER BY name");
        layout.push_back("version " + Sql(attached + "PRAGMA other.user_version").at(0));
        return layout;
    }

    /// Every row of the earlier database's tables, by the table's name and in the columns that the earlier one has,
    /// as the database named `schema` holds them: "main" for the site's own, "earlier" for the earlier one. The first
    /// start of a sample site's database ends its first setup, and adds the leave types that every site starts with.
    static Rows RowsOf(const QString& earlier, const std::string& schema)
    {
        const std::string attached = "ATTACH '" + earlier.toStdString() + "' AS earlier;";
        Rows rows;
        for (const std::string& table : Sql(attached + "SELECT name FROM earlier.sqlite_schema WHERE type = 'table'")) {
            Rows columns;
            for (const std::string& column : Sql(attached + "SELECT name FROM pragma_table_info('" + table +
                                                 "', 'earlier') WHERE name <> 'IsFirstSetup'"))
                columns.push_back("quote(" + column + ")");
            for (const std::string& row : Sql(attached + "SELECT '" + table + "', " + boost::join(columns, ", ") +
                                              " FROM " + schema + "." + table))
                rows.push_back(row);
        }
        return rows;
    }

    static Outcome RunHost(const QStringList& options = {})
    {
        return RunProgram("rollcall-host", QStringList{"--site", SitePath()} + options);
    }

    CHostProcess m_host;
};

TEST_F(EarlierVersions, EveryDatabaseThatAnEarlierVersionWroteStartsAndIsRestoredUpgradedWithEveryRow)
{
    const Rows newLayout = LayoutOf(SitePath("Attendance"));
    const QString saved = SitePath("saved/Attendance");
    ASSERT_THAT(EarlierDatabases(), IsSupersetOf({"Attendance-1a.sql", "Attendance-1b.sql"}));
    for (const QString& earlier : EarlierDatabases()) {
        SCOPED_TRACE(earlier.toStdString());
        WriteDatabase(saved, DumpOf(earlier));
        const Rows rows = RowsOf(saved, "earlier");
        ASSERT_GT(rows.size(), 100U);

        WriteDatabase(SitePath("Attendance"), DumpOf(earlier));
        ASSERT_TRUE(m_host.Start()) << m_host.Errors();
        EXPECT_EQ(m_host.Stop().Status, 0);
        EXPECT_EQ(LayoutOf(SitePath("Attendance")), newLayout);
        EXPECT_THAT(RowsOf(saved, "main"), IsSupersetOf(rows));

        // Over a database of this version, as a clerk restores a backup.
        const Outcome restored = RunHost({"--restore", saved});
        ASSERT_EQ(restored.Status, 0) << restored.Errors;
        EXPECT_EQ(LayoutOf(SitePath("Attendance")), newLayout);
        EXPECT_THAT(RowsOf(saved, "main"), IsSupersetOf(rows));
        ASSERT_TRUE(m_host.Start()) << m_host.Errors();
        EXPECT_EQ(m_host.Stop().Status, 0);
    }
}

// An earlier database whose version matches this one's is taken for a database of this layout, and is refused when
// its tables differ. So a change of the tables raises SchemaVersion, and a database that the new version wrote joins
// the earlier ones.
TEST_F(EarlierVersions, ADatabaseOfThisVersionHasTheLayoutOfANewOne)
{
    const Rows newLayout = LayoutOf(SitePath("Attendance"));
    const std::string version = "version " + std::to_string(Tryssel::SchemaVersion);
    const QString path = SitePath("earlier/Attendance");
    int ofThisVersion = 0;
    for (const QString& earlier : EarlierDatabases()) {
        WriteDatabase(path, DumpOf(earlier));
        if (const Rows layout = LayoutOf(path); layout.back() == version) {
            ++ofThisVersion;
            EXPECT_EQ(layout, newLayout) << earlier.toStdString() << " has another layout than a new database of "
                                         << version << ": raise SchemaVersion with every change of the tables";
        }
    }
    EXPECT_EQ(ofThisVersion, 1) << "keep the `sqlite3 .dump` of a sample site that " << version
                                << " wrote, after a line that sets its user_version, as Attendance-"
                                << Tryssel::SchemaVersion << ".sql";
}

} // namespace
