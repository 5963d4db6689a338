/*
 * Turns a command line into one call of WriteSampleSite. main prepares the process, Run parses and
 * checks the options, and an exception thrown on the way ends as one line on stderr with a failing
 * exit code. Bad options are refused before the folder is touched, because the arguments of that
 * call are evaluated first.
 */
#include "Fondel/TimeUtil.h"
#include "SampleSite/SampleSite.h"

#include <QCommandLineParser>

#include <sys/stat.h>

#include <iostream>

namespace {

constexpr int MaxPersons = 100'000;
constexpr int MaxDays = 366;

int Number(const QCommandLineParser& parser, const QString& option, int least, int most)
{
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    // toInt clears the flag for text such as "abc" and for values too big for an int, so both give
    // the same message as a number outside the range.
    if (!isNumber || number < least || number > most)
        throw std::runtime_error(
            QString("--%1 takes a number from %2 to %3").arg(option).arg(least).arg(most).toStdString());
    return number;
}

void Run()
{
    const SampleSite::Options defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the site of an invented company.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "A new or empty folder.");
    parser.addOptions({{"persons", "How many persons work there.", "N", QString::number(defaults.Persons)},
                       {"days", "How many past days have swipes.", "N", QString::number(defaults.Days)},
                       {"seed", "Another number gives another company.", "N", QString::number(defaults.Seed)}});
    // For --help or an unknown option this call ends the process itself.
    parser.process(QCoreApplication::arguments());
    if (parser.positionalArguments().size() != 1)
        throw std::runtime_error("name one folder; try --help");

    SampleSite::WriteSampleSite(parser.positionalArguments().first().toStdString(),
                                {.Persons = Number(parser, "persons", 1, MaxPersons),
                                 .Days = Number(parser, "days", 1, MaxDays),
                                 .Seed = Number(parser, "seed", 0, std::numeric_limits<int>::max())});
}

} // namespace

// The mask has to be set before the first file is created: a file requested with mode 0666 then
// gets 0600.
int main(int argc, char** argv)
{
    // A sample site may become a real one, and the host keeps the modes of the files that it finds.
    umask(077);
    Fondel::TimeUtil::PinZone();
    const QCoreApplication application(argc, argv);
    try {
        Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "rollcall-sample-site: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
