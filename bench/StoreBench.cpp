// Loading and writing a question file of 100,000 questions of all kinds,
// side by side with a plain line scan and a plain write of the same bytes, and
// the memory that the loaded store takes. Prints the figures, then the ratios
// against their goals.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/ProgramPath.h"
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
    const std::string text = "第" + std::to_string(i) + "問：" + w + "と" + v + "に関する次の問いに答えなさい。\\$正しいのはどれ？";
    switch (i % 5) {
      case 0: file += genre + ",○×," + text + "," + (i % 2 ? "○" : "×") + ",1\r\n"; break;
      case 1: file += genre + ",四択," + text + "," + w + "," + v + ",京都,大阪," + std::to_string(i % 4) + ",1\r\n"; break;
      case 2:
        file += genre + ",連想," + w + "\\$\\$\\#" + v + "\\$\\$\\#赤い\\$\\$\\#丸い\\$\\$\\#," + w + "," + v + ",京都,大阪,0," + std::to_string(i % 2) + "\r\n";
        break;
      case 3: file += genre + ",四文字言葉," + text + ",一二三四五六七八九十,一石二鳥,1\r\n"; break;
      case 4: file += genre + ",順番当て," + text + "," + w + "," + v + ",京都,大阪,cadb,1\r\n"; break;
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
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
  std::string Program(const std::string& name) const { return ProgramPath::FromNative((folder / name).string()); }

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

void Load(benchmark::State& state) {
  const std::string source = Files().Program("source.kvz");
  for (auto _ : state) {
    auto store = std::make_unique<QuestionStore>();
    QuestionFileReader(*store).MergeQuestionFile(source.c_str());
    state.PauseTiming();
    store.reset();
    ::malloc_trim(0);  // start the next load on a settled heap, as at start-up
    state.ResumeTiming();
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

void Write(benchmark::State& state) {
  QuestionStore store;
  QuestionFileReader(store).MergeQuestionFile(Files().Program("source.kvz").c_str());
  const std::string target = Files().Program("written.kvz");
  for (auto _ : state)
    if (!QuestionFileWriter(store).WriteQuestionFile(target.c_str())) state.SkipWithError("write failed");
}

BENCHMARK(LineScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Write)->Unit(benchmark::kMillisecond)->MinTime(2);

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

// Bytes in use by malloc: every record and text, with the allocator's overhead.
size_t HeapInUse() { return mallinfo2().uordblks; }

void ReportMemory() {
  const size_t before = HeapInUse();
  {
    QuestionStore store;
    QuestionFileReader(store).MergeQuestionFile(Files().Program("source.kvz").c_str());
    const double stored = static_cast<double>(HeapInUse() - before);
    std::printf("file: %zu bytes, %d questions\n", Files().bytes.size(), kQuestions);
    std::printf("store in memory: %.0f bytes = %.2f x the file (goal <= 3)\n", stored,
                stored / Files().bytes.size());
  }
}

void Ratio(const char* what, double real, double cpu, double goal) {
  std::printf("%-32s real %.2f, cpu %.2f (goal <= %.1f) %s\n", what, real, cpu, goal,
              real <= goal ? "met" : cpu <= goal ? "met in CPU time only" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ReportMemory();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& real = reporter.real;
  auto& cpu = reporter.cpu;
  if (real.count("Load") && real.count("LineScan"))
    Ratio("load / line scan", real["Load"] / real["LineScan"], cpu["Load"] / cpu["LineScan"], 4);
  if (real.count("Write") && real.count("PlainWrite"))
    Ratio("write / plain write with fsync", real["Write"] / real["PlainWrite"],
          cpu["Write"] / cpu["PlainWrite"], 3);
  benchmark::Shutdown();
  return 0;
}
