#pragma once

#include "Pellucor/DBFramework.h"

namespace Rollcall {

/// How the host's database framework checks and upgrades the attendance database at start-up.
class CDBCheckImpl : public Pellucor::CBaseDBCheckImpl, public Pellucor::CDBCheckImplHelper
{
public:
    bool CheckDB() override;
    QString GetErrorMsg() const override { return m_message; }
    bool ImportData(QString& message, const std::string& source, const std::string& target) override;

private:
    QString m_message;
};

} // namespace Rollcall
