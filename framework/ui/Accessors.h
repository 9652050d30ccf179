#pragma once
// The code of the accessors that windows publish in their method tables: one
// per control and one per menu item, each bearing the name it looks up. An
// accessor keeps nothing; every call looks its object up afresh.
//
// A control accessor asks its window for the control registered under the
// name (Window._ControlByName, through the method table) and narrows it to its
// class with the verified cast; nil passes through. A menu-item accessor reads
// the window's MenuBar (a nil bar raises NilObjectException), looks the name
// up anywhere below the bar (MenuItem._Lookup) and narrows the item the same
// way.

#include "framework/core/ClassRecord.h"
#include "framework/core/MethodCalls.h"

#include <string>
#include <string_view>

// Declares, inside a window class, the typed wrapper of an accessor: a method
// bearing the accessor's name that calls the method-table entry of that name
// and returns its result as the class. Fed by the lists of controls and menu
// items, so that a misspelt name does not compile.
#define VARNEL_TYPED_ACCESSOR(name, type) \
    fw::Ref<fw::type> name() { return fw::ObjectResult<fw::type>(fw::Call(*this, #name)); }

namespace fw {

using ClassLookup = const ClassRecord& (*)();

MethodCode ControlAccessorCode(std::string_view name, ClassLookup classRecord);
MethodCode MenuItemAccessorCode(std::string_view name, ClassLookup classRecord);

// The signature of an accessor whose result is of the class: "(  ) as Label".
std::string AccessorSignature(const ClassRecord& resultClass);

}  // namespace fw
