#include "HalvexGUIToolkit/Validators.h"

#include <QVector>

#include <algorithm>

namespace HalvexGUIToolkit {

TextSpan FindExcess(const QString& text, int cursor, int maxLength)
{
    int excess = text.toUcs4().size() - maxLength;
    if (excess <= 0)
        return {};

    const int end = text.leftRef(cursor).toUcs4().size() >= excess ? cursor : text.size();
    int start = end;
    for (; excess > 0; --excess)
        start -= start > 1 && text[start - 1].isLowSurrogate() ? 2 : 1;
    return {start, end - start};
}

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent, const QString& forbidden)
    : QValidator(parent), m_maxLength(maxLength), m_forbidden(forbidden)
{
}

QValidator::State CRegExpValidator::validate(QString& input, int& position) const
{
    if (std::ranges::any_of(m_forbidden, [&](QChar character) { return input.contains(character); }))
        return Invalid;

    const TextSpan excess = FindExcess(input, position, m_maxLength);
    if (excess.length > 0) {
        input.remove(excess.start, excess.length);
        position = std::min(position, excess.start);
    }
    return Acceptable;
}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent, Above above)
    : QValidator(parent), m_bottom(bottom), m_top(top), m_above(above)
{
}

QValidator::State CIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;

    const bool digitsOnly =
        std::ranges::all_of(input, [](QChar character) { return character >= '0' && character <= '9'; });
    if (!digitsOnly)
        return Invalid;
    bool isNumber = false;
    const int value = input.toInt(&isNumber);
    if (!isNumber || value > m_top)
        return m_above == Above::Kept ? Intermediate : Invalid;
    return value < m_bottom ? Intermediate : Acceptable;
}

} // namespace HalvexGUIToolkit
