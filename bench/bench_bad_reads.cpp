// Files no reader may choke on: the time and the peak heap of reading a 200 MB file of
// digits and a 2 GB sparse file as the parameter file and as a series data file, against
// reading the largest parameter file that is accepted (100,000 profile rows). The counter
// peak_heap_bytes is the most heap memory in use at once during one read, above what was
// in use before it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "bench/built_in_data_set.h"
#include "engine/model_data.h"
#include "files/parameter_file_format.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "platform/field_format.h"
#include "platform/scripted/scripted_windowing.h"

// ---- Heap in use, counted by every allocation of this program ----------------------

namespace {

std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};
constexpr std::size_t HEADER_BYTES = alignof(std::max_align_t);

void* counted_allocation(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + HEADER_BYTES));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = heap_in_use += size;
    std::size_t peak = heap_peak.load();
    while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
    }
    return block + HEADER_BYTES;
}

void counted_release(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block = static_cast<unsigned char*>(pointer) - HEADER_BYTES;
    heap_in_use -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* pointer) noexcept { counted_release(pointer); }
void operator delete[](void* pointer) noexcept { counted_release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { counted_release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { counted_release(pointer); }

namespace {

constexpr std::uintmax_t MEGABYTE = 1024 * 1024;

// The built-in set-up prepared as at start-up, a scripted backend for the boxes, and the
// files of the benchmarks in a directory of their own.
class BadFiles {
public:
    BadFiles() : directory_(std::filesystem::temp_directory_path() / "bench_bad_reads") {
        std::filesystem::create_directories(directory_);
        platform::install_windowing_backend(&windowing_);
        prepare_built_in_data_set();
    }
    ~BadFiles() {
        std::filesystem::remove_all(directory_);
        platform::install_windowing_backend(nullptr);
    }

    std::string digits() const {  // 200 MB of lines of digits, written out in full
        const std::string path = file("digits.dat");
        std::ofstream out(path, std::ios::binary);
        const std::string line = "12345678901234567890\r\n";
        for (std::uintmax_t size = 0; size < 200 * MEGABYTE; size += line.size()) out << line;
        return path;
    }
    std::string sparse() const {  // 2 GB, a hole
        const std::string path = file("sparse.dat");
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, 2048 * MEGABYTE);
        return path;
    }
    std::string largest_parameter_file() const {
        lake_profile.npoints = MAX_PROFILE_POINTS;
        lake_profile.points.clear();
        for (int32_t row = MAX_PROFILE_POINTS - 1; row >= 0; --row) {
            lake_profile.points.push_back({0.01 * row, 1.0e6 + row});  // m, m^2
        }
        const std::string path = file("largest.par");
        std::ofstream(path, std::ios::binary) << parameter_file_text();
        return path;
    }
    std::string file(const char* name) const { return (directory_ / name).string(); }
    bool last_load_succeeded() const {
        const auto boxes = windowing_.boxes();
        return !boxes.empty() && boxes.back().text == "Parameter file read successfully";
    }
private:
    platform::ScriptedWindowing windowing_;
    std::filesystem::path directory_;
};

// Runs `read` once per iteration and reports its peak heap and the size of the file. The
// iterations are few, so that the boxes the scripted backend records stay few.
template <typename Read>
void measure(benchmark::State& state, const std::string& path, Read read) {
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heap_in_use.load();
        heap_peak = before;
        read();
        peak = std::max(peak, heap_peak.load() - before);
    }
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void read_as_parameter_file(benchmark::State& state, const std::string& path) {
    parameter_read_path = platform::blank_padded(path, PARAMETER_PATH_LENGTH);
    measure(state, path, [] { read_parameter_file(); });
}

void load_as_series_data_file(benchmark::State& state, const std::string& path) {
    const std::filesystem::path name(path);
    measure(state, path, [&] {
        std::string directory = platform::blank_padded(name.parent_path().string(), DATA_DIR_LENGTH);
        std::string message(LOADER_MESSAGE_LENGTH, ' ');
        bool failed = false;
        load_series_data_file(1017, WEEKLY, directory,
                              platform::blank_padded(name.filename().string(), DATA_NAME_LENGTH),
                              message, failed);
        benchmark::DoNotOptimize(failed);
    });
}

void BM_ParameterFileOf200MBOfDigits(benchmark::State& state) {
    BadFiles files;
    read_as_parameter_file(state, files.digits());
}
BENCHMARK(BM_ParameterFileOf200MBOfDigits)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_SeriesDataFileOf200MBOfDigits(benchmark::State& state) {
    BadFiles files;
    load_as_series_data_file(state, files.digits());
}
BENCHMARK(BM_SeriesDataFileOf200MBOfDigits)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_ParameterFileOf2GBSparse(benchmark::State& state) {
    BadFiles files;
    read_as_parameter_file(state, files.sparse());
}
BENCHMARK(BM_ParameterFileOf2GBSparse)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_LargestAcceptedParameterFile(benchmark::State& state) {
    BadFiles files;
    const std::string path = files.largest_parameter_file();
    read_as_parameter_file(state, path);
    if (!files.last_load_succeeded()) state.SkipWithError("the file was refused");
}
BENCHMARK(BM_LargestAcceptedParameterFile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
