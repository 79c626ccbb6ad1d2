#include "platform/ui/NoDisplay.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A message with its context, whose texts are the toolkit's static ones.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

std::string g_line;
QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && !g_line.empty()) {
    std::fprintf(stderr, "%s\n", g_line.c_str());
    std::_Exit(1);  // the toolkit half started: nothing of it is worth tearing down
  }
  if (type == QtFatalMsg) {
    g_previous(type, context, text);
    return;
  }
  g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void SetNoDisplayLine(std::string line) { g_line = std::move(line); }

ToolkitStartWatch::ToolkitStartWatch() { g_previous = qInstallMessageHandler(Hold); }

ToolkitStartWatch::~ToolkitStartWatch() {
  qInstallMessageHandler(g_previous);
  for (const HeldMessage& held : g_held)
    g_previous(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
  g_held.clear();
}
