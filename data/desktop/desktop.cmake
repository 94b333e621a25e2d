# What makes the installed game a citizen of the desktop: the icon at every
# size (drawn by zvart from data/art/icon), the menu entry, the AppStream
# metainfo, the manual page, and for the Debian package its copyright file
# and changelog. Everything is made in the build from the files here.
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
add_custom_target(web_icons ALL DEPENDS ${web_icon_outputs})

# The day of the week of ZOLTRIVA_RELEASE_DATE (YYYY-MM-DD), for the
# changelog's RFC 2822 date (Zeller's congruence).
function(zv_rfc2822_date iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" ok "${iso_date}")
  if(NOT ok)
    message(FATAL_ERROR "ZOLTRIVA_RELEASE_DATE must be YYYY-MM-DD, not ${iso_date}")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${m} - 1")
  list(GET months ${month_index} month)
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(days Sat Sun Mon Tue Wed Thu Fri)
  list(GET days ${weekday} day)
  set(${out} "${day}, ${CMAKE_MATCH_3} ${month} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
zv_rfc2822_date("${ZOLTRIVA_RELEASE_DATE}" ZOLTRIVA_RELEASE_DATE_RFC2822)

# The copyright file in Debian's format, with the licence text of LICENSE.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" license_lines)
set(ZOLTRIVA_LICENSE_TEXT "")
set(ZOLTRIVA_COPYRIGHT "")
foreach(line IN LISTS license_lines)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(ZOLTRIVA_COPYRIGHT "${CMAKE_MATCH_1}")
  elseif(ZOLTRIVA_COPYRIGHT STREQUAL "")
  elseif(line STREQUAL "")
    if(NOT ZOLTRIVA_LICENSE_TEXT STREQUAL "")
      string(APPEND ZOLTRIVA_LICENSE_TEXT " .\n")
    endif()
  else()
    string(APPEND ZOLTRIVA_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(STRIP "${ZOLTRIVA_LICENSE_TEXT}" ZOLTRIVA_LICENSE_TEXT)
set(ZOLTRIVA_LICENSE_TEXT " ${ZOLTRIVA_LICENSE_TEXT}")

configure_file("${desktop_src}/zoltriva.metainfo.xml.in"
  "${desktop_out}/${ZOLTRIVA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${desktop_src}/zoltriva.6" "${desktop_out}/zoltriva.6" @ONLY)
configure_file("${desktop_src}/copyright.in" "${desktop_out}/copyright" @ONLY)
configure_file("${desktop_src}/changelog.in" "${desktop_out}/changelog" @ONLY)

# Manual pages and changelogs are installed compressed, without a time stamp.
set(gzip_outputs "")
foreach(name zoltriva.6 changelog)
  add_custom_command(
    OUTPUT "${desktop_out}/${name}.gz"
    COMMAND gzip -9nc "${desktop_out}/${name}" > "${desktop_out}/${name}.gz"
    DEPENDS "${desktop_out}/${name}"
    COMMENT "Compressing ${name}")
  list(APPEND gzip_outputs "${desktop_out}/${name}.gz")
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${icon_outputs} ${gzip_outputs})

install(DIRECTORY "${desktop_out}/icons/" DESTINATION share/icons/hicolor COMPONENT desktop)
install(FILES "${desktop_src}/zoltriva.desktop" DESTINATION share/applications COMPONENT desktop)
install(FILES "${desktop_out}/${ZOLTRIVA_APP_ID}.metainfo.xml" DESTINATION share/metainfo
  COMPONENT desktop)
install(FILES "${desktop_out}/zoltriva.6.gz" DESTINATION share/man/man6 COMPONENT desktop)
install(FILES "${desktop_out}/copyright" "${desktop_out}/changelog.gz" DESTINATION share/doc/zoltriva
  COMPONENT package EXCLUDE_FROM_ALL)
