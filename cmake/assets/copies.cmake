# What the game reads as it is written: texts, rooms, themes and the font.

# Keeps assets/NAME the same as data/NAME, also when files there are renamed or removed.
function(copy_to_assets name)
  set(source ${PROJECT_SOURCE_DIR}/data/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
  file(CONFIGURE OUTPUT ${name}.files CONTENT "${files}")
  set(copy ${CMAKE_COMMAND} -E make_directory ${ASSETS}/${name})
  if(files)
    set(copy ${CMAKE_COMMAND} -E copy_directory ${source} ${ASSETS}/${name})
  endif()
  add_custom_command(
    OUTPUT ${name}.copied
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSETS}/${name}
    COMMAND ${copy}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.copied
    DEPENDS ${files} ${CMAKE_CURRENT_BINARY_DIR}/${name}.files
    COMMENT "Copying the ${name}"
    VERBATIM)
  add_custom_target(copy-${name} DEPENDS ${name}.copied)
  add_dependencies(assets copy-${name})
endfunction()

copy_to_assets(texts)
copy_to_assets(rooms)
copy_to_assets(themes)

find_file(TOLVANE_FONT unifont.otf PATHS /usr/share/fonts/opentype/unifont /usr/share/fonts/unifont REQUIRED)
configure_file(${TOLVANE_FONT} ${ASSETS}/unifont.otf COPYONLY)
