# What makes the installed game a citizen of the desktop: the icon at every
# size (drawn by zvart from data/art/icon), the menu entry, the AppStream
# metainfo, the manual page, and the documents a player reads. Everything is
# made in the build from the files here; the Debian package's copyright
# file and changelog are debian/'s.
set(desktop_out "${CMAKE_BINARY_DIR}/desktop")
set(desktop_src "${CMAKE_CURRENT_LIST_DIR}")

# The icon, 16 to 256 pixels.
set(icon_sizes 16 32 48 64 128 256)
set(icon_outputs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_outputs "${desktop_out}/icons/${size}x${size}/apps/zoltriva.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND zvart icons "${PROJECT_SOURCE_DIR}/data/art" "${desktop_out}/icons" ${icon_sizes}
  DEPENDS zvart "${PROJECT_SOURCE_DIR}/data/art/icon/icon.art"
  COMMENT "Drawing the program's icon"
  VERBATIM)

# The web page's icons (its manifest's, maskable too, and the favicon),
# for the browser build to take from this build (scripts/web.sh).
set(web_icon_outputs "")
foreach(name icon-192 icon-512 icon-maskable-192 icon-maskable-512 favicon)
  list(APPEND web_icon_outputs "${desktop_out}/web-icons/${name}.png")
endforeach()
add_custom_command(
  OUTPUT ${web_icon_outputs}
  COMMAND zvart web-icons "${PROJECT_SOURCE_DIR}/data/art" "${desktop_out}/web-icons"
  DEPENDS zvart "${PROJECT_SOURCE_DIR}/data/art/icon/icon.art"
  COMMENT "Drawing the web page's icons"
  VERBATIM)
# Built for the browser version only (scripts/web.sh asks for it).
add_custom_target(web_icons DEPENDS ${web_icon_outputs})

configure_file("${desktop_src}/zoltriva.metainfo.xml.in"
  "${desktop_out}/${ZOLTRIVA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${desktop_src}/zoltriva.6" "${desktop_out}/zoltriva.6" @ONLY)

# The manual page is installed compressed, without a time stamp.
add_custom_command(
  OUTPUT "${desktop_out}/zoltriva.6.gz"
  COMMAND gzip -9nc "${desktop_out}/zoltriva.6" > "${desktop_out}/zoltriva.6.gz"
  DEPENDS "${desktop_out}/zoltriva.6"
  COMMENT "Compressing the manual page")
add_custom_target(desktop_files ALL DEPENDS ${icon_outputs} "${desktop_out}/zoltriva.6.gz")

install(DIRECTORY "${desktop_out}/icons/" DESTINATION share/icons/hicolor)
install(FILES "${desktop_src}/zoltriva.desktop" DESTINATION share/applications)
install(FILES "${desktop_out}/${ZOLTRIVA_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${desktop_out}/zoltriva.6.gz" DESTINATION share/man/man6)
# What a player reads (the title page says "SEE README.md"), with the
# screenshots the README shows, where its links find them.
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION share/doc/zoltriva)
install(FILES "${PROJECT_SOURCE_DIR}/docs/question-sets.md" "${PROJECT_SOURCE_DIR}/docs/event-log.md"
  DESTINATION share/doc/zoltriva/docs)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/screenshots" DESTINATION share/doc/zoltriva/docs)
