# Fonts: free Debian fonts with Latin-1 coverage, one per role:
#   l_10646.ttf           body texts, a clear sans  (DejaVu Sans)
#   possum saltare nf.ttf buttons and captions, a display serif (Liberation Serif Bold)
#   cataneon.ttf          side-panel numbers, a condensed serif (DejaVu Serif Condensed Bold)
set(ORV_FONT_ROLES
  "l_10646.ttf|dejavu/DejaVuSans.ttf"
  "possum saltare nf.ttf|liberation2/LiberationSerif-Bold.ttf"
  "cataneon.ttf|dejavu/DejaVuSerifCondensed-Bold.ttf")
set(font_sources)
set(font_pairs)
foreach(role ${ORV_FONT_ROLES})
  string(REPLACE "|" ";" parts "${role}")
  list(GET parts 0 target_name)
  list(GET parts 1 source_rel)
  set(source /usr/share/fonts/truetype/${source_rel})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Font ${source} is missing: apt-get install fonts-dejavu-core fonts-liberation2")
  endif()
  list(APPEND font_sources ${source})
  list(APPEND font_pairs "${target_name}|${source}")
endforeach()
set(font_manifest ${ORV_MANIFEST_DIR}/fonts.tsv)
add_custom_command(
  OUTPUT ${font_manifest}
  COMMAND ${CMAKE_COMMAND} "-DPAIRS=${font_pairs}" -DASSET_DIR=${ORV_ASSET_DIR} -DMANIFEST=${font_manifest}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/copy_fonts.cmake
  DEPENDS ${font_sources} ${CMAKE_CURRENT_SOURCE_DIR}/copy_fonts.cmake
  COMMENT "Copying the fonts"
  VERBATIM)
list(APPEND ASSETGEN_MANIFESTS ${font_manifest})
set_property(GLOBAL APPEND PROPERTY ORV_ASSET_MANIFESTS ${font_manifest})
set_property(GLOBAL APPEND PROPERTY ORV_ASSET_OUTPUTS ${font_manifest})
