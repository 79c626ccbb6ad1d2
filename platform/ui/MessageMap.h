#pragma once
// Where a window's messages go: commands (button clicks and menu items) and
// notifications by control id, timers, the close request and system commands.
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

  void AddCommand(int id, CommandHandler handler) { commands_[id] = std::move(handler); }
  void AddNotify(int id, int code, NotifyHandler handler) { notifies_[{id, code}] = std::move(handler); }
  void SetTimer(TimerHandler handler) { timer_ = std::move(handler); }
  void SetClose(CommandHandler handler) { close_ = std::move(handler); }
  void SetSysCommand(SysCommandHandler handler) { sysCommand_ = std::move(handler); }

  // Each returns false when the map has no entry, so that the default runs.
  bool Command(int id) const { return Call(commands_, id); }
  bool Notify(Notification* notification, LRESULT* result) const {
    auto it = notifies_.find({notification->id, notification->code});
    if (it == notifies_.end()) return false;
    it->second(notification, result);
    return true;
  }
  bool Timer(UINT_PTR id) const { return timer_ && (timer_(id), true); }
  bool Close() const { return close_ && (close_(), true); }
  bool SysCommand(UINT id, LPARAM param) const { return sysCommand_ && (sysCommand_(id, param), true); }

 private:
  template <class Map>
  static bool Call(const Map& map, int id) {
    auto it = map.find(id);
    if (it == map.end()) return false;
    it->second();
    return true;
  }

  std::map<int, CommandHandler> commands_;
  std::map<std::pair<int, int>, NotifyHandler> notifies_;
  TimerHandler timer_;
  CommandHandler close_;
  SysCommandHandler sysCommand_;
};
