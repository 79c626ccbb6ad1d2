#pragma once
// Sets the time zone (TZ) for as long as the object lives, then puts the one
// before back: local days in a test do not depend on the machine's zone.
// UtcMillis writes the instants that such tests expect.
#include <time.h>

#include <cstdint>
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

// Milliseconds since the epoch of a UTC time: UtcMillis(2024, 3, 9, 15) is
// 2024-03-09T15:00Z.
inline int64_t UtcMillis(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millis = 0) {
  tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return static_cast<int64_t>(timegm(&t)) * 1000 + millis;
}
