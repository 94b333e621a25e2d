# Question sets: every data/questions/setNN.zq is checked (also against the
# others) and compiled into the game directory as zN.zvq. A check error fails
# the build.
file(GLOB question_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/set*.zq")
set(question_files "")
foreach(source IN LISTS question_sources)
  get_filename_component(stem "${source}" NAME_WE)
  string(REGEX REPLACE "^set0*" "" number "${stem}")
  list(APPEND question_files "${ZOLTRIVA_GAME_DIR}/z${number}.zvq")
endforeach()
if(question_files)
  add_custom_command(
    OUTPUT ${question_files}
    COMMAND zvq build "${ZOLTRIVA_GAME_DIR}" ${question_sources}
    DEPENDS zvq ${question_sources}
    COMMENT "Checking and compiling the question sets"
    VERBATIM)
  add_custom_target(question_files DEPENDS ${question_files})
  add_dependencies(game_data question_files)
endif()
