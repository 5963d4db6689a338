/*
 * Formats a random QUuid without braces or hyphens, in upper case.
 */
#include "Fondel/GuidUtil.h"

#include <QUuid>

namespace Fondel::GuidUtil {

std::string CreateGuid()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128).toUpper().toStdString();
}

} // namespace Fondel::GuidUtil
