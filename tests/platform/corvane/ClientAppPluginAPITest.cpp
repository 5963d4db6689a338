#include "corvane/ClientAppPluginAPI.h"

#include <gmock/gmock.h>

#include <bit>

namespace {

using corvane::IClientAppPluginAPI;

/// The place of a virtual function in its class's table. On this platform a pointer to a virtual member holds one
/// more than the offset of its slot in bytes.
template <class Member>
std::ptrdiff_t SlotOf(Member member)
{
    struct Representation
    {
        std::ptrdiff_t Pointer;
        std::ptrdiff_t Adjustment;
    };
    static_assert(sizeof(Member) == sizeof(Representation));
    return (std::bit_cast<Representation>(member).Pointer - 1) / std::ptrdiff_t(sizeof(void*));
}

TEST(ClientAppPluginAPI, SlotsAreInTheOrderThatHostsCall)
{
    // The destructor takes the first two slots: one destroys, the other also frees.
    const struct
    {
        const char* Name;
        std::ptrdiff_t Slot;
        std::ptrdiff_t Expected;
    } operations[] = {
        {"GetPluginID", SlotOf(&IClientAppPluginAPI::GetPluginID), 2},
        {"AttachHostObject1", SlotOf(&IClientAppPluginAPI::AttachHostObject1), 3},
        {"AttachHostObject2", SlotOf(&IClientAppPluginAPI::AttachHostObject2), 4},
        {"AttachHostObject3", SlotOf(&IClientAppPluginAPI::AttachHostObject3), 5},
        {"AttachHostObject4", SlotOf(&IClientAppPluginAPI::AttachHostObject4), 6},
        {"AttachHostObject5", SlotOf(&IClientAppPluginAPI::AttachHostObject5), 7},
        {"AttachHostObject6", SlotOf(&IClientAppPluginAPI::AttachHostObject6), 8},
        {"AttachHostObject7", SlotOf(&IClientAppPluginAPI::AttachHostObject7), 9},
        {"AttachHostObject8", SlotOf(&IClientAppPluginAPI::AttachHostObject8), 10},
        {"AttachHostObject9", SlotOf(&IClientAppPluginAPI::AttachHostObject9), 11},
        {"AttachHostObject10", SlotOf(&IClientAppPluginAPI::AttachHostObject10), 12},
        {"AttachHostObject11", SlotOf(&IClientAppPluginAPI::AttachHostObject11), 13},
        {"GetDBOperation", SlotOf(&IClientAppPluginAPI::GetDBOperation), 14},
        {"Init", SlotOf(&IClientAppPluginAPI::Init), 15},
        {"Uninit", SlotOf(&IClientAppPluginAPI::Uninit), 16},
        {"CreateAppUI", SlotOf(&IClientAppPluginAPI::CreateAppUI), 17},
        {"DestroyAppUI", SlotOf(&IClientAppPluginAPI::DestroyAppUI), 18},
        {"GetAppUI", SlotOf(&IClientAppPluginAPI::GetAppUI), 19},
        {"InitIn", SlotOf(&IClientAppPluginAPI::InitIn), 20},
    };
    for (const auto& [name, slot, expected] : operations)
        EXPECT_EQ(slot, expected) << name;
}

} // namespace
