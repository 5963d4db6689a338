#pragma once

#include <QValidator>

namespace HalvexGUIToolkit {

/// Limits an edit to a number of characters, none of them among the forbidden ones. A paste is cut to fit.
class CRegExpValidator : public QValidator
{
    Q_OBJECT

public:
    CRegExpValidator(int maxLength, QObject* parent, const QString& forbidden = {});

    State validate(QString& input, int& position) const override;

private:
    int m_maxLength;
    QString m_forbidden;
};

/// Admits digits only, and no number above the top. An empty text and a number below the bottom can be typed, but are
/// not acceptable input; with `Above::Kept`, neither is a number above the top, which then stays as it was typed.
class CIntValidator : public QValidator
{
    Q_OBJECT

public:
    enum class Above
    {
        Refused,
        Kept,
    };

    CIntValidator(int bottom, int top, QObject* parent, Above above = Above::Refused);

    State validate(QString& input, int& position) const override;

private:
    int m_bottom;
    int m_top;
    Above m_above;
};

struct TextSpan
{
    int start = 0;
    int length = 0;
};

/// What to remove so that a text has at most so many characters: what was entered last, in front of the cursor, or
/// else the text's end.
TextSpan FindExcess(const QString& text, int cursor, int maxLength);

} // namespace HalvexGUIToolkit
