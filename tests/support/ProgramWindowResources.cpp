// The program's windows are tested with the program's resources.
#include "res/ProgramResources.h"
#include "tests/support/WindowTestResources.h"

const ResourceTable& WindowTestResources() { return ProgramResources::Table(); }
