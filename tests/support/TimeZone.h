#pragma once
// Sets the time zone (TZ) for as long as the object lives, then puts the one
// before back: local days in a test do not depend on the machine's zone.
#include <time.h>

#include <cstdlib>
#include <string>

class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    m_hadOne = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (m_hadOne)
      setenv("TZ", m_old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::string m_old;
  bool m_hadOne = false;
};
