/*
 * Fills the managers' caches at start and seeds a new database with leave types. The configuration
 * is read first, because it tells whether this is the first setup; the defaults are then written
 * if needed, and the other managers follow. Each step runs only if the one before it succeeded.
 */
#include "logical/Store.h"

#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Rollcall {

namespace {

template <class TManager>
bool Load()
{
    // Each manager type gets its own instantiation of this template, and so its own flag.
    static bool isBuilt = false;
    // The exchange returns the old value and sets the flag even if the read then fails. Instance()
    // builds the manager here, which already reads the table, so only the outcome is asked for; a
    // later call takes the LoadAll path.
    if (!std::exchange(isBuilt, true))
        return TManager::Instance()->ReadWhenBuilt();
    return TManager::Instance()->LoadAll();
}

template <class... TManagers>
bool LoadEach()
{
    // The fold runs from left to right and stops at the first manager that fails.
    return (Load<TManagers>() && ...);
}

/// The leave-type page shows the default types, so they are said in its words.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::VacateTypeWidget)
};

// The translated text itself goes into the row, so the default names stay in the language in use
// at first setup.
VacateTypeConfigParam MakeType(const QString& name, const QStringList& subTypes)
{
    std::vector<std::string> names;
    std::ranges::transform(subTypes, std::back_inserter(names), [](const QString& text) { return text.toStdString(); });
    return {name.toStdString(), JoinSubTypes(names)};
}

/// A new database starts with the default leave types, once. They are written before the leave types are read, so
/// that the table is read once.
bool WriteDefaultVacateTypes()
{
    CAttendanceConfigManager& config = *CAttendanceConfigManager::Instance();
    if (!config.IsFirstSetup())
        return true;
    const std::vector<VacateTypeConfigParam> defaults = {
        MakeType(Texts::tr("Leave"),
                 {Texts::tr("Paternity Leave"), Texts::tr("Care Leave"), Texts::tr("Sick Leave"),
                  Texts::tr("Family Reunion Leave"), Texts::tr("Annual Leave"), Texts::tr("Maternity Leave"),
                  Texts::tr("Personal Leave"), Texts::tr("Bereavement Leave")}),
        MakeType(Texts::tr("Leave in Lieu"),
                 {Texts::tr("Overtime Exchange Holiday"), Texts::tr("Business Trip Exchange Holiday")}),
        MakeType(Texts::tr("Go out on business"), {Texts::tr("Business Trip")})};
    // The rows and the cleared flag belong to one transaction: rows kept without the cleared flag
    // would be inserted again at the next start.
    return InTransaction([&] { return InsertVacateTypeRows(defaults) && config.SetFirstSetup(false); });
}

} // namespace

bool LoadStore()
{
    return LoadEach<CAttendanceConfigManager>() && WriteDefaultVacateTypes() &&
           LoadEach<CCheckPointManager, CHolidayConfigManager, CVacateTypeManager, CAdjustDepartRecodeManager,
                    CTimePeriodManager, CShiftManager, CDepartArrangeManager, CPersonArrangeManager,
                    CTempArrangeManager>();
}

} // namespace Rollcall
