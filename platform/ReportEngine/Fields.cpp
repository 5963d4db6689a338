/*
 * Joins fields into a comma-separated line and splits such a line again. Both directions take a
 * short path when no quoting is involved and otherwise work field by field or character by
 * character. The splitter that returns views falls back on the copying one as soon as it meets a
 * quote.
 */
#include "ReportEngine/Fields.h"

#include <algorithm>

namespace ReportEngine {

namespace {

constexpr QChar Separator = u',';
constexpr QChar Quote = u'"';

bool NeedsQuotes(const QString& field)
{
    // Every unit that asks for quotes lies at or below the separator, and most units of a field above it.
    const auto isSpecial = [](QChar c) {
        const char16_t unit = c.unicode();
        return unit <= Separator.unicode() && (unit == Separator || unit == Quote || unit == u'\n' || unit == u'\r');
    };
    return std::ranges::any_of(field, isSpecial);
}

} // namespace

QString JoinFields(const QStringList& fields)
{
    if (std::ranges::none_of(fields, NeedsQuotes))
        return fields.join(Separator);
    QString line;
    for (int i = 0; i < fields.size(); ++i)
        AppendField(line, fields[i], i == 0);
    return line;
}

void AppendField(QString& line, const QString& field, bool isFirst)
{
    if (!isFirst)
        line += Separator;
    // Quotes within the field are doubled and the whole is enclosed: say "hi" becomes "say
    // ""hi""".
    if (NeedsQuotes(field))
        line += Quote + QString(field).replace(Quote, QString(2, Quote)) + Quote;
    else
        line += field;
}

QStringList SplitFields(const QString& line)
{
    if (!line.contains(Quote))
        return line.split(Separator);

    QStringList fields{QString()};
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        // A doubled quote must be tested before a single one, or it would close the field. The
        // line "a,""b""" thus gives the one field a,"b", its comma kept because `quoted` is set.
        if (quoted && line[i] == Quote && i + 1 < line.size() && line[i + 1] == Quote)
            fields.last() += line[++i];
        else if (line[i] == Quote)
            quoted = !quoted;
        else if (line[i] == Separator && !quoted)
            fields.append(QString());
        else
            fields.last() += line[i];
    }
    return fields;
}

void SplitFields(const QString& line, std::vector<QStringView>& fields, QStringList& unquoted)
{
    // One pass over the units finds the separators, and a quote if there is one.
    fields.clear();
    const QStringView text(line);
    const QChar* const units = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (units[i] == Separator) {
            fields.push_back(text.mid(start, i - start));
            start = i + 1;
        } else if (units[i] == Quote) {
            // The assignment drops the views gathered so far, and the new ones point into
            // `unquoted`. Without a quote they point into `line`, so the caller must keep both
            // unchanged while using the views.
            unquoted = SplitFields(line);
            fields.assign(unquoted.cbegin(), unquoted.cend());
            return;
        }
    }
    // The rest after the last separator is a field even when empty: "a," gives two fields, and an
    // empty line gives one.
    fields.push_back(text.mid(start));
}

} // namespace ReportEngine
