#pragma once

#include <QPixmap>
#include <QString>
#include <QtPlugin>

class QWidget;

// How a plug-in's page reaches the host's window. Everything here belongs to the GUI thread.
namespace corvane {

class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;

    virtual QString GetPluginID() const = 0;
    virtual QString GetTitle() const = 0;
    virtual QString GetDescription() const = 0;
    virtual QPixmap GetControlPanelIcon() const = 0;
    virtual QString GetNavigateTitle() const = 0;
    virtual QPixmap GetNavigateIcon() const = 0;
    virtual QString GetMenuTitle() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;

    /// Null before CreateWidget. The host takes the page into its window and deletes it.
    virtual QWidget* GetWidget() const = 0;
    virtual void CreateWidget() = 0;
    virtual bool IsAvailable() const = 0;
    /// The user is about to close the page, which may still ask about unsaved work.
    virtual void PrepareClose() = 0;
    virtual void OnRightsChanged() = 0;

    // Hooks for which a page has no use unless it overrides them.
    virtual bool HostQuery() { return false; }
    virtual void HostNotify1() {}
    virtual QString GetHostText() const { return {}; }
    virtual void HostNotify2() {}
};

class IAbstractAppUI
{
public:
    virtual ~IAbstractAppUI() = default;

    virtual IAbstractWidget* GetWidgetInterface() = 0;

    // Hooks for which a plug-in has no use unless it overrides them.
    virtual void* GetExtension(int /*kind*/) { return nullptr; }
    virtual QString GetDisplayName() const { return {}; }
    virtual QPixmap GetIcon() const { return {}; }
    virtual void HostCallback1() {}
    virtual void HostCallback2() {}
};

} // namespace corvane

Q_DECLARE_INTERFACE(corvane::IAbstractAppUI, "IAbstractAppUI")
