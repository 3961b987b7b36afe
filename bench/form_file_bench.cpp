// Reading form files: a saved page with a long line list, and files at the bound of names a form file
// may hold (names the page lacks, as an older version's file has), which must load in a moment.
#include <benchmark/benchmark.h>

#include <string>

#include "forms/form_file.hpp"
#include "generators/wan/LoadBalance.hpp"

namespace {

const vorlix::PageSpec& page() {
    return vorlix::pppoe_load_page_spec();
}

// The page's file with `rows` lines in its list.
std::string saved_file(int rows) {
    vorlix::Form form = vorlix::Form::defaults(page());
    vorlix::Rows& list = form.at("超级列表框_15").rows;
    for (int i = 1; i <= rows; ++i)
        list.push_back(
            {"adsl-account-" + std::to_string(i), "pass$word" + std::to_string(i), "ether" + std::to_string(i)});
    return vorlix::form_file_text(page(), form, "bench");
}

// A headed file of the page that also names `n` controls the page lacks.
std::string file_with_names(int n) {
    std::string values;
    for (int i = 0; i < n; ++i) values += (i > 0 ? ",\"old" : "\"old") + std::to_string(i) + "\": \"x\"";
    return R"({"vorlix-form": 1, "page": ")" + page().caption + R"(", "values": {)" + values + "}}";
}

void read_file(benchmark::State& state, const std::string& text) {
    const vorlix::Form base = vorlix::Form::defaults(page());
    for (auto _ : state) {
        vorlix::FormFileRead read = vorlix::read_form_file(page(), base, text);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_ReadSavedPage(benchmark::State& state) {
    read_file(state, saved_file(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadSavedPage)->Arg(64)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadManyUnknownNames(benchmark::State& state) {
    read_file(state, file_with_names(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadManyUnknownNames)->Arg(1000)->Arg(9990)->Unit(benchmark::kMillisecond);

// Past the bound: refused by the first pass.
void BM_RefuseTooManyNames(benchmark::State& state) {
    read_file(state, file_with_names(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RefuseTooManyNames)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
