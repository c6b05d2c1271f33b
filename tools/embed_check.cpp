// Build check: every file of every manifest is registered by the embedded
// store under its name, with its exact bytes.
//   orv_embed_check <asset dir> <manifest>...
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <asset dir> <manifest>...\n", argv[0]);
        return 2;
    }
    plat::Store_RegisterEmbedded();
    int checked = 0, failed = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        std::string line;
        // The first line holds the column headings and is dropped.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::string name, field;
            std::getline(row, name, '\t');
            std::vector<std::string> cols;
            while (std::getline(row, field, '\t')) cols.push_back(field);
            // A data row is the name plus seven more fields, the shape the level tool writes.
            // Other lines are passed over and not counted.
            if (cols.size() != 7) continue;
            ++checked;
            const std::string norm = plat::Store_NormaliseName(name);
            // A file that cannot be opened reads as empty, so a non-empty embedded entry then
            // fails on size.
            std::ifstream file(std::string(argv[1]) + "/" + norm, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            auto found = plat::Store_Find(name);
            // Sizes are compared before memcmp, which therefore cannot run past the end of the
            // shorter block.
            if (!found || found->size != bytes.size() || std::memcmp(found->data, bytes.data(), bytes.size()) != 0) {
                std::fprintf(stderr, "not embedded as generated: %s\n", name.c_str());
                ++failed;
            }
        }
    }
    std::printf("%d embedded files checked, %d wrong\n", checked, failed);
    // Finding no rows at all also fails the build: 150 checked and 0 wrong gives 0, but 0 checked
    // gives 1.
    return failed == 0 && checked > 0 ? 0 : 1;
}
