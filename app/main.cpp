// TAVREL: a trainer for Japanese quiz questions.
#include "app/CDrillApp.h"

namespace {
CDrillApp theApp;
}

int main(int argc, char** argv) { return CWinApp::Run(argc, argv); }
