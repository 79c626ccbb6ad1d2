// Loading and writing a question file of 100,000 questions of all kinds,
// side by side with a plain line scan and a plain write of the same bytes, and
// the memory that the loaded store takes; and loading the same questions
// written in UTF-8. Prints the figures, then each ratio against its goal.
//
// The line scan reads the whole file through a stream and splits it at every
// line feed into a string, as a program that only looks at lines would. It
// runs warm, again and again in this process, while each load runs once in a
// fresh process, as at start-up, and so also pays for the memory it fills
// afresh. The plain write writes the bytes of the file that a save writes into
// a file that exists, flushes and syncs it. A save writes the store as the
// start-up load left it, with the goal; and, as a figure beside it, a store
// loaded into blocks that another store gave back, whose texts lie anywhere.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/IconvConverter.h"
#include "platform/base/ProgramPath.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"

namespace {

constexpr int kQuestions = 100000;

// Question files of a realistic shape: about 100 bytes a line.
std::string GenerateFile() {
  const char* const genres[] = {"アニメ＆ゲーム", "スポーツ", "芸能", "雑学", "学問"};
  const char* const words[] = {"日本", "東京", "富士山", "野球", "映画", "歴史", "科学", "音楽"};
  std::string file;
  for (int i = 0; i < kQuestions; ++i) {
    const std::string genre = genres[i % 5];
    const std::string w = words[i % 8], v = words[(i / 8) % 8];
    const std::string text = "第" + std::to_string(i) + "問：" + w + "と" + v +
                             "に関する次の問いに答えなさい。\\$正しいのはどれ？";
    switch (i % 5) {
      case 0:
        file += genre + ",○×," + text + "," + (i % 2 ? "○" : "×") + ",1\r\n";
        break;
      case 1:
        file +=
            genre + ",四択," + text + "," + w + "," + v + ",京都,大阪," + std::to_string(i % 4) + ",1\r\n";
        break;
      case 2:
        file += genre + ",連想," + w + "\\$\\$\\#" + v + "\\$\\$\\#赤い\\$\\$\\#丸い\\$\\$\\#," + w + "," +
                v + ",京都,大阪,0," + std::to_string(i % 2) + "\r\n";
        break;
      case 3:
        file += genre + ",四文字言葉," + text + ",一二三四五六七八九十,一石二鳥,1\r\n";
        break;
      case 4:
        file += genre + ",順番当て," + text + "," + w + "," + v + ",京都,大阪,cadb,1\r\n";
        break;
    }
  }
  return file;
}

struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("tavrel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    bytes = GenerateFile();
    source = (folder / "source.kvz").string();
    std::ofstream(source, std::ios::binary) << bytes;
    std::string utf8;
    if (!IconvConverter("UTF-8", "CP932").Convert(bytes, utf8)) std::abort();
    std::ofstream(folder / "utf8.kvz", std::ios::binary) << utf8;
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
  std::string Program(const std::string& name) const {
    return ProgramPath::FromNative((folder / name).string());
  }

  std::filesystem::path folder;
  std::string bytes;
  std::string source;
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

void LineScan(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(Files().source, std::ios::binary);
    std::string line;
    size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
}

void PlainWrite(benchmark::State& state) {
  const std::string path = (Files().folder / "plain.kvz").string();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(Files().bytes.data(), 1, Files().bytes.size(), file);
    std::fflush(file);
    ::fsync(::fileno(file));
    std::fclose(file);
  }
}

void WriteStore(benchmark::State& state, const QuestionStore& store) {
  const std::string target = Files().Program("written.kvz");
  for (auto _ : state)
    if (!QuestionFileWriter(store).WriteQuestionFile(target.c_str())) state.SkipWithError("write failed");
}

// The store as the program saves it after its start-up load: loaded once, into
// a pool that held nothing before, so that each record's texts follow it. The
// harness runs a benchmark more than once, and a store loaded for each run
// would take the blocks that the one before gave back.
void Write(benchmark::State& state) {
  static QuestionStore store;
  static const int loaded =
      QuestionFileReader(store).MergeQuestionFile(Files().Program("source.kvz").c_str());
  if (!loaded) state.SkipWithError("load failed");
  WriteStore(state, store);
}

// The same save of a store loaded into blocks that an earlier store gave back,
// which lie anywhere in the pool, as many edits may leave them.
void WriteReloaded(benchmark::State& state) {
  QuestionStore store;
  if (!QuestionFileReader(store).MergeQuestionFile(Files().Program("source.kvz").c_str()))
    state.SkipWithError("load failed");
  WriteStore(state, store);
}

BENCHMARK(LineScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Write)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(WriteReloaded)->Unit(benchmark::kMillisecond)->MinTime(2);

// Keeps each benchmark's mean real and CPU time per iteration, in milliseconds.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      real[run.run_name.function_name] = run.GetAdjustedRealTime();
      cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> real, cpu;
};

