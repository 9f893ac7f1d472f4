// Runs the fuzz target without libFuzzer: over the files named on the command line, or over a
// fixed pseudo-random corpus shaped like settings files.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The state only steps by a fixed constant and each output is mixed from it, so a seed fixes the
// whole sequence on any platform and a failing generated input comes back on the next run.
struct SplitMix {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

std::string makeInput(SplitMix& rng) {
    static const char kPieces[][4] = {"0", "1", "7", "9", "-", "+", " ", "\t", "\r\n", "\n", "\r", "a", "Z"};
    // One input in eight may reach 1999 bytes, the others 399, and either may be empty. The
    // two-byte piece can take an input one byte past its length.
    size_t length = rng.next() % 8 == 0 ? rng.next() % 2000 : rng.next() % 400;
    std::string input;
    while (input.size() < length) {
        uint64_t r = rng.next();
        // The test for 97 comes first, so a draw divisible by both, such as 1261, gives the 0x1A
        // byte.
        if (r % 97 == 0)
            input.push_back('\x1A');
        else if (r % 13 == 0)
            input.push_back(static_cast<char>(r >> 32));
        else
            input += kPieces[(r >> 8) % std::size(kPieces)];
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    // Must run before the first input. It gets the addresses of argc and argv, so the loop below
    // sees whatever it leaves there.
    LLVMFuzzerInitialize(&argc, &argv);
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::string input((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++runs;
    }
    if (argc <= 1) {
        SplitMix rng{20240601};
        for (; runs < 4000; ++runs) {
            std::string input = makeInput(rng);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        }
    }
    std::printf("replayed %d inputs\n", runs);
    return 0;
}
