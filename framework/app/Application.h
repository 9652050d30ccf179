#pragma once
// The application object: the menu bar shown while no window sets its own,
// and the framework's drawing option. Its events (Open and the others) are
// raised through its class record, so an application class runs code only
// for the events it implements. Start-up and the event loop are not here.

#include "framework/core/ClassRecord.h"
#include "framework/core/Property.h"

namespace fw {

class MenuBar;

class Application : public Object, public PropertyOwner {
    VARNEL_CLASS_TABLE

    Property<Ref<fw::MenuBar>> MenuBar{*this, "MenuBar"};
    Property<bool> UseGDIPlus{*this, "UseGDIPlus"};

    // Lets the toolkit process pending events, as a busy loop's yield does.
    void DoEvents();

    void PropertyChanged(std::string_view name) override;
};

}  // namespace fw
