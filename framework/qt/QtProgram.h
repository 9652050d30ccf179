#pragma once
// Hosts a program on the Qt toolkit: the QApplication and the toolkit live
// around the program's main function, which runs the whole program, event
// loop included, and returns the process exit status.

namespace fw {

int RunOnQt(int argc, char** argv, const char* name, int (*programMain)());

}  // namespace fw
