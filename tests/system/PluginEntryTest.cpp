/*
 * Loads the built plug-in through QPluginLoader and talks to it only through its API interface, as
 * a host does. The same object is asked for its database operation and its UI before and after
 * StartHost(): both are null until the host has started, and the operation then stays the same
 * object. Attach calls with a value that is no object, and later with zero, must alter none of
 * these answers.
 */
#include "Clerk.h"

#include "corvane/ClientAppPluginAPI.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace Testing {
namespace {

using PluginEntry = CClerkTest;
using API = corvane::IClientAppPluginAPI;

/// Hands the plug-in a host object in every slot for one, before and after its start, which changes nothing.
TEST_F(PluginEntry, KeepsNoHostObjectAndAnswersThroughTheSlotsThatFollow)
{
    WriteSmallRegister();
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/" PLUGIN_FILE);
    auto* plugin = qobject_cast<API*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    const auto attachEverywhere = [plugin](std::uint32_t hostObject) {
        for (void (API::*attach)(std::uint32_t) :
             {&API::AttachHostObject1, &API::AttachHostObject2, &API::AttachHostObject3, &API::AttachHostObject4,
              &API::AttachHostObject5, &API::AttachHostObject6, &API::AttachHostObject7, &API::AttachHostObject8,
              &API::AttachHostObject9, &API::AttachHostObject10, &API::AttachHostObject11})
            (plugin->*attach)(hostObject);
    };

    // An attach call that used this value as an address would most likely crash here.
    attachEverywhere(0xDEADBEEF);
    EXPECT_EQ(plugin->GetPluginID(), "Rollcall");
    EXPECT_EQ(plugin->GetDBOperation(), nullptr);
    EXPECT_EQ(plugin->GetAppUI(), nullptr);

    StartHost();
    corvane::IAbstractDBOperation* operation = plugin->GetDBOperation();
    ASSERT_NE(operation, nullptr);
    std::vector<std::string> names;
    operation->GetDBNames(names);
    EXPECT_THAT(names, testing::ElementsAre("Attendance"));
    ASSERT_NE(plugin->GetAppUI(), nullptr);

    attachEverywhere(0);
    EXPECT_EQ(plugin->GetDBOperation(), operation);
}

} // namespace
} // namespace Testing
