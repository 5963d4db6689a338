#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace SampleSite {

/// Random numbers that depend on the given keys alone, so that any part of a site can be made again on its own.
class CDice
{
public:
    CDice(std::initializer_list<std::int64_t> keys)
    {
        std::seed_seq seeds(keys);
        m_engine.seed(seeds);
    }

    /// Both ends included.
    int Between(int least, int most) { return least + static_cast<int>(m_engine() % (most - least + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

private:
    std::minstd_rand m_engine;
};

} // namespace SampleSite
