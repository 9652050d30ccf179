/*
 * Turns the shell's method, event and control tables into class-record entries and window
 * controls, walking each table in order.
 */
#include "shell/ProgramClass.h"

void AddOwnMethods(fw::ClassRecord& record, std::span<const OwnMethod> methods) {
    for (const OwnMethod& method : methods) {
        record.AddPublicMethod(method.name, method.signature, method.code(), method.hidden);
    }
}

// Looks each implementing method up in the record, so that method must already have been added, as
// AddOwnMethods does.
void ImplementEvents(fw::ClassRecord& record, std::span<const EventImplementation> events) {
    for (const auto& [event, method] : events) record.ImplementEvent(event, record.Method(method));
}

void AddControlAccessor(fw::ClassRecord& record, std::string_view name, fw::ClassLookup classRecord) {
    // The signature is built from the class record looked up now, while the accessor's code keeps
    // the lookup itself.
    record.AddPublicMethod(name, fw::AccessorSignature(classRecord()), fw::ControlAccessorCode(name, classRecord));
}

void AddControlAccessors(fw::ClassRecord& record, std::span<const ShellControl> controls) {
    for (const ShellControl& control : controls) AddControlAccessor(record, control.name, control.classRecord);
}

// No control gets bindings, and each record string is fetched here, when the control is created,
// not at class registration.
void CreateShellControls(fw::Window& window, std::span<const ShellControl> controls) {
    for (const ShellControl& control : controls) {
        fw::CreateControl(window, fw::ControlDescription{
                                      .name = control.name,
                                      .classRecord = control.classRecord,
                                      .lineSpacing = control.lineSpacing,
                                      .textSize = control.textSize,
                                      .backdrop = control.backdrop,
                                      .record = control.record(),
                                      .bindings = {},
                                  });
    }
}
