#pragma once
// A test's own look into a history file, beside AnswerHistory: plain SQL on a
// connection of its own, each result row as its columns joined by " ".
#include <sqlite3.h>

#include <string>
#include <vector>

class HistoryDatabase {
 public:
  explicit HistoryDatabase(const std::string& nativePath) { sqlite3_open(nativePath.c_str(), &m_db); }
  ~HistoryDatabase() { sqlite3_close_v2(m_db); }
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // The rows of `sql`; a failure is one row "error: ...".
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    char* error = nullptr;
    const int code = sqlite3_exec(m_db, sql.c_str(), &HistoryDatabase::AddRow, &rows, &error);
    if (code != SQLITE_OK) rows.push_back(std::string("error: ") + (error ? error : "?"));
    sqlite3_free(error);
    return rows;
  }
  std::string One(const std::string& sql) {
    const std::vector<std::string> rows = Rows(sql);
    return rows.size() == 1 ? rows[0] : "rows: " + std::to_string(rows.size());
  }

 private:
  static int AddRow(void* rows, int columns, char** values, char**) {
    std::string row;
    for (int i = 0; i < columns; ++i) row += (i ? " " : "") + std::string(values[i] ? values[i] : "NULL");
    static_cast<std::vector<std::string>*>(rows)->push_back(row);
    return 0;
  }

  sqlite3* m_db = nullptr;
};
