# Links every generated asset into the orv_embedded library: an assembly file
# pulls each file in with .incbin, and a C++ file registers them all with the
# store by name at start-up (no decoding, no copying). Manifests come from
# every generator through the global property ORV_ASSET_MANIFESTS.
get_property(orv_manifests GLOBAL PROPERTY ORV_ASSET_MANIFESTS)
get_property(orv_asset_outputs GLOBAL PROPERTY ORV_ASSET_OUTPUTS)
get_property(orv_asset_targets GLOBAL PROPERTY ORV_ASSET_TARGETS)
if(orv_manifests AND NOT ORV_ASSETS_FROM)
  # What a build that reuses these files (ORV_ASSETS_FROM) needs to know of them.
  file(GENERATE OUTPUT ${ORV_GEN_DIR}/reuse.cmake CONTENT
"# Written by the build that generated these files, read by builds that reuse them.
set(ORV_REUSED_MANIFESTS \"${orv_manifests}\")
set(ORV_REUSED_LOCAL_DIR \"${ORV_LOCAL_DIR}\")
set(ORV_REUSED_ASSETGEN_TILES \"$<TARGET_FILE:assetgen_tiles>\")
")
endif()
if(orv_manifests)
  # In this build's own folder even when the assets come from another build.
  set(embed_dir ${CMAKE_BINARY_DIR}/gen/embed)
  set(embed_asm ${embed_dir}/embedded_assets.S)
  set(embed_cpp ${embed_dir}/embedded_assets.cpp)
  add_custom_command(
    OUTPUT ${embed_asm} ${embed_cpp}
    COMMAND ${CMAKE_COMMAND} "-DMANIFESTS=${orv_manifests}" -DASSET_DIR=${ORV_ASSET_DIR}
            -DOUT_ASM=${embed_asm} -DOUT_CPP=${embed_cpp} -P ${CMAKE_CURRENT_LIST_DIR}/embed_generate.cmake
    DEPENDS ${orv_manifests} ${orv_asset_outputs} ${CMAKE_CURRENT_LIST_DIR}/embed_generate.cmake
    COMMENT "Listing the embedded assets"
    VERBATIM)
  add_library(orv_embedded STATIC ${embed_asm} ${embed_cpp})
  # The assembly object must be rebuilt whenever any embedded file changes;
  # every generator rewrites its manifest when it runs.
  set_source_files_properties(${embed_asm} PROPERTIES OBJECT_DEPENDS "${orv_manifests};${orv_asset_outputs}")
  target_link_libraries(orv_embedded PUBLIC orv_platform)
  if(orv_asset_targets)
    add_dependencies(orv_embedded ${orv_asset_targets})
  endif()

  add_executable(orv_embed_check ${CMAKE_CURRENT_LIST_DIR}/embed_check.cpp)
  target_compile_options(orv_embed_check PRIVATE ${ORV_WARNINGS})
  target_link_libraries(orv_embed_check PRIVATE orv_embedded)
endif()

# Tests that check the generated assets read the manifests from the build.
function(orv_wire_asset_tests)
  get_property(targets GLOBAL PROPERTY ORV_ASSET_TARGETS)
  foreach(t test_tools test_core test_game)
    if(TARGET ${t})
      target_compile_definitions(${t} PRIVATE ORV_MANIFEST_DIR="${ORV_GEN_DIR}/manifests"
                                              ORV_ASSET_DIR="${ORV_ASSET_DIR}"
                                              ORV_ASSETGEN_TILES="$<TARGET_FILE:assetgen_tiles>"
                                              ORV_LOCAL_DIR="${ORV_LOCAL_DIR}")
      if(targets)
        add_dependencies(${t} ${targets})
      endif()
    endif()
  endforeach()
  get_property(manifests GLOBAL PROPERTY ORV_ASSET_MANIFESTS)
  if(ORV_TESTS AND TARGET orv_embed_check)
    add_dependencies(orv_tests orv_embed_check)
    add_test(NAME EmbeddedStore.HoldsEveryGeneratedFile
             COMMAND orv_embed_check ${ORV_ASSET_DIR} ${manifests})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orv_wire_asset_tests)
