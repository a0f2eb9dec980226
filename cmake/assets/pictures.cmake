# data/art becomes sprites.txt and the atlases. Lettered pictures also depend on the texts.
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/art/* ${PROJECT_SOURCE_DIR}/data/texts/*)

# Changes when a source is removed, which no file's date would show.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/picture-sources.txt CONTENT "${picture_sources}")

add_custom_command(
  OUTPUT ${ASSETS}/sprites.txt
  COMMAND tolvane-bake atlases ${ASSETS}
  DEPENDS tolvane-bake ${picture_sources} ${PROJECT_BINARY_DIR}/picture-sources.txt
  COMMENT "Baking pictures")
add_custom_target(pictures DEPENDS ${ASSETS}/sprites.txt)
add_dependencies(assets pictures)
