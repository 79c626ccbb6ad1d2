#pragma once
// Where a window's messages go: commands (button clicks and menu items) and
// notifications by control id, keys by key code, timers, the close request and
// system commands.
// A dialog fills its map in its constructor; a message with no entry takes the
// dialog's default handling.
#include <functional>
#include <map>
#include <utility>

#include "platform/base/WinTypes.h"

class MessageMap {
 public:
  using CommandHandler = std::function<void()>;
  using NotifyHandler = std::function<void(Notification*, LRESULT*)>;
  using TimerHandler = std::function<void(UINT_PTR)>;
  using SysCommandHandler = std::function<void(UINT, LPARAM)>;

  void AddCommand(int id, CommandHandler handler) { m_commands[id] = std::move(handler); }
  void AddNotify(int id, int code, NotifyHandler handler) { m_notifies[{id, code}] = std::move(handler); }
  void AddKey(UINT key, CommandHandler handler) { m_keys[key] = std::move(handler); }
  void SetTimer(TimerHandler handler) { m_timer = std::move(handler); }
  void SetClose(CommandHandler handler) { m_close = std::move(handler); }
  void SetSysCommand(SysCommandHandler handler) { m_sysCommand = std::move(handler); }

  // Each returns false when the map has no entry, so that the default runs.
  bool Command(int id) const { return Call(m_commands, id); }
  bool HasKey(UINT key) const { return m_keys.count(key) != 0; }
  bool Key(UINT key) const { return Call(m_keys, key); }
  bool Notify(Notification* notification, LRESULT* result) const {
    auto it = m_notifies.find({notification->id, notification->code});
    if (it == m_notifies.end()) return false;
    it->second(notification, result);
    return true;
  }
  bool Timer(UINT_PTR id) const { return m_timer && (m_timer(id), true); }
  bool Close() const { return m_close && (m_close(), true); }
  bool SysCommand(UINT id, LPARAM param) const { return m_sysCommand && (m_sysCommand(id, param), true); }

 private:
  template <class Map, class Id>
  static bool Call(const Map& map, Id id) {
    auto it = map.find(id);
    if (it == map.end()) return false;
    it->second();
    return true;
  }

  std::map<int, CommandHandler> m_commands;
  std::map<std::pair<int, int>, NotifyHandler> m_notifies;
  std::map<UINT, CommandHandler> m_keys;
  TimerHandler m_timer;
  CommandHandler m_close;
  SysCommandHandler m_sysCommand;
};
