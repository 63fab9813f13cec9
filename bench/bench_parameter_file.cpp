// Writing and reading the parameter file of the built-in set-up: the file text alone, the
// whole write command, and the whole read with its checks, commit and day-table rebuild.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/built_in_data_set.h"
#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "platform/field_format.h"
#include "platform/scripted/scripted_windowing.h"
#include "platform/text_files.h"

namespace {

// The scripted backend answers the boxes; the built-in set-up is prepared as at start-up.
class BuiltInSetUp {
public:
    BuiltInSetUp() : path_(std::filesystem::temp_directory_path() / "bench_parameter_file.par") {
        platform::install_windowing_backend(&windowing_);
        prepare_built_in_data_set();
        parameter_write_path = platform::blank_padded(path_.string(), PARAMETER_PATH_LENGTH);
        parameter_read_path = parameter_write_path;
    }
    ~BuiltInSetUp() {
        std::filesystem::remove(path_);
        platform::install_windowing_backend(nullptr);
    }
    void answer_yes() { windowing_.queue_answer(platform::ANSWER_YES); }

private:
    platform::ScriptedWindowing windowing_;
    std::filesystem::path path_;
};

void BM_ParameterFileText(benchmark::State& state) {
    BuiltInSetUp set_up;
    for (auto _ : state) benchmark::DoNotOptimize(parameter_file_text());
}
BENCHMARK(BM_ParameterFileText);

void BM_WriteParameterFile(benchmark::State& state) {
    BuiltInSetUp set_up;
    for (auto _ : state) {
        set_up.answer_yes();  // the file of the previous iteration is replaced
        write_parameter_file();
    }
}
BENCHMARK(BM_WriteParameterFile);

void BM_ReadParameterFile(benchmark::State& state) {
    BuiltInSetUp set_up;
    write_parameter_file();
    for (auto _ : state) read_parameter_file();
}
BENCHMARK(BM_ReadParameterFile);

}  // namespace