// Loads the file once in a child process, as at start-up, and hands back the
// milliseconds it took, in real and in CPU time, and the bytes of memory that
// it added.
struct ColdLoad {
  double millis = 0;
  double cpuMillis = 0;
  long bytes = 0;
};

double CpuMillis() {
  timespec now;
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * ::sysconf(_SC_PAGESIZE);
}

ColdLoad LoadInChild(const std::string& name) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const std::string source = Files().Program(name);
  const pid_t child = ::fork();
  if (child == 0) {
    ColdLoad load;
    const long before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMillis();
    QuestionStore store;
    QuestionFileReader(store).MergeQuestionFile(source.c_str());
    load.cpuMillis = CpuMillis() - cpuStart;
    load.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    load.bytes = ResidentBytes() - before;
    if (::write(fds[1], &load, sizeof load) != sizeof load) std::abort();
    ::_exit(0);
  }
  ColdLoad load;
  if (::read(fds[0], &load, sizeof load) != sizeof load) std::abort();
  ::waitpid(child, nullptr, 0);
  ::close(fds[0]);
  ::close(fds[1]);
  return load;
}

void Ratio(const char* what, double real, double cpu, double goal) {
  std::printf("%-34s real %.2f, cpu %.2f (goal <= %.1f) %s\n", what, real, cpu, goal,
              real <= goal  ? "met"
              : cpu <= goal ? "met in CPU time only"
                            : "MISSED");
}

// The median of loads in fresh processes: the pool's blocks come fresh from
// the system there, as at start-up. Real and CPU times are the medians of
// each.
ColdLoad MedianColdLoad(const std::string& name) {
  std::vector<ColdLoad> loads;
  for (int i = 0; i < 21; ++i) loads.push_back(LoadInChild(name));
  const auto median = [&](double ColdLoad::*figure) {
    std::sort(loads.begin(), loads.end(),
              [&](const ColdLoad& a, const ColdLoad& b) { return a.*figure < b.*figure; });
    return loads[loads.size() / 2];
  };
  ColdLoad result = median(&ColdLoad::cpuMillis);
  const ColdLoad byReal = median(&ColdLoad::millis);
  result.millis = byReal.millis;
  std::printf(
      "load of %s in a fresh process: median %.2f ms (fastest %.2f, slowest %.2f), cpu %.2f ms, of %zu\n",
      name.c_str(), result.millis, loads.front().millis, loads.back().millis, result.cpuMillis, loads.size());
  return result;
}

ColdLoad MedianColdLoads() {
  std::printf("file: %zu bytes, %d questions\n", Files().bytes.size(), kQuestions);
  const ColdLoad cp932 = MedianColdLoad("source.kvz");
  const double memory = static_cast<double>(cp932.bytes) / Files().bytes.size();
  std::printf("%-34s %ld bytes = %.2f x the file (goal <= 2.0) %s\n", "memory the loaded store added",
              cp932.bytes, memory, memory <= 2 ? "met" : "MISSED");
  // A UTF-8 file is read once in UTF-8: the first save writes it in Shift-JIS.
  const ColdLoad utf8 = MedianColdLoad("utf8.kvz");
  Ratio("UTF-8 load / Shift-JIS load", utf8.millis / cp932.millis, utf8.cpuMillis / cp932.cpuMillis, 1.5);
  return cp932;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const ColdLoad load = MedianColdLoads();  // before this process holds any store
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& real = reporter.real;
  auto& cpu = reporter.cpu;
  if (real.count("LineScan"))
    Ratio("load / line scan", load.millis / real["LineScan"], load.cpuMillis / cpu["LineScan"], 4);
  if (real.count("Write") && real.count("PlainWrite"))
    Ratio("save / plain write with fsync", real["Write"] / real["PlainWrite"],
          cpu["Write"] / cpu["PlainWrite"], 2.5);
  if (real.count("WriteReloaded") && real.count("PlainWrite"))
    std::printf("%-34s real %.2f, cpu %.2f (no goal: a store loaded again)\n", "save of a store loaded again",
                real["WriteReloaded"] / real["PlainWrite"], cpu["WriteReloaded"] / cpu["PlainWrite"]);
  benchmark::Shutdown();
  return 0;
}
