# Pictures and fonts: zvart turns the art sources here (text pixel art and the
# drawing code beside it) into every picture file and both library fonts, in
# the game directory. `art_png` draws each of them as PNG for review.
file(GLOB_RECURSE art_inputs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.art")
set(art_names
  mono.dat micprint.dat small.dat champ.dat zlogo.dat dj.dat dd.dat final.dat
  bd1.dat bd2.dat mon1.dat mon2.dat num1.dat num2.dat zg1.dat
  zol1.dat zol2.dat zol3.dat zol4.dat zol5.dat zol6.dat zol7.dat zol8.dat
  mono.esi micprint.esi)
set(art_outputs "")
foreach(name IN LISTS art_names)
  list(APPEND art_outputs "${ZOLTRIVA_GAME_DIR}/${name}")
endforeach()
add_custom_command(
  OUTPUT ${art_outputs}
  COMMAND zvart build "${CMAKE_CURRENT_LIST_DIR}" "${ZOLTRIVA_GAME_DIR}"
  DEPENDS zvart ${art_inputs}
  COMMENT "Building the picture and font files"
  VERBATIM)
add_custom_target(picture_files DEPENDS ${art_outputs})
add_dependencies(game_data picture_files)

set(art_png_dir "${CMAKE_BINARY_DIR}/art-png")
add_custom_target(art_png
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${art_png_dir}"
  COMMAND zvart render "${CMAKE_CURRENT_LIST_DIR}" "${ZOLTRIVA_GAME_DIR}" "${art_png_dir}" 3
  DEPENDS picture_files
  COMMENT "Drawing every picture and font as PNG in ${art_png_dir}"
  VERBATIM)
