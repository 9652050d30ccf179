#pragma once
// What the class builders of the shell's classes share: each appends its own
// methods from a table, every one public and the control-creating ones
// hidden from reflective listings, and implements its events by methods of
// its own; the windows among them make their controls from a table too.

#include "framework/core/ClassRecord.h"
#include "framework/ui/ControlCreation.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

struct OwnMethod {
    std::string_view name;
    std::string_view signature;
    fw::MethodCode (*code)();
    bool hidden = false;
};

// An event the class implements, and the method of the class that does.
using EventImplementation = std::pair<std::string_view, std::string_view>;

void AddOwnMethods(fw::ClassRecord& record, std::span<const OwnMethod> methods);
void ImplementEvents(fw::ClassRecord& record, std::span<const EventImplementation> events);

// A control of one of the shell's windows: what code sets before its record,
// and where its record comes from. No handler is bound to any of them.
struct ShellControl {
    std::string_view name;
    fw::ClassLookup classRecord;
    std::optional<double> lineSpacing;
    std::optional<float> textSize;
    fw::PictureSource backdrop = nullptr;
    std::string_view (*record)() = nullptr;
};

// Appends a window class's accessor of one control, public.
void AddControlAccessor(fw::ClassRecord& record, std::string_view name, fw::ClassLookup classRecord);
// Appends one control accessor per control, in their order, each public.
void AddControlAccessors(fw::ClassRecord& record, std::span<const ShellControl> controls);
// Makes the controls in the window, in their order (fw::CreateControl).
void CreateShellControls(fw::Window& window, std::span<const ShellControl> controls);
