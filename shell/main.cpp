// The application's entry: the program runs on the Qt toolkit.

#include "framework/qt/QtProgram.h"
#include "shell/Startup.h"

int main(int argc, char** argv) { return fw::RunOnQt(argc, argv, "Varnelstrophe", &PercentMain); }
