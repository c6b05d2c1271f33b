// soundgen: makes every sound file the game loads, by synthesis, into
// <asset dir>/sounds/ and writes their manifest.
//   soundgen <asset dir> <manifest.tsv>
#include <algorithm>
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
    std::string file;
    std::function<std::size_t(const std::string& path)> make;
    std::size_t bytes = 0;
};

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <asset dir> <manifest.tsv>\n");
        return 2;
    }
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "sounds";
    std::filesystem::create_directories(dir);
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());

    std::vector<Job> jobs;
    // The long ones first, so the two workers finish together.
    for (int t = 0; t < sg::kMusicTracks; ++t) {
        jobs.push_back({"orvelanda_0" + std::to_string(t + 1) + ".ogg", [t](const std::string& path) {
                            sg::Stereo s = sg::MusicTrack(t);
                            return sg::WriteOgg(path, s.l, &s.r, 0.1f);
                        }});
    }
    jobs.push_back({"qz_ambient.ogg", [](const std::string& path) {
                        sg::Stereo s = sg::AmbientBed();
                        return sg::WriteOgg(path, s.l, &s.r, 0.2f);
                    }});
    jobs.push_back({"intro_voiceover.ogg", [](const std::string& path) {
                        return sg::WriteOgg(path, sg::VoiceOver(), nullptr, 0.3f);
                    }});
    for (const sg::EffectRecipe& r : sg::EffectRecipes()) {
        std::string file = r.file;
        auto make = r.make;
        jobs.push_back({file, [file, make](const std::string& path) {
                            sg::Rng rng(Seed(file));
                            sg::Buffer b = make(rng);
                            return EndsWith(file, ".wav") ? sg::WriteWav(path, b) : sg::WriteOgg(path, b, nullptr, 0.4f);
                        }});
    }

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();)
            jobs[i].bytes = jobs[i].make((dir / jobs[i].file).string());
    };
    std::thread other(worker);
    worker();
    other.join();

    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.file < b.file; });
    FILE* m = std::fopen(argv[2], "wb");
    if (!m) return 1;
    int failed = 0;
    for (const Job& j : jobs) {
        if (j.bytes == 0) {
            std::fprintf(stderr, "soundgen: could not write %s\n", j.file.c_str());
            ++failed;
        }
        const char* format = EndsWith(j.file, ".wav") ? "WAV" : "OGG";
        std::fprintf(m, ".\\sounds\\%s\t%s\t0\t0\t0\t0\t0\t%zu\n", j.file.c_str(), format, j.bytes);
    }
    std::fclose(m);
    return failed ? 1 : 0;
}
