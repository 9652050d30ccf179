#pragma once
// Builds the class tables of all the framework's own classes, in the order
// framework/README.md gives, so that each is registered (and found by its
// name) before any program class is built. Every lookup also builds its
// class on demand, and a builder returns at once when its table exists, so
// calling this late or twice changes nothing.

namespace fw {

void BuildFrameworkClasses();

}  // namespace fw
