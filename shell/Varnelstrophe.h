#pragma once
// The application class. Its one behaviour is its Open, which sets the
// framework's drawing option; everything else is Application's.

#include "framework/app/Application.h"

class Varnelstrophe : public fw::Application {
    VARNEL_CLASS_TABLE

    void Event_Open();
    void Constructor() {}
};

// The registered application object as a Varnelstrophe (verified cast); nil
// while none is registered.
fw::Ref<Varnelstrophe> App();
