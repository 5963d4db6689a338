#include "support/Translation.h"

#include <QCoreApplication>

namespace Testing {

CContextShowingTranslator::CContextShowingTranslator(QString source) : m_source(std::move(source))
{
    QCoreApplication::installTranslator(this);
}

CContextShowingTranslator::~CContextShowingTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString CContextShowingTranslator::translate(const char* context, const char* source, const char*, int) const
{
    return source == m_source ? QString("%1 [%2]").arg(m_source, context) : QString();
}

} // namespace Testing
