#pragma once
// The application class. Its one behaviour is its Open, which sets the
// framework's drawing option; everything else is Application's.

#include "framework/app/Application.h"

class Varnelstrophe : public fw::Application {
public:
    static const fw::ClassRecord& Lookup_() { return fw::LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    void Event_Open();
    void Constructor() {}

private:
    inline static fw::ClassRecord* ctbl_ = nullptr;
};

// The registered application object as a Varnelstrophe (verified cast); nil
// while none is registered.
fw::Ref<Varnelstrophe> App();
