#pragma once
// The resources that the main of a window test program installs before any
// test runs. Each such program links one definition: the program's own table
// (ProgramWindowResources.cpp) or the platform tests' small one
// (tests/platform/TestResources.cpp).
#include "platform/ui/Resources.h"

const ResourceTable& WindowTestResources();
