# Writes the .incbin assembly and the registration code from the manifests.
#   -DMANIFESTS=<list> -DASSET_DIR=<dir> -DOUT_ASM=<file> -DOUT_CPP=<file>
cmake_minimum_required(VERSION 3.25)  # quoted strings in if() are never variable names
set(asm "# Generated: every embedded asset, pulled in whole.\n.section .rodata.orv_assets,\"a\",@progbits\n")
set(decls "")
set(rows "")
set(index 0)
foreach(manifest ${MANIFESTS})
  file(STRINGS "${manifest}" lines)
  foreach(line ${lines})
    string(REPLACE "\t" ";" cols "${line}")
    list(GET cols 0 name)
    if(name STREQUAL "name")  # the column names, where a manifest has them
      continue()
    endif()
    string(REPLACE "\\" "/" norm "${name}")
    string(TOLOWER "${norm}" norm)
    string(REGEX REPLACE "^(\\./)+" "" norm "${norm}")
    set(path "${ASSET_DIR}/${norm}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "embedded asset missing: ${path} (listed in ${manifest})")
    endif()
    string(APPEND asm ".balign 16\n.globl orv_asset_${index}\norv_asset_${index}:\n.incbin \"${path}\"\n"
                      ".globl orv_asset_${index}_end\norv_asset_${index}_end:\n")
    string(APPEND decls "extern const unsigned char orv_asset_${index}[], orv_asset_${index}_end[];\n")
    string(APPEND rows "    {\"${norm}\", orv_asset_${index}, orv_asset_${index}_end},\n")
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()
string(APPEND asm ".section .note.GNU-stack,\"\",@progbits\n")
file(WRITE "${OUT_ASM}" "${asm}")
file(WRITE "${OUT_CPP}" "// Generated: registers the ${index} embedded assets by name.
#include \"platform/store.h\"

extern \"C\" {
${decls}}

namespace {
struct Entry {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};
const Entry kEntries[] = {
${rows}};
}  // namespace

namespace plat {
void Store_RegisterEmbedded() {
    for (const Entry& e : kEntries) Store_Register(e.name, e.begin, static_cast<std::size_t>(e.end - e.begin), true);
}
}  // namespace plat
")
