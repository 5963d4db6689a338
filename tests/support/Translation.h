#pragma once

#include <QString>
#include <QTranslator>

namespace Testing {

/// While it lives, the text given is "translated" into itself followed by the context it was asked in, so that a test
/// sees in whose words a text is said: "No result." in Rollcall::CQueryPage reads "No result. [Rollcall::CQueryPage]".
class CContextShowingTranslator : public QTranslator
{
public:
    explicit CContextShowingTranslator(QString source);
    ~CContextShowingTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;

private:
    const QString m_source;
};

} // namespace Testing
