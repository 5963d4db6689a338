/*
 * Turns the command line into Options, or throws with a reason that is fit to show the user and
 * points to the help. Nothing is opened or checked on the disk here.
 */
#include "Host/Options.h"

#include "Pellucor/PublicClientController.h"

#include <QCommandLineParser>

namespace Host {

const char Usage[] = R"(Usage: rollcall-host --site DIR [--rights RIGHTS] [--restore FILE]

Runs Rollcall until its window is closed or SIGINT or SIGTERM arrives.

  --site DIR       the site folder: the company's CSV files, the database and the log
  --rights RIGHTS  what the user may do: manage,statistics (the default), manage, statistics or none
  --restore FILE   replace the site's data by a saved database and exit; the name must end in "Attendance"
  --help           show this text
)";

namespace {

[[noreturn]] void Refuse(const QString& reason)
{
    throw std::runtime_error(reason.toStdString() + " Try --help.");
}

std::set<int> ParseRights(const QString& text)
{
    std::set<int> codes;
    // Stands for no rights only on its own: "manage,none" is refused, and so is an empty text,
    // which splits into one empty right.
    if (text == "none")
        return codes;
    for (const QString& right : text.split(',')) {
        if (right != "manage" && right != "statistics")
            Refuse("Unknown right '" + right + "'.");
        codes.insert(right == "manage" ? Pellucor::AttendanceManageRight : Pellucor::AttendanceStatisticsRight);
    }
    return codes;
}

} // namespace

Options ParseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}),
                       {"site", {}, "DIR"},
                       {"rights", {}, "RIGHTS", "manage,statistics"},
                       {"restore", {}, "FILE"}});
    if (!parser.parse(arguments))
        Refuse(parser.errorText());
    // Asked before the checks below, so that help needs no site; an option the parser does not
    // know is still refused first.
    if (parser.isSet("help"))
        return {.Help = true};
    if (!parser.positionalArguments().isEmpty())
        Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    // The value is empty both when the option is absent and when it is given as "--site=".
    if (parser.value("site").isEmpty())
        Refuse("The option --site is missing.");

    Options options{.Site = parser.value("site"), .Rights = ParseRights(parser.value("rights"))};
    // Stays without a value unless the option is given, which tells an ordinary run from a
    // restore.
    if (parser.isSet("restore"))
        options.Restore = parser.value("restore");
    return options;
}

} // namespace Host
