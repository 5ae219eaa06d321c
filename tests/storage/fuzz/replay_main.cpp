// Runs the fuzz target without libFuzzer, for builds without Clang: every file
// of the given corpus folders, then seeded random mutations of each (bytes
// flipped, inserted, removed, fields duplicated and spliced from another
// seed). The same seed gives the same inputs on every machine.
//   hrk_fuzz_readers_replay [-mutations=N] [-seed=S] CORPUS...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Bytes the record files are made of, so mutations hit the readers' branches.
constexpr std::string_view kInteresting = ",\r\n\"# -0123456789TRUEFALS:/\xC3\xA9\xE9";

std::string Mutate(std::string bytes, const std::vector<std::string>& corpus, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        switch (random() % 6) {
            case 0:  // flip a byte
                if (at < bytes.size()) bytes[at] = static_cast<char>(random());
                break;
            case 1:  // insert a byte the files use
                bytes.insert(at, 1, kInteresting[random() % kInteresting.size()]);
                break;
            case 2:  // remove a run
                if (at < bytes.size()) bytes.erase(at, 1 + random() % 8);
                break;
            case 3:  // cut the file short
                bytes.resize(at);
                break;
            case 4: {  // duplicate a run
                if (at < bytes.size()) bytes.insert(at, bytes.substr(at, 1 + random() % 16));
                break;
            }
            default: {  // splice in a piece of another seed
                const std::string& other = corpus[random() % corpus.size()];
                if (other.empty()) break;
                const std::size_t from = random() % other.size();
                bytes.insert(at, other.substr(from, 1 + random() % 64));
                break;
            }
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    long mutations = 200;
    unsigned seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-mutations=")) {
            mutations = std::stol(std::string(arg.substr(11)));
            continue;
        }
        if (arg.starts_with("-seed=")) {
            seed = static_cast<unsigned>(std::stoul(std::string(arg.substr(6))));
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(arg)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus files given\n");
        return 2;
    }
    std::mt19937 random(seed);
    for (const std::string& bytes : corpus) Run(bytes);
    long runs = static_cast<long>(corpus.size());
    for (const std::string& bytes : corpus) {
        for (long m = 0; m < mutations; ++m, ++runs) Run(Mutate(bytes, corpus, random));
    }
    std::printf("replayed %zu corpus files and %ld inputs in all\n", corpus.size(), runs);
    return 0;
}
