#include "support/UnwritableFile.h"

#include <QFileInfo>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace Testing {

void MakeUnwritable(const QString& path)
{
    // A folder can still be listed and entered.
    if (chmod(qPrintable(path), QFileInfo(path).isDir() ? 0555 : 0444) != 0)
        throw std::system_error(errno, std::generic_category(), path.toStdString());
    if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot give up overriding permissions");
}

} // namespace Testing
