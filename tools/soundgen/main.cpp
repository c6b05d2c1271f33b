// soundgen: makes every sound file the game loads, by synthesis, into
// <asset dir>/sounds/ and writes their manifest.
//   soundgen <asset dir> <manifest.tsv> <voice lines dir>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "encode.h"
#include "sounds.h"

namespace {

struct Job {
    using Make = std::function<std::size_t(const std::string& path, std::string& problem)>;
    Job(std::string f, Make m) : file(std::move(f)), make(std::move(m)) {}
    std::string file;
    Make make;
    std::size_t bytes = 0;
    std::string problem;
};

// What every sound must pass before it is written: finite samples, no
// clipping, and (for effects) silence at both ends so nothing clicks.
std::string CheckLevels(const sg::Buffer& x, bool quietEnds) {
    if (x.empty()) return "empty";
    float peak = 0;
    for (float v : x) {
        if (!std::isfinite(v)) return "not a number in the samples";
        peak = std::max(peak, std::fabs(v));
    }
    if (peak > 0.95f) return "clips";
    if (peak < 0.05f) return "nearly silent";
    if (quietEnds && (std::fabs(x.front()) > 0.01f || std::fabs(x.back()) > 0.01f)) return "clicks at an end";
    return "";
}

// A loop's last sample must run into its first like any two neighbours.
std::string CheckLoop(const sg::Buffer& x) {
    double largest = 0;
    for (std::size_t i = 1; i < x.size(); ++i) largest = std::max(largest, double(std::fabs(x[i] - x[i - 1])));
    double wrap = std::fabs(x.front() - x.back());
    return wrap > largest ? "the loop has a seam" : "";
}

std::uint64_t Seed(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: soundgen <asset dir> <manifest.tsv> <voice lines dir>\n");
        return 2;
    }
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "sounds";
    std::filesystem::create_directories(dir);
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());

    std::vector<Job> jobs;
    // The long ones first, so the two workers finish together.
    for (int t = 0; t < sg::kMusicTracks; ++t) {
        jobs.push_back({"orvelanda_0" + std::to_string(t + 1) + ".ogg", [t](const std::string& path, std::string& problem) {
                            sg::Stereo s = sg::MusicTrack(t);
                            problem = CheckLevels(s.l, true) + CheckLevels(s.r, true) + CheckLoop(s.l) + CheckLoop(s.r);
                            if (sg::Frames(90.0) > s.size()) problem += "shorter than 90 s";
                            return sg::WriteOgg(path, s.l, &s.r, 0.1f);
                        }});
    }
    jobs.push_back({"qz_ambient.ogg", [](const std::string& path, std::string& problem) {
                        sg::Stereo s = sg::AmbientBed();
                        problem = CheckLevels(s.l, true) + CheckLevels(s.r, true) + CheckLoop(s.l) + CheckLoop(s.r) +
                                  sg::CheckAmbientSeam(s);
                        return sg::WriteOgg(path, s.l, &s.r, 0.2f);
                    }});
    const std::string voice_dir = argv[3];
    jobs.push_back({"intro_voiceover.ogg", [voice_dir](const std::string& path, std::string& problem) {
                        sg::Buffer b = sg::VoiceOver(voice_dir, problem);
                        if (!problem.empty()) return std::size_t{0};
                        problem = CheckLevels(b, true);
                        return sg::WriteOgg(path, b, nullptr, 0.3f);
                    }});
    for (const sg::EffectRecipe& r : sg::EffectRecipes()) {
        std::string file = r.file;
        auto make = r.make;
        jobs.push_back({file, [file, make](const std::string& path, std::string& problem) {
                            sg::Rng rng(Seed(file));
                            sg::Buffer b = make(rng);
                            problem = CheckLevels(b, true);
                            return EndsWith(file, ".wav") ? sg::WriteWav(path, b) : sg::WriteOgg(path, b, nullptr, 0.4f);
                        }});
    }

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();)
            jobs[i].bytes = jobs[i].make((dir / jobs[i].file).string(), jobs[i].problem);
    };
    std::thread other(worker);
    worker();
    other.join();

    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.file < b.file; });
    FILE* m = std::fopen(argv[2], "wb");
    if (!m) return 1;
    int failed = 0;
    for (const Job& j : jobs) {
        if (j.bytes == 0 || !j.problem.empty()) {
            std::fprintf(stderr, "soundgen: %s: %s\n", j.file.c_str(), j.bytes == 0 ? "could not write" : j.problem.c_str());
            ++failed;
        }
        const char* format = EndsWith(j.file, ".wav") ? "WAV" : "OGG";
        std::fprintf(m, ".\\sounds\\%s\t%s\t0\t0\t0\t0\t0\t%zu\n", j.file.c_str(), format, j.bytes);
    }
    std::fclose(m);
    return failed ? 1 : 0;
}
