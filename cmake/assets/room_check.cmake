# Every room of data/rooms is read and entered as the game enters it, level or not, so that a mistake in one fails the
# build with its file, line and reason. Needs the copies of the rooms, themes and texts, and the baked pictures.
add_custom_command(
  OUTPUT rooms.checked
  COMMAND tolvane-stage --rooms
  COMMAND ${CMAKE_COMMAND} -E touch rooms.checked
  DEPENDS tolvane-stage ${CMAKE_CURRENT_BINARY_DIR}/rooms.copied ${CMAKE_CURRENT_BINARY_DIR}/themes.copied
          ${CMAKE_CURRENT_BINARY_DIR}/texts.copied ${ASSETS}/sprites.txt
  COMMENT "Checking the rooms"
  VERBATIM)
add_custom_target(rooms-checked ALL DEPENDS rooms.checked)
