#pragma once

#include "Fondel/RefCounted.h"

#include <atomic>
#include <string>

namespace Rollcall {

/// Base of the objects that the managers cache. It lives as long as a cache or a caller holds it.
class CEntity : public Fondel::CRefCountedThreadSafe<CEntity>
{
public:
    explicit CEntity(std::string id) : m_id(std::move(id)) {}
    virtual ~CEntity() = default;

    const std::string& GetID() const { return m_id; }

    /// False once the entity has been deleted or replaced in its cache.
    bool IsValid() const { return m_valid; }
    void Invalidate() { m_valid = false; }

private:
    const std::string m_id;
    std::atomic<bool> m_valid = true;
};

/// An entity that holds one record. The record never changes, so it is read without a lock.
template <class TParam>
class CEntityOf : public CEntity
{
public:
    using Param = TParam;

    CEntityOf(std::string id, Param param) : CEntity(std::move(id)), m_param(std::move(param)) {}

    const Param& GetParam() const { return m_param; }

private:
    const Param m_param;
};

} // namespace Rollcall
