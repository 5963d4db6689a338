#pragma once

#include "corvane/BaseObserver.h"
#include "corvane/Records.h"

#include <optional>
#include <vector>

// The host's personnel register and its card logs. Threads and notifications are as in Orgnization.h.
namespace corvane {

class IPersonelObserver : public IBaseObserver
{
public:
    enum class Operation
    {
        None = 0,
        RecordChanged = 1,
        DepartmentChanged = 3
    };

    struct Param
    {
        Operation Code = Operation::None;
        std::string Key;
    };

    virtual void OnPersonelNotify(const Param& param) = 0;
};

/// One person, borrowed from the manager.
class IPersonel
{
public:
    virtual ~IPersonel() = default;

    virtual void AddObserver(IPersonelObserver* observer) = 0;
    virtual void RemoveObserver(IPersonelObserver* observer) = 0;
};

class IPersonelManagerObserver : public IBaseObserver
{
public:
    enum class Operation
    {
        None = 0,
        BatchStart = 1,
        Added = 2,
        Deleted = 3,
        BatchEnd = 4
    };

    struct Param
    {
        Operation Code = Operation::None;
        std::string Key;
    };

    virtual void OnPersonelManagerNotify(const Param& param) = 0;
};

/// One swipe search: what was asked, and a number that no other search has.
struct CardLogSearch
{
    std::uint64_t Ticket = 0;
    CardLogSearchParam Param;
    /// Once answered: the card logs of days of the span that were not there, by name. Such a day has no swipes,
    /// unless it had some before and its log has gone missing since.
    std::vector<std::string> MissingLogs;
};

/// A lookup of an unknown key leaves a record as it was and gives an empty list or text.
class IPersonelManager
{
public:
    virtual ~IPersonelManager() = default;

    virtual bool GetPersonInfo(PersonInfo& out, const std::string& key) const = 0;
    virtual void GetPersonList(std::vector<PersonInfo>& out, const DepartmentInfo& department,
                               bool withSubDepartments) const = 0;
    /// The first person of exactly that name.
    virtual void GetPersonIDByName(std::string& out, const std::string& name) const = 0;

    /// Null for an unknown key. The object stays valid until it is released, also after its deletion.
    virtual IPersonel* GetPersonel(const std::string& key) = 0;
    virtual void ReleasePersonel(IPersonel* person) = 0;

    virtual void AddObserver(IPersonelManagerObserver* observer) = 0;
    virtual void RemoveObserver(IPersonelManagerObserver* observer) = 0;
    /// Called by an observer, during the notification of a person's deletion, that could not remove all that it keeps
    /// of the person. The host keeps the deletion pending and announces it again until no observer calls this.
    virtual void KeepDeletionPending(const std::string& key) = 0;

    /// Starts a search on the host's thread and returns its ticket. When the answer is ready the controller emits
    /// SignalCardLogSearchFinished; a search whose logs cannot be read is never answered.
    virtual std::uint64_t SearchCardLog(const CardLogSearchParam& param) = 0;
    /// The search whose answer GetCardLogResult delivers next: the oldest one answered and not yet taken whole.
    virtual std::optional<CardLogSearch> GetFinishedCardLogSearch() const = 0;
    /// Takes the next batch of that answer; `more` is false with its last batch, and when there is no answer.
    virtual void GetCardLogResult(std::vector<CardLogRecord>& out, bool& more) = 0;
};

} // namespace corvane
