/*
 * Damages register files, swipe files and report templates at random, then checks that reading
 * them either fails with a reason or keeps the data around the damage. Each test takes sound
 * content, passes it through Mangle, writes it with Overwrite and reads it back; templates go
 * through RunTemplate, which also draws and exports those accepted.
 */
#include "Pellucor/RegisterFiles.h"
#include "Pellucor/SwipeFiles.h"
#include "ReportEngine/ReportEngine.h"
#include "support/Clock.h"
#include "support/Company.h"
#include "support/SiteTest.h"
#include "support/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QWidget>

#include <random>

namespace Testing {
namespace {

class MangledFiles : public CSiteTest
{
protected:
    /// The text with one of the accidents that disks, editors and half-finished copies cause.
    std::string Mangle(std::string text)
    {
        using namespace std::string_literals;
        // The s suffix keeps the NUL byte, which would otherwise end the literal and leave an
        // empty string. The 300 nines fit no integer type.
        static const std::string strays[] = {"\"", ",", "\r", "\n", "\0"s, "\xFF", "-", "{", std::string(300, '9')};
        // The text must not be empty, since a remainder by zero is undefined. The position is
        // below the size, so cutting there drops at least one character and may leave none.
        // Erasing stops at the end: at position 30 of a 34-character line it takes four at most.
        const std::size_t position = m_random() % text.size();
        switch (m_random() % 4) {
        case 0:
            return text.substr(0, position);
        case 1:
            return text.erase(position, 1 + m_random() % 20);
        case 2:
            text[position] = static_cast<char>(m_random());
            return text;
        default:
            return text.insert(position, strays[m_random() % std::size(strays)]);
        }
    }

    /// Not synced, unlike WriteFile: there are hundreds of them.
    static void Overwrite(const QString& path, const std::string& content)
    {
        // Passing the size lets NUL bytes reach the file. The file is closed on return, before a
        // reader opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), std::ssize(content));
    }

    /// Whether the template was accepted. If so, it has been drawn and has made a well-formed workbook.
    static bool RunTemplate(const std::string& text)
    {
        Overwrite(SitePath("mangled.ncr"), text);
        CReportEngine engine;
        engine.addStringList({"Title,a,b"}, "DataSource1");
        engine.addStringList({QString("1,").repeated(50)}, "DataSource2");
        engine.setReportFile(SitePath("mangled.ncr"));
        const std::unique_ptr<QWidget> preview(engine.runReportToShowPreview(nullptr));
        // A refusal is a valid outcome, provided that lastError gives a reason.
        if (!preview) {
            EXPECT_NE(engine.lastError(), "");
            return false;
        }
        // Renders the preview without showing it, so that the drawing code runs too.
        preview->grab();
        EXPECT_TRUE(engine.runReportToExcelHtml(SitePath("mangled.xls")));
        EXPECT_NO_THROW(ReadWorkbook(SitePath("mangled.xls")));
        return true;
    }

private:
    // The fixed seed and a new fixture for each test repeat the same damage on every run. An extra
    // draw changes all the damage after it.
    std::mt19937 m_random{1};
};

TEST_F(MangledFiles, OfTheRegisterAreRefusedOrCostNobodyTheirRecord)
{
    const Pellucor::Register company = SmallCompany();
    Pellucor::WriteRegisterFiles(company);
    for (const char* name : Pellucor::RegisterFileNames) {
        const std::string sound = ReadFile(SitePath(name));
        for (int round = 0; round < 100; ++round) {
            const std::string mangled = Mangle(sound);
            Overwrite(SitePath(name), mangled);
            try {
                const Pellucor::Register read = Pellucor::ReadRegisterFiles(company);
                // Exactly one match rules out both a lost and a doubled person. An exception other
                // than CFileError is not caught and fails the test.
                for (const corvane::PersonInfo& person : company.Persons)
                    EXPECT_EQ(std::ranges::count(read.Persons, person.ID, &corvane::PersonInfo::ID), 1) << mangled;
            } catch (const Pellucor::CFileError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(".csv"));
            }
        }
        Overwrite(SitePath(name), sound);
    }
}

TEST_F(MangledFiles, OfSwipesKeepTheSwipesAroundTheDamage)
{
    // The quoted name in the middle line means that damage can leave a quotation mark open, and
    // the line for cat must be read even then.
    const std::string before = "time,person_id,reader_id,card,method\n2026-03-09 08:00:00,ann,gate,1,1\n";
    const std::string after = "\n2026-03-09 17:00:00,cat,gate,3,1\n";
    const QString path = SitePath("swipes/2026-03-09.csv");
    WriteFile(path, before);
    for (int round = 0; round < 200; ++round) {
        const std::string line = Mangle("2026-03-09 12:00:00,\"bob\",gate,2,1");
        Overwrite(path, before + line + after);
        const auto swipes = Pellucor::ReadSwipes({At("2026-03-09"), At("2026-03-10"), 1}, [](const auto&) {});
        ASSERT_GE(swipes.size(), 2U) << line;
        EXPECT_EQ(swipes.front().PersonID + swipes.back().PersonID, "anncat") << line;
    }
}

TEST_F(MangledFiles, OfTemplatesAreRefusedOrStillGiveAReport)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/Report");
    ASSERT_FALSE(folder.isEmpty());
    for (const QString& name : folder.entryList(QDir::Files)) {
        for (int round = 0; round < 4; ++round) {
            const std::string mangled = Mangle(ReadFile(folder.filePath(name)));
            SCOPED_TRACE(mangled);
            RunTemplate(mangled);
        }
    }

    const QString sound = R"({"headingSource": "DataSource1", "recordSource": "DataSource2", "fontSize": 8,
        "colourField": 2, "columns": [{"width": 40, "repeat": 2}, {"width": 40}], "record": [{"firstField": 1}],
        "header": [{"style": "title", "lines": 2, "cells": [{"span": 1, "text": "{1}"}, {"span": 2}]}]})";
    // The template must be accepted unchanged, so that a refusal below comes from the number put
    // in.
    ASSERT_TRUE(RunTemplate(sound.toStdString()));
    // Finds the nine numbers that follow a colon and a space, such as 8 and 40, and passes over
    // "DataSource1" and "{1}". Replacing in a copy keeps the match offsets valid.
    for (auto numbers = QRegularExpression(R"((?<=: )\d+)").globalMatch(sound); numbers.hasNext();) {
        const QRegularExpressionMatch number = numbers.next();
        for (const char* absurd : {"2147483647", "-2147483648", "1e308"}) {
            const QString mangled = QString(sound).replace(number.capturedStart(), number.capturedLength(), absurd);
            SCOPED_TRACE(mangled.toStdString());
            RunTemplate(mangled.toStdString());
        }
    }
}

} // namespace
} // namespace Testing
