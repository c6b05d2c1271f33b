// texts.txt: decoding (UTF-16 or 8-bit), every key lookup and the escapes.
#include <cstdint>
#include <vector>

#include "core/text_table.h"
#include "core/texts.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    TextTable = TextTable_Decode(bytes);
    Texts_FillAll();
    return 0;
}
