# Effects and music, as docs/sound.md describes. Each source file is baked on its own and leaves a list of what it
# made; the lists together are the index sounds.txt.
find_file(TOLVANE_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/sound)
set(sound_lists)
file(MAKE_DIRECTORY ${ASSETS}/sounds ${ASSETS}/music)

file(GLOB effect_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/sounds/*.sfx)
foreach(source ${effect_files})
  cmake_path(GET source FILENAME name)
  add_custom_command(
    OUTPUT ${name}.list
    COMMAND ${sound_tools}/bake-effects ${source} ${ASSETS} ${name}.list
    DEPENDS ${source} ${sound_tools}/bake-effects ${sound_tools}/common.sh
    COMMENT "Baking ${name}"
    VERBATIM)
  list(APPEND sound_lists ${name}.list)
endforeach()

file(GLOB music_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/music/*.abc)
foreach(source ${music_files})
  cmake_path(GET source STEM name)
  add_custom_command(
    OUTPUT ${name}.abc.list ${ASSETS}/music/${name}.ogg
    COMMAND ${sound_tools}/bake-music ${source} ${ASSETS} ${name}.abc.list ${TOLVANE_SOUNDFONT}
    DEPENDS ${source} ${sound_tools}/bake-music ${sound_tools}/score-length.awk ${sound_tools}/common.sh
    COMMENT "Baking ${name}.abc"
    VERBATIM)
  list(APPEND sound_lists ${name}.abc.list)
endforeach()

add_custom_command(
  OUTPUT ${ASSETS}/sounds.txt
  COMMAND awk -v output=${ASSETS}/sounds.txt -f ${sound_tools}/index.awk ${sound_lists}
  DEPENDS ${sound_lists} ${sound_tools}/index.awk
  COMMENT "Indexing the sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${ASSETS}/sounds.txt)
add_dependencies(assets sounds)
