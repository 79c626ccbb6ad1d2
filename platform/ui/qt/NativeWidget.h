#pragma once
// Turns the API's opaque native handles into the widgets they stand for and
// back. A handle is never dereferenced as what it names: it is a widget's
// address under another type.
#include <QWidget>

#include "platform/ui/CWnd.h"
#include "platform/ui/NativeHandle.h"

inline QWidget* ToWidget(NativeHandle handle) { return reinterpret_cast<QWidget*>(handle); }
inline NativeHandle ToHandle(QWidget* widget) { return reinterpret_cast<NativeHandle>(widget); }
// The widget behind a wrapper; null when the wrapper is detached.
inline QWidget* Widget(const CWnd& window) { return ToWidget(window.Native()); }
